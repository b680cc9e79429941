/*
 * Gives animation code one way to read and set colour and sprite, whatever component carries them.
 * ColorIn finds the colour field by the component's type, and the other tint functions build on
 * it. Canvas groups are handled apart, because they have an alpha but no colour.
 */
#include "engine/animation/appearance.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/polyline.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace mivo {
namespace {

// The pointer leads into the component itself, so writing through it changes the component, and it
// must not outlive it. A new kind of coloured component needs a line here to be found, read and
// tinted.
Color* ColorIn(Component& component) {
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) return &graphic->color;
    if (auto* renderer = dynamic_cast<SpriteRenderer*>(&component)) return &renderer->color;
    if (auto* skeleton = dynamic_cast<Skeleton*>(&component)) return &skeleton->color;
    if (auto* line = dynamic_cast<Polyline*>(&component)) return &line->color;
    if (auto* particles = dynamic_cast<ParticleSystem*>(&component)) return &particles->settings.tint;
    return nullptr;
}

}  // namespace

Component* FindTinted(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (ColorIn(*component)) return component.get();
    }
    return nullptr;
}

Component* FindFaded(const SceneObject& object) {
    auto* group = object.GetComponent<CanvasGroup>();
    return group ? group : FindTinted(object);
}

Color TintOf(Component& shown) {
    if (const Color* color = ColorIn(shown)) return *color;
    const auto* group = dynamic_cast<CanvasGroup*>(&shown);
    return {.a = group ? group->alpha : 1};
}

// On a canvas group the red, green and blue are dropped.
void SetTint(Component& shown, Color color) {
    if (Color* own = ColorIn(shown)) *own = color;
    if (auto* group = dynamic_cast<CanvasGroup*>(&shown)) group->alpha = color.a;
}

AssetPtr<Sprite> SpriteOf(const SceneObject& object) {
    if (const auto* image = object.GetComponent<Image>()) return image->sprite;
    const auto* renderer = object.GetComponent<SpriteRenderer>();
    return renderer ? renderer->sprite : nullptr;
}

// Sets both components if the object has both, whereas SpriteOf reads the image first. The move
// comes last because the image needs its copy before it.
void SetSprite(const SceneObject& object, AssetPtr<Sprite> sprite) {
    if (auto* image = object.GetComponent<Image>()) image->sprite = sprite;
    if (auto* renderer = object.GetComponent<SpriteRenderer>()) renderer->sprite = std::move(sprite);
}

}  // namespace mivo
