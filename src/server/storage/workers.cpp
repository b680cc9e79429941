/*
 * Runs queued jobs against the database, each thread on a connection of its own. A submitted job
 * waits in one bounded queue, guarded by the mutex; a thread takes one job, or a batch if it
 * writes, runs it outside the lock and then answers. Writers answer only after the commit, so a
 * client hears of a change once it is durable. Stopping lets the threads empty the queue before
 * they are joined.
 */
#include "server/storage/workers.h"

#include "base/log.h"

namespace mivo::server {
namespace {

constexpr std::size_t MaxJobsInTransaction = 256;

// A Refusal becomes the answer of this job alone and the transaction goes on for the others, which
// works because a job refuses before its first change. Any other exception passes through and
// fails the whole batch.
std::optional<Response> Answer(const Workers::Job& job, Storage& storage) {
    try {
        return job(storage);
    } catch (const Refusal& refusal) {
        return ErrorResponse(refusal.status, refusal.what());
    }
}

}  // namespace

Workers::Workers(Database& database, Role role, int threads, std::size_t capacity) : _role(role), _capacity(capacity) {
    // Connecting may throw, which it must not do once a thread runs.
    std::vector<std::unique_ptr<Storage>> connections(threads);
    for (auto& connection : connections) connection = database.Connect();
    for (auto& connection : connections) {
        _threads.emplace_back([this, storage = std::move(connection)] { Work(*storage); });
    }
}

Workers::~Workers() {
    Stop();
}

void Workers::Submit(Job job, Responder respond, Hold hold) {
    std::unique_lock lock(_mutex);
    if (_stopping || _waiting.size() >= _capacity) {
        // The responder is foreign code, so it runs without the mutex, which it would otherwise
        // hold against every other thread.
        lock.unlock();
        return respond(ErrorResponse(Status::Unavailable, "The server is busy."));
    }
    _waiting.push_back({std::move(job), std::move(respond), std::move(hold)});
    _wake.notify_one();
}

void Workers::Stop() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    // Taking the threads out of the member lets Stop be called again, as the destructor does,
    // without joining a thread twice.
    for (std::thread& thread : std::exchange(_threads, {})) thread.join();
}

void Workers::Work(Storage& storage) {
    for (auto tasks = Take(); !tasks.empty(); tasks = Take()) {
        Run(storage, tasks);
        // A task holds its client's connection open, which it must not do while this thread sleeps.
        tasks.clear();
    }
}

// Comes back empty only when stopping with nothing left to do, which is what ends the loop in
// Work.
std::vector<Workers::Task> Workers::Take() {
    std::unique_lock lock(_mutex);
    _wake.wait(lock, [this] { return _stopping || !_waiting.empty(); });
    const std::size_t most = _role == Role::Writers ? MaxJobsInTransaction : 1;
    std::vector<Task> tasks;
    for (; !_waiting.empty() && tasks.size() < most; _waiting.pop_front()) tasks.push_back(std::move(_waiting.front()));
    return tasks;
}

void Workers::Begin(Storage& storage, std::span<const Task> tasks) {
    std::vector<Hold> holds;
    for (const Task& task : tasks) {
        if (!task.hold.tokenHash.empty()) holds.push_back(task.hold);
    }
    storage.BeginHolding(holds);
}

void Workers::Run(Storage& storage, std::span<Task> tasks) {
    std::vector<std::optional<Response>> answers;
    try {
        if (_role == Role::Writers) Begin(storage, tasks);
        for (const Task& task : tasks) answers.push_back(Answer(task.job, storage));
        if (_role == Role::Writers) storage.Commit();
    } catch (const std::exception& error) {
        storage.Rollback();
        if (tasks.size() > 1) {
            // Nobody has been answered yet, so all can start over. If the second of three jobs
            // throws, three transactions of one job follow, and only a job that fails by itself is
            // told so. The recursion ends there, as a single task never gets here.
            for (Task& task : tasks) Run(storage, {&task, 1});
            return;
        }
        LogWarning("A request failed: {}", error.what());
        // Replaces whatever was gathered, since a failed commit comes after the job has already
        // given its answer.
        answers = {ErrorResponse(Status::Unavailable, "The database failed.")};
    }
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (answers[i]) tasks[i].respond(std::move(*answers[i]));
    }
}

}  // namespace mivo::server
