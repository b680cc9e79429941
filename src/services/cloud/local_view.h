// The player's documents as the device sees them: what the server has confirmed, with the unconfirmed writes on top.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>

#include "protocol/write.h"

namespace mivo {

enum class ChangeKind { Added, Modified, Removed };

struct DocumentChange {
    ChangeKind kind;
    /// Without fields when removed.
    protocol::Document document;
};

/// Hears the changes of one document or one collection.
struct DocumentListener {
    std::string path;
    std::function<void(std::span<const DocumentChange>)> hear;
    /// What it has been told, by path; nothing before its first delivery.
    std::optional<std::map<std::string, protocol::FieldMap>> known;
};

class LocalView {
public:
    /// The newest of the account's commits that the confirmed documents reflect.
    std::int64_t Sequence() const { return _sequence; }
    protocol::Document Confirmed(const std::string& path) const;
    protocol::FieldMap Current(const std::string& path) const;

    /// Takes in all that changed since some sequence not above ours. What is older than our copy is ignored.
    void Confirm(std::span<const protocol::Document> changed);
    void PushPending(std::vector<protocol::Write> writes);
    /// Drops the oldest pending batch: the server has applied it, or never will.
    void PopPending();

    /// The listener hears everything at the next Deliver, then the changes, until its last owner lets go of it.
    void Add(std::weak_ptr<DocumentListener> listener);
    bool HasListeners() const;
    /// Tells the listeners what they do not know yet. They may write; that is delivered after they return.
    void Deliver();
    /// Forgets documents and listeners without a word to them.
    void Clear();

private:
    void Touch(std::span<const protocol::Write> writes);
    std::set<std::string> AllPaths() const;
    void Tell(DocumentListener& listener, const std::set<std::string>& paths) const;

    std::int64_t _sequence = 0;
    std::map<std::string, protocol::Document> _confirmed;
    std::deque<std::vector<protocol::Write>> _pending;
    std::set<std::string> _touched;
    std::vector<std::weak_ptr<DocumentListener>> _listeners;
    bool _delivering = false;
};

}  // namespace mivo
