// Gets and queries, within the access rules. Both throw Refusal for what the account may not see.
#pragma once

#include "server/storage/storage.h"

namespace mivo::server {

protocol::Document GetDocument(Storage& storage, const Account& account, const std::string& path);
std::vector<protocol::Document> RunQuery(Storage& storage, const Account& account, const protocol::Query& query);

}  // namespace mivo::server
