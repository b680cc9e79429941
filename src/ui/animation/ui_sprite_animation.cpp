#include "ui/animation/ui_sprite_animation.h"

#include "core/resources/resource_manager.h"
#include "engine/widgets/image.h"

namespace mivo {

MIVO_COMPONENT(UI_SpriteAnimation);

struct UI_SpriteAnimation::Sequence {
    std::string name;
    int count;
    std::string atlasName;
    float speed;
    float delay;
    bool isControlActive;
    std::function<void()> onComplete;

    AssetPtr<Sprite> Frame(int number) const {
        const std::string frame = name + std::to_string(number);
        auto& resources = ResourceManager::Instance();
        return atlasName.empty() ? resources.Load<Sprite>(frame) : resources.LoadSprite(atlasName, frame);
    }
};

void UI_SpriteAnimation::Describe(Fields& fields) {
    UIMonoBase::Describe(fields);
    fields.Link("img", _img);
}

void UI_SpriteAnimation::PlayAnimation(std::string name, int animationSpriteCount, std::string atlasName, float speed,
                                       float delay, bool isControlActive, std::function<void()> onComplete) {
    if (!_img) return;
    if (isControlActive) Object().SetActive(true);
    _playAnimation_Co.Stop();
    _playAnimation_Co = StartRoutine(_Co_PlayAnimation({std::move(name), animationSpriteCount, std::move(atlasName),
                                                        speed, delay, isControlActive, std::move(onComplete)}));
}

Routine UI_SpriteAnimation::_Co_PlayAnimation(Sequence sequence) {
    for (int number = 1; number <= sequence.count; ++number) {
        if (_img) _img->sprite = sequence.Frame(number);
        co_await Seconds(sequence.speed);
    }
    co_await Seconds(sequence.delay);
    if (sequence.onComplete) sequence.onComplete();
    if (sequence.isControlActive) Object().SetActive(false);
}

}  // namespace mivo
