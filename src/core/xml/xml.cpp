/*
 * Keeps an XML document behind a shared pointer and moves it to and from text and files. Load goes
 * through LoadXml and turns its exception into false. Each new document gets a new pointer, while
 * nodes already handed out share the old one.
 */
#include "core/xml/xml.h"

#include <pugixml.hpp>
#include <sstream>

namespace mivo {

bool msXml::Load(const Path& strFileName, bool /*bLoadResMgr*/) {
    try {
        // A missing file becomes empty text, which pugixml rejects for lack of a root element, so
        // it fails just as malformed markup does.
        LoadXml(ReadFile(strFileName).value_or(""));
        return true;
    } catch (const XmlError&) {
        return false;
    }
}

void msXml::LoadXml(std::string_view strXml) {
    Doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = Doc->load_buffer(strXml.data(), strXml.size(), pugi::parse_full);
    if (result) return;
    // Drops what was parsed before the error. Doc stays set, so IsLoad is true even after a
    // failure.
    Doc->reset();
    throw XmlError(result.description());
}

msXmlNode msXml::CreateRootNode(const std::string& strNodeName) {
    Doc = std::make_shared<pugi::xml_document>();
    pugi::xml_node declaration = Doc->append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    declaration.append_attribute("standalone") = "yes";
    return Top().AddNode(strNodeName);
}

std::optional<msXmlNode> msXml::GetRootChild(const std::string& strNodeName) const {
    if (!Doc) return std::nullopt;
    return Top().GetChild(strNodeName).value_or(msXmlNode());
}

void msXml::Save(const Path& strFileName) const {
    if (!Doc) throw XmlError("There is no document to save");
    std::ostringstream markup;
    Doc->save(markup, "  ");
    if (!WriteFileAtomically(strFileName, markup.str())) throw XmlError("Cannot write " + strFileName.string());
}

std::string msXml::p_InnerXml() const {
    return Top().p_InnerXml();
}

msXmlNode msXml::Top() const {
    return {Doc, Doc ? Doc->internal_object() : nullptr};
}

}  // namespace mivo
