/*
 * Wraps a pugixml element as a raw pointer, paired with shared ownership of the document whose
 * memory it lies in. Searches go through Select, which evaluates an XPath from this element;
 * GetChild and GetChilds narrow its result. The Read overloads turn text into vectors and colours
 * by way of NumbersOf.
 */
#include "core/xml/xml_node.h"

#include <pugixml.hpp>
#include <sstream>

namespace mivo {
namespace {

/// The numbers of a list such as "( 1, 2, 3 )", once the characters of `wrapping` are off both ends.
std::vector<float> NumbersOf(std::string_view text, std::string_view wrapping, std::size_t count) {
    // If the text is nothing but wrapping, the search gives npos, which substr would refuse by
    // throwing; the minimum turns that into an empty list.
    std::string_view list = text.substr(std::min(text.find_first_not_of(wrapping), text.size()));
    // For an empty list npos + 1 wraps to 0, so it stays empty.
    list = list.substr(0, list.find_last_not_of(wrapping) + 1);
    std::vector<float> numbers;
    // Whatever follows the numbers that are wanted does not matter.
    std::ignore = string_Expension::GetSplitList(list, ',', numbers);
    if (numbers.size() < count) throw XmlError(fmt::format("\"{}\" is not a list of {} numbers", text, count));
    return numbers;
}

pugi::xpath_node_set Evaluate(pugi::xml_node origin, const std::string& path) {
    try {
        pugi::xpath_node_set selected = origin.select_nodes(path.c_str());
        // A node set need not come in document order; sorting makes the front one, which GetChild
        // takes, the first in the document.
        selected.sort();
        return selected;
    } catch (const pugi::xpath_exception& error) {
        throw XmlError(fmt::format("\"{}\" is not a path: {}", path, error.what()));
    }
}

}  // namespace

msXmlNode::msXmlNode(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* element)
    : _document(std::move(document)), xmlElement(element) {}

std::string msXmlNode::p_InnerXml() const {
    std::ostringstream markup;
    for (const pugi::xml_node child : pugi::xml_node(xmlElement)) child.print(markup, "", pugi::format_raw);
    return markup.str();
}

void msXmlNode::p_InnerXml(const std::string& markup) {
    if (!xmlElement) return;
    // Parsed apart first, so malformed markup throws while the old children are still in place.
    pugi::xml_document parsed;
    // As a fragment, the markup may be bare text or several siblings without a single root.
    const auto result = parsed.load_string(markup.c_str(), pugi::parse_full | pugi::parse_fragment);
    if (!result) throw XmlError(result.description());
    pugi::xml_node element(xmlElement);
    element.remove_children();
    // Copies, because the parsed nodes belong to a document that ends with this call.
    for (const pugi::xml_node child : parsed) element.append_copy(child);
}

msXmlNode msXmlNode::AddNode(const std::string& strNodeName) {
    // Without an element pugixml appends nothing, and the result has no element either.
    return {_document, pugi::xml_node(xmlElement).append_child(strNodeName.c_str()).internal_object()};
}

msXmlNode msXmlNode::AddNodeAttribute(const std::string& strNodeName, const std::string& strAttrName,
                                      const std::string& strValue) {
    msXmlNode child = AddNode(strNodeName);
    child.AddAttribute(strAttrName, strValue);
    return child;
}

bool msXmlNode::RemoveNode(const msXmlNode& removeNode) {
    // Takes direct children only; a deeper descendant gives false. Once removed, the element is
    // freed, so removeNode and other nodes within it must not be used again.
    return pugi::xml_node(xmlElement).remove_child(pugi::xml_node(removeNode.xmlElement));
}

std::vector<msXmlNode> msXmlNode::Select(const std::string& path) const {
    std::vector<msXmlNode> nodes;
    if (!xmlElement) return nodes;
    for (const pugi::xpath_node& found : Evaluate(pugi::xml_node(xmlElement), path)) {
        // A path can also select attributes or text. Those keep their place as nodes without an
        // element, so the size still counts every match.
        const bool isElement = found.node().type() == pugi::node_element;
        nodes.emplace_back(_document, isElement ? found.node().internal_object() : nullptr);
    }
    return nodes;
}

std::optional<msXmlNode> msXmlNode::GetChild(const std::string& strNodeName) const {
    const std::vector<msXmlNode> nodes = Select(strNodeName);
    // Only the first match counts: if it is not an element, the result is nothing even when a
    // later one is.
    return !nodes.empty() && nodes.front().HasElement() ? std::optional(nodes.front()) : std::nullopt;
}

std::optional<std::vector<msXmlNode>> msXmlNode::GetChilds(const std::string& strNodeName) const {
    std::vector<msXmlNode> nodes = Select(strNodeName);
    return nodes.empty() ? std::nullopt : std::optional(std::move(nodes));
}

bool msXmlNode::RemoveAttribute(const std::string& strAttrName) {
    return pugi::xml_node(xmlElement).remove_attribute(strAttrName.c_str());
}

std::optional<std::string> msXmlNode::Text(const std::string& name) const {
    const pugi::xml_attribute attribute = pugi::xml_node(xmlElement).attribute(name.c_str());
    // An attribute that is present but empty gives "", not nothing.
    return attribute ? std::optional<std::string>(attribute.value()) : std::nullopt;
}

void msXmlNode::SetText(const std::string& name, const std::string& text) {
    pugi::xml_node element(xmlElement);
    pugi::xml_attribute attribute = element.attribute(name.c_str());
    (attribute ? attribute : element.append_attribute(name.c_str())).set_value(text.c_str());
}

void msXmlNode::Read(const std::string& text, glm::vec3& value) {
    // "( 1, 2, 3 )" first becomes "(1,2,3)", then "1,2,3".
    const std::vector<float> numbers = NumbersOf(ReplaceAll(text, " ", ""), "()", 3);
    value = {numbers[0], numbers[1], numbers[2]};
}

void msXmlNode::Read(const std::string& text, glm::vec4& value) {
    const std::vector<float> numbers = NumbersOf(text, "() ", 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void msXmlNode::Read(const std::string& text, Color& value) {
    // "RGBA(0.1, 0.2, 0.3, 1)" loses its letters and brackets; the blanks after the commas are
    // trimmed as each number is parsed.
    const std::vector<float> numbers = NumbersOf(text, "() RGBA", 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace mivo
