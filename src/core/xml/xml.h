// An XML document, for settings or data that are kept in that form.
#pragma once

#include "base/files.h"
#include "core/xml/xml_node.h"

namespace mivo {

/// Loading, or making a root, starts a new document; nodes of the old one go on referring to that.
class msXml {
public:
    /// False, with an empty document, when the file is missing or malformed.
    bool Load(const Path& strFileName, bool bLoadResMgr = false);
    /// Throws XmlError for malformed text.
    void LoadXml(std::string_view strXml);
    msXmlNode CreateRootNode(const std::string& strNodeName);

    /// Nothing without a document; a node without an element when the path selects none.
    std::optional<msXmlNode> GetRootChild(const std::string& strNodeName) const;

    /// Throws XmlError when there is no document, or the file cannot be written.
    void Save(const Path& strFileName) const;
    std::string p_InnerXml() const;
    bool IsLoad() const { return Doc != nullptr; }

private:
    /// The document itself, as the parent of its root.
    msXmlNode Top() const;

    std::shared_ptr<pugi::xml_document> Doc;
};

}  // namespace mivo
