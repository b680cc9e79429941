// A component's one declaration of its fields, which serves template values, child binding and the packer's checks.
//
//     void Door::Describe(Fields& fields) {
//         Base::Describe(fields);
//         fields.Value("speed", _speed);               // speed="2.5"; also enums, colours, lists, AssetPtr<Sprite>
//         fields.Name("key", _textKey, "text");        // a string that the packer looks up in a catalogue
//         fields.Link("handle", _handle);              // handle="Knob": an object of the same template
//         fields.Child(_label, "Text", "Button_Ok");   // always the child "Text" under "Button_Ok"
//     }
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/field_types.h"
#include "engine/scene/scene_object.h"

namespace mivo {

/// One declared field, with its type hidden behind the two ways of setting it.
struct Field {
    enum class Kind { Value, Link, Child };

    Kind kind = Kind::Value;
    /// The attribute's name; for a Child, the child's.
    std::string_view name;
    /// For a Child: the object to search under, if not the component's own.
    std::string_view under;
    /// For a Child: a label by which several can be gathered into a list.
    std::string_view tag;
    /// For a Value that names something: what it names.
    std::string_view catalogue;
    bool isList = false;
    /// For a Child: a template may leave it out.
    bool isOptional = false;

    void* target = nullptr;
    const std::type_info* type = nullptr;
    /// Sets a Value. False when the text does not suit it.
    bool (*parse)(void* target, std::string_view text) = nullptr;
    /// Points a Link or Child at the object, or adds it to the list. False when it lacks the wanted component.
    bool (*point)(void* target, SceneObject& object) = nullptr;
};

/// The object itself, its transform or its first T, whichever T asks for.
template <class T>
Ref<T> PartOf(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return &object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return &object.GetTransform();
    } else {
        return object.GetComponentRef<T>();
    }
}

class Fields {
public:
    explicit Fields(std::function<void(const Field&)> visit) : _visit(std::move(visit)) {}

    template <class T>
    void Value(std::string_view name, T& value) {
        std::string_view catalogue;
        if constexpr (requires { FieldType<T>::Catalogue(); }) catalogue = FieldType<T>::Catalogue();
        Name(name, value, catalogue);
    }

    /// A string, or a list of them, naming entries of one of the packer's catalogues: "text", "sprite", "template"...
    template <class T>
    void Name(std::string_view name, T& value, std::string_view catalogue) {
        _visit({.name = name,
                .catalogue = catalogue,
                .isList = IsList(&value),
                .target = &value,
                .type = &typeid(T),
                .parse = &Parse<T>});
    }

    /// A Ref, or a vector of them, to objects that the template names. The search starts at the component's own
    /// object and widens to each ancestor within the template.
    template <class T>
    void Link(std::string_view name, T& link) {
        _visit({.kind = Field::Kind::Link,
                .name = name,
                .isList = IsList(&link),
                .target = &link,
                .type = &typeid(T),
                .point = &Point<T>});
    }

    /// Bound before the creation hook when the component comes from a template; the packer insists on the child.
    template <class T>
    void Child(Ref<T>& child, std::string_view name, std::string_view under = {}, std::string_view tag = {}) {
        _visit(ChildField(child, name, under, tag, false));
    }

    template <class T>
    void OptionalChild(Ref<T>& child, std::string_view name, std::string_view under = {}) {
        _visit(ChildField(child, name, under, {}, true));
    }

private:
    template <class T>
    static Field ChildField(Ref<T>& child, std::string_view name, std::string_view under, std::string_view tag,
                            bool isOptional) {
        return {.kind = Field::Kind::Child,
                .name = name,
                .under = under,
                .tag = tag,
                .isOptional = isOptional,
                .target = &child,
                .type = &typeid(Ref<T>),
                .point = &Point<Ref<T>>};
    }

    static bool IsList(const void*) { return false; }
    template <class T>
    static bool IsList(const std::vector<T>*) {
        return true;
    }

    template <class T>
    static bool Parse(void* target, std::string_view text) {
        auto value = FieldType<T>::Parse(text);
        if (value) *static_cast<T*>(target) = std::move(*value);
        return value.has_value();
    }

    template <class T>
    static bool Point(void* target, SceneObject& object) {
        return Assign(*static_cast<T*>(target), object);
    }
    template <class T>
    static bool Assign(Ref<T>& link, SceneObject& object) {
        return (link = PartOf<T>(object)) != nullptr;
    }
    template <class T>
    static bool Assign(std::vector<Ref<T>>& links, SceneObject& object) {
        return Assign(links.emplace_back(), object);
    }

    std::function<void(const Field&)> _visit;
};

/// Fills the component's Child fields from the tree under `root`. A child that is missing leaves its field as it was.
void BindChildren(Component& component, SceneObject& root);

/// The object that a Child field asks for.
SceneObject* FindBoundChild(const Field& field, SceneObject& root);

}  // namespace mivo
