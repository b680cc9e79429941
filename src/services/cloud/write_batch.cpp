/*
 * Gives a transaction confirmed documents, without pending writes, and records the version of each
 * read, missing documents included.
 */
#include "services/cloud/write_batch.h"

#include "services/cloud/local_view.h"

namespace mivo {

protocol::FieldMap Transaction::Get(const std::string& path) {
    protocol::Document document = _view.Confirmed(path);
    _reads.push_back({path, document.version});
    return std::move(document.fields);
}

}  // namespace mivo
