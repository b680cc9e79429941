/*
 * Works out what a write makes of a document's fields. Apply chooses by kind and leaves merging to
 * MergeInto, which descends into nested objects.
 */
#include "protocol/write.h"

namespace mivo::protocol {
namespace {

void MergeInto(FieldMap& stored, const FieldMap& written) {
    // A missing document or a plain value gives way to an object: {"a":5} merged with
    // {"a":{"b":1}} becomes {"a":{"b":1}}.
    if (!stored.is_object()) stored = FieldMap::object();
    for (const auto& [key, value] : written.items()) {
        if (value.is_object()) {
            MergeInto(stored[key], value);
        } else {
            stored[key] = value;
        }
    }
}

}  // namespace

bool Apply(const Write& write, FieldMap& fields) {
    switch (write.kind) {
        case WriteKind::Replace: fields = write.fields; break;
        case WriteKind::Merge: MergeInto(fields, write.fields); break;
        case WriteKind::Delete: fields = nullptr; break;
        case WriteKind::Update:
            // Checked before the first assignment, so a refusal leaves the fields untouched.
            if (!fields.is_object()) return false;
            for (const auto& [key, value] : write.fields.items()) fields[key] = value;
            break;
    }
    return true;
}

}  // namespace mivo::protocol
