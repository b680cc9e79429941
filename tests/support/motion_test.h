// An engine with helpers for tests of things that move: objects from XML, animation files and sprites from memory.
#pragma once

#include "engine/animation/animation_file.h"
#include "engine/assets/asset_library.h"
#include "engine/render/sprite.h"
#include "engine/scene/template_compiler.h"
#include "support/engine_test.h"

namespace mivo {

class MotionTest : public EngineTest {
protected:
    static SceneObject& Make(std::string_view xml) { return Instantiate(*CompileTemplate(xml)); }

    /// The component T of a new object that has only the given components.
    template <class T>
    static T& MakeWith(const std::string& components) {
        return *Make("<Object>" + components + "</Object>").GetComponent<T>();
    }

    static void AddAnimation(std::string_view name, std::string_view text) {
        AssetLibrary::Current().Add(name, std::make_shared<AnimationFile>(text));
    }

    /// Ten pixels square.
    static void AddSprite(const std::string& name, Pixel color = {255, 255, 255, 255}) {
        AssetLibrary::Current().Add(name, std::make_shared<Sprite>(SpriteInfo{name}, Texture(Bitmap(10, 10, color))));
    }

    /// What a screenshot shows at a point of the world.
    Pixel PixelAt(Vec2 point) {
        const Bitmap shot = Screenshot();
        const glm::ivec2 at(View::Current().WorldToScreen(point));
        return shot.At(at.x, shot.height - 1 - at.y);
    }
};

}  // namespace mivo
