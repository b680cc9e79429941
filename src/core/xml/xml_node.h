// An element of an XML document, with typed attributes.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "core/util/string_expension.h"
#include "engine/scene/geometry.h"

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace mivo {

/// Markup, a path expression or an attribute's text is not in the form that was asked for.
struct XmlError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A handle that keeps its document alive. One that holds no element reads as empty and takes no change.
/// Where an operation looks for nodes, the name may be any XPath expression.
class msXmlNode {
public:
    msXmlNode() = default;
    msXmlNode(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* element);

    bool HasElement() const { return xmlElement != nullptr; }

    std::string p_InnerXml() const;
    void p_InnerXml(const std::string& markup);

    msXmlNode AddNode(const std::string& strNodeName);
    msXmlNode AddNodeAttribute(const std::string& strNodeName, const std::string& strAttrName,
                               const std::string& strValue);
    /// False when it is no child of this. Handles to what was removed, here or by new markup, must not be used again.
    bool RemoveNode(const msXmlNode& removeNode);

    std::optional<msXmlNode> GetChild(const std::string& strNodeName) const;
    /// Nothing, rather than an empty list, when nothing is selected.
    std::optional<std::vector<msXmlNode>> GetChilds(const std::string& strNodeName) const;

    /// Takes a text, a number, a bool, an enum or a 3D vector.
    template <class T>
    void AddAttribute(const std::string& name, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            SetText(name, value ? "True" : "False");
        } else if constexpr (NamedEnum<T>) {
            SetText(name, std::string(EnumName(value)));
        } else if constexpr (std::is_same_v<T, glm::vec3>) {
            SetText(name, fmt::format("( {}, {}, {} )", value.x, value.y, value.z));
        } else {
            SetText(name, fmt::format("{}", value));
        }
    }
    bool RemoveAttribute(const std::string& strAttrName);

    /// Gives a text, a number, a bool, a 3D or 4D vector or a colour. False when the attribute is absent.
    template <class T>
    bool GetAttr(const std::string& strAttrName, T& value) const {
        const std::optional<std::string> text = Text(strAttrName);
        if (text) Read(*text, value);
        return text.has_value();
    }

    template <class T>
    bool GetChildAttr(const std::string& strNodeName, const std::string& strAttrName, T& value) const {
        const std::optional<msXmlNode> child = GetChild(strNodeName);
        return child && child->GetAttr(strAttrName, value);
    }

private:
    friend class msXml;

    std::optional<std::string> Text(const std::string& name) const;
    void SetText(const std::string& name, const std::string& text);
    std::vector<msXmlNode> Select(const std::string& path) const;

    static void Read(const std::string& text, std::string& value) { value = text; }
    static void Read(const std::string& text, bool& value) { value = ToUpper(text) == "TRUE"; }
    static void Read(const std::string& text, glm::vec3& value);
    static void Read(const std::string& text, glm::vec4& value);
    static void Read(const std::string& text, Color& value);
    template <class Number>
    static void Read(const std::string& text, Number& value) {
        const std::optional<Number> number = ParseWrittenNumber<Number>(text);
        if (!number) throw XmlError(fmt::format("\"{}\" is not a number of the kind wanted", text));
        value = *number;
    }

    std::shared_ptr<pugi::xml_document> _document;
    pugi::xml_node_struct* xmlElement = nullptr;
};

}  // namespace mivo
