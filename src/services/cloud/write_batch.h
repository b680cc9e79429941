// Writes that stand or fall together, and transactions, which may read first.
#pragma once

#include "protocol/messages.h"

namespace mivo {

class LocalView;

class WriteBatch {
public:
    WriteBatch& Replace(std::string path, protocol::FieldMap fields) {
        return Add(protocol::WriteKind::Replace, std::move(path), std::move(fields));
    }
    /// Keeps the stored keys that it does not name; makes the document when it is missing.
    WriteBatch& Merge(std::string path, protocol::FieldMap fields) {
        return Add(protocol::WriteKind::Merge, std::move(path), std::move(fields));
    }
    /// Fails the batch when the document is missing.
    WriteBatch& Update(std::string path, protocol::FieldMap fields) {
        return Add(protocol::WriteKind::Update, std::move(path), std::move(fields));
    }
    WriteBatch& Delete(std::string path) {
        return Add(protocol::WriteKind::Delete, std::move(path), protocol::FieldMap::object());
    }

    const std::vector<protocol::Write>& Writes() const { return _writes; }

private:
    WriteBatch& Add(protocol::WriteKind kind, std::string path, protocol::FieldMap fields) {
        _writes.push_back({kind, std::move(path), std::move(fields)});
        return *this;
    }

    std::vector<protocol::Write> _writes;
};

/// Reads come from the device's copy, and the server accepts the writes only if that copy was still right.
class Transaction : public WriteBatch {
public:
    explicit Transaction(const LocalView& view) : _view(view) {}

    /// One of the player's own documents, without this transaction's writes; null when it is missing.
    protocol::FieldMap Get(const std::string& path);
    const std::vector<protocol::Expectation>& Reads() const { return _reads; }

private:
    const LocalView& _view;
    std::vector<protocol::Expectation> _reads;
};

}  // namespace mivo
