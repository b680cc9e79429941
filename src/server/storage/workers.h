// The pool of connections: threads that each own one and work through one queue of requests.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "server/http/exchange.h"
#include "server/storage/storage.h"

namespace mivo::server {

class Workers {
public:
    /// Writers put all the jobs that are waiting into one transaction, so that they share one wait for the disk, and
    /// answer them when it is committed. When it fails each job runs again alone: a job changes only the storage.
    enum class Role { Readers, Writers };

    /// Answers nothing when it has passed its Responder on. May throw Refusal before its first change.
    using Job = std::function<std::optional<Response>(Storage&)>;

    /// A job that finds `capacity` others waiting is answered that the server is busy.
    Workers(Database& database, Role role, int threads, std::size_t capacity);
    ~Workers();

    /// A writer takes the hold, if it names a session, before the job runs.
    void Submit(Job job, Responder respond, Hold hold = {});
    /// Finishes the jobs that are waiting; later ones are answered as when busy.
    void Stop();

private:
    struct Task {
        Job job;
        Responder respond;
        Hold hold;
    };

    void Work(Storage& storage);
    std::vector<Task> Take();
    static void Begin(Storage& storage, std::span<const Task> tasks);
    void Run(Storage& storage, std::span<Task> tasks);

    Role _role;
    std::size_t _capacity;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Task> _waiting;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace mivo::server
