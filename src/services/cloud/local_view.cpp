/*
 * Works out how the player's documents look now: the copies confirmed by the server, with the
 * writes that still await an answer applied on top in their order. A change to either part only
 * records the paths it touches. Deliver then compares these with what each listener last heard and
 * passes on the differences, so several changes can be told as one.
 */
#include "services/cloud/local_view.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace mivo {

using protocol::Document;
using protocol::FieldMap;

Document LocalView::Confirmed(const std::string& path) const {
    const auto found = _confirmed.find(path);
    return found == _confirmed.end() ? Document{.path = path} : found->second;
}

FieldMap LocalView::Current(const std::string& path) const {
    FieldMap fields = Confirmed(path).fields;
    for (const protocol::Write& write : _pending | std::views::join) {
        if (write.path == path) protocol::Apply(write, fields);
    }
    return fields;
}

void LocalView::Confirm(std::span<const Document> changed) {
    for (const Document& document : changed) {
        Document& held = _confirmed[document.path];
        // Answers may overlap, and a version that is held already must neither replace a newer
        // copy nor wake the listeners.
        if (document.version <= held.version) continue;
        held = document;
        _sequence = std::max(_sequence, document.version);
        _touched.insert(document.path);
    }
}

void LocalView::PushPending(std::vector<protocol::Write> writes) {
    Touch(writes);
    _pending.push_back(std::move(writes));
}

// Needs a pending batch. Its paths are touched because a refused write changes the content back;
// if the write was confirmed with the same result, Tell finds no difference and stays silent.
void LocalView::PopPending() {
    Touch(_pending.front());
    _pending.pop_front();
}

void LocalView::Add(std::weak_ptr<DocumentListener> listener) {
    std::erase_if(_listeners, [](const auto& held) { return held.expired(); });
    _listeners.push_back(std::move(listener));
}

bool LocalView::HasListeners() const {
    return std::ranges::any_of(_listeners, [](const auto& held) { return !held.expired(); });
}

void LocalView::Deliver() {
    // A listener may write and so get here again. The nested call leaves its paths in _touched,
    // and the loop below makes another round for them, so no listener is called from within
    // another.
    if (std::exchange(_delivering, true)) return;
    do {
        const std::set<std::string> touched = std::exchange(_touched, {});
        // Goes by index and reads the size each time, since a listener's action can change the
        // list, as Clear does when the account changes. The locked pointer keeps a listener alive
        // even if it drops its own subscription.
        for (std::size_t i = 0; i < _listeners.size(); ++i) {
            if (const auto listener = _listeners[i].lock()) Tell(*listener, listener->known ? touched : AllPaths());
        }
    } while (!_touched.empty());
    _delivering = false;
}

void LocalView::Clear() {
    _sequence = 0;
    _confirmed.clear();
    _pending.clear();
    _touched.clear();
    _listeners.clear();
}

void LocalView::Touch(std::span<const protocol::Write> writes) {
    for (const protocol::Write& write : writes) _touched.insert(write.path);
}

std::set<std::string> LocalView::AllPaths() const {
    std::set<std::string> paths;
    for (const auto& [path, document] : _confirmed) paths.insert(path);
    for (const protocol::Write& write : _pending | std::views::join) paths.insert(write.path);
    return paths;
}

void LocalView::Tell(DocumentListener& listener, const std::set<std::string>& paths) const {
    // Nothing known, as opposed to an empty map, means that the listener has not been called yet.
    const bool first = !listener.known;
    auto& known = first ? listener.known.emplace() : *listener.known;
    std::vector<DocumentChange> changes;
    for (const std::string& path : paths) {
        Document document{.path = path};
        if (path != listener.path && document.Collection() != listener.path) continue;
        document.fields = Current(path);
        const FieldMap before = std::exchange(known[path], document.fields);
        // Once a write has been heard from the pending batches, its confirmation with equal fields
        // ends here.
        if (before == document.fields) continue;
        // Null stands for a document that was absent when last told, so one that returns after its
        // removal counts as added again.
        const ChangeKind made = before.is_null() ? ChangeKind::Added : ChangeKind::Modified;
        changes.push_back({document.Exists() ? made : ChangeKind::Removed, std::move(document)});
    }
    // The first call is made even without changes, so that a listener learns that there is nothing
    // there.
    if (first || !changes.empty()) RunGuarded([&] { listener.hear(changes); });
}

}  // namespace mivo
