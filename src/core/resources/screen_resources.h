// What the resource manager needs to know of the screens, which stand above it.
#pragma once

#include <string>

namespace mivo {

class SceneObject;
enum class E_UIType : int;
enum class E_Canvas_SortOrder : int;

class ScreenResources {
public:
    virtual ~ScreenResources() = default;

    /// Null when there is no such canvas.
    virtual SceneObject* CanvasObject(E_Canvas_SortOrder sort_order) = 0;
    virtual std::string TemplateName(E_UIType ui_type) = 0;
};

}  // namespace mivo
