// One change to one document. The device and the server work out its effect with the same function.
#pragma once

#include "base/enum_names.h"
#include "protocol/document.h"

namespace mivo::protocol {

/// Replace stores the fields as they are. Merge keeps the keys it does not name, in nested maps too. Update replaces
/// the top-level keys it names, and needs the document to exist.
MIVO_ENUM(WriteKind, Replace, Merge, Update, Delete);

struct Write {
    WriteKind kind = WriteKind::Replace;
    std::string path;
    FieldMap fields = FieldMap::object();
};

/// Changes a document's fields as the write says. False, with nothing changed, for an Update of a missing document.
bool Apply(const Write& write, FieldMap& fields);

}  // namespace mivo::protocol
