/*
 * Answers HTTP requests: GET and HEAD from the site, POST by its path. A route decodes the body
 * first, and a Refusal thrown there is answered by Handle. It then submits a job to the readers,
 * the writers or the single slow worker, which takes password checks and functions. A job either
 * returns the response or returns nothing, having passed the responder on. Waiting requests rest
 * with the listeners, which the database wakes through the callback it was opened with.
 */
#include "server/api.h"

#include "base/log.h"
#include "protocol/wire.h"
#include "server/accounts/accounts.h"
#include "server/accounts/secrets.h"
#include "server/documents/commit.h"
#include "server/documents/reads.h"
#include "server/site/site.h"

namespace mivo::server {
namespace {

using protocol::Found;
using protocol::Value;

// A database with one parallel writer gets two readers and one writer; one with eight gets eight
// of each.
constexpr int MinReaders = 2;
constexpr std::size_t QueueCapacity = 32'768;
constexpr std::size_t SlowQueueCapacity = 64;

Status StatusOf(protocol::Outcome outcome) {
    if (outcome == protocol::Outcome::Applied) return Status::Ok;
    return outcome == protocol::Outcome::Conflict ? Status::Conflict : Status::Forbidden;
}

// The error's own text goes to the log only; the caller gets a general message. One failing
// function thus does not take the worker's job down with it.
Response RunFunction(const Function& function, const Account& account, const Value& argument) {
    try {
        return JsonResponse({{"result", function(account.id, argument)}});
    } catch (const std::exception& error) {
        LogWarning("A function failed: {}", error.what());
        return ErrorResponse(Status::Failed, "The function failed.");
    }
}

Value Echo(const std::string&, const Value& argument) {
    return argument;
}

}  // namespace

// Both members refer to Handle's arguments, so a Call must not outlive it. Jobs run later and
// therefore capture the decoded body and a copy of the responder, never the Call.
struct Api::Call {
    const Request& request;
    const Responder& respond;

    template <class Message>
    Message Body() const {
        const auto json = protocol::Decode(request.body);
        if (!json || !json->is_object())
            throw Refusal(Status::BadRequest, "The body is no JSON object, or nests too deeply.");
        auto message = protocol::As<Message>(*json);
        if (!message) throw Refusal(Status::BadRequest, "The body has not the members that this route takes.");
        return std::move(*message);
    }

    /// Has the workers run `job(storage, account)` for the player whose token came with the request.
    template <class PlayerJob>
    void AsPlayer(Workers& workers, PlayerJob job, Hold hold = {}) const {
        // A missing token is refused before anything is queued. An unknown one is found out only
        // in the job, since looking it up needs storage.
        if (request.token.empty()) throw Refusal(Status::Unauthorized, "A token is needed.");
        hold.tokenHash = HashToken(request.token);
        // The hash is copied, not moved, because the hold still carries it to Submit.
        auto authenticated = [hash = hold.tokenHash, job = std::move(job)](Storage& storage) {
            return job(storage, Authenticate(storage, hash));
        };
        workers.Submit(std::move(authenticated), respond, std::move(hold));
    }
};

// The database keeps a plain pointer to the listeners, so they have to be built before it and
// outlive it. Members are built in the order of their declaration, whatever the order here.
Api::Api(const Options& options)
    : _options(options),
      _listeners(std::make_unique<Listeners>(options.listenTime)),
      _database(
          OpenDatabase({options.database, options.syncToDisk, std::bind_front(&Listeners::Wake, _listeners.get())})),
      _readers(*_database, Workers::Role::Readers, std::max(MinReaders, _database->ParallelWriters()), QueueCapacity),
      _writers(*_database, Workers::Role::Writers, _database->ParallelWriters(), QueueCapacity),
      _slow(*_database, Workers::Role::Readers, 1, SlowQueueCapacity) {}

// Work flows from each of these to the next, and from the listeners back to the readers, who by then only refuse it.
Api::~Api() {
    // The slow worker goes first because the check in TestAccount submits to the writers.
    _slow.Stop();
    _writers.Stop();
    _readers.Stop();
    // The three groups were given a reference to the database, so it may go only after they have
    // stopped.
    _database.reset();
    _listeners.reset();
}

void Api::Handle(const Request& request, const Responder& respond) {
    try {
        if (request.method == "GET" || request.method == "HEAD") return respond(ServeSite(_options, request));
        if (request.method != "POST") throw Refusal(Status::MethodNotAllowed, "Only GET, HEAD and POST are served.");
        Route({request, respond});
    } catch (const Refusal& refusal) {
        respond(ErrorResponse(refusal.status, refusal.what()));
    } catch (const std::exception& error) {
        LogWarning("A request failed: {}", error.what());
        respond(ErrorResponse(Status::Failed, "The server failed."));
    }
}

void Api::Route(const Call& call) {
    namespace route = protocol::route;
    static constexpr std::pair<std::string_view, void (Api::*)(const Call&)> Routes[] = {
        {route::Commit, &Api::Commit}, {route::Changes, &Api::Changes}, {route::Get, &Api::Get},
        {route::Query, &Api::Query},   {route::Events, &Api::Events},   {route::Guest, &Api::Guest},
        {route::SignIn, &Api::SignIn}, {route::Link, &Api::Link},       {route::TestAccount, &Api::TestAccount},
    };
    const std::string& path = call.request.path;
    for (const auto& [name, serve] : Routes) {
        if (name == path) return (this->*serve)(call);
    }
    constexpr std::string_view Functions = route::Functions;
    if (!path.starts_with(Functions)) throw Refusal(Status::NotFound, "There is no such route.");
    // Whatever follows the prefix is the name, further slashes included.
    CallFunction(call, path.substr(Functions.size()));
}

void Api::Guest(const Call& call) {
    // The result is dropped; the call is there to refuse a body that is not a JSON object.
    call.Body<Value>();
    _writers.Submit([](Storage& storage) { return JsonResponse(SignInAsGuest(storage)); }, call.respond);
}

void Api::SignIn(const Call& call) {
    const auto credential = call.Body<protocol::Credential>();
    _writers.Submit([=](Storage& storage) { return JsonResponse(SignInWithCredential(storage, credential)); },
                    call.respond);
}

void Api::Link(const Call& call) {
    call.AsPlayer(_writers, [credential = call.Body<protocol::Credential>()](Storage& storage, const Account& account) {
        return JsonResponse(LinkCredential(storage, account, credential));
    });
}

void Api::TestAccount(const Call& call) {
    // Hashing the password is slow, so it happens on the slow worker, and a writer is busy only
    // for the short write. Another request may get in between the two jobs, which is why
    // IssueCredential looks at the name again.
    auto check = [this, asked = call.Body<protocol::TestAccount>(), respond = call.respond](Storage& reading) {
        const Identity identity = CheckTestAccount(reading, asked);
        _writers.Submit([=](Storage& writing) { return JsonResponse(IssueCredential(writing, identity)); }, respond);
        // No answer yet: the writer's job has the responder and will give it.
        return std::nullopt;
    };
    _slow.Submit(std::move(check), call.respond);
}

void Api::Get(const Call& call) {
    call.AsPlayer(_readers, [asked = call.Body<protocol::GetRequest>()](Storage& storage, const Account& account) {
        return JsonResponse(Found{{GetDocument(storage, account, asked.path)}});
    });
}

void Api::Query(const Call& call) {
    call.AsPlayer(_readers, [query = call.Body<protocol::Query>()](Storage& storage, const Account& account) {
        return JsonResponse(Found{RunQuery(storage, account, query)});
    });
}

void Api::Commit(const Call& call) {
    auto commit = call.Body<protocol::Commit>();
    CheckForm(commit);
    // The hold is worked out before the commit is moved into the job, as afterwards there would be
    // nothing left to read.
    Hold hold = HoldFor(commit);
    auto apply = [commit = std::move(commit)](Storage& storage, const Account& account) {
        Verdict verdict = ApplyCommit(storage, account, commit);
        Value answer = protocol::CommitAnswer{verdict.outcome, std::move(verdict.changed)};
        // A conflict or a refusal is still a full answer with the outcome and the changed
        // documents; only the status and this text set it apart.
        if (!verdict.reason.empty()) answer[protocol::ErrorKey] = verdict.reason;
        return JsonResponse(answer, StatusOf(verdict.outcome));
    };
    call.AsPlayer(_writers, std::move(apply), std::move(hold));
}

void Api::Changes(const Call& call) {
    const auto asked = call.Body<protocol::ChangesRequest>();
    const bool waits = !asked.waitingWriter.empty();
    if (waits && !protocol::IsWriterName(asked.waitingWriter))
        throw Refusal(Status::BadRequest, "That is no writer's name.");
    auto answer = [=, this, respond = call.respond](Storage& storage,
                                                    const Account& account) -> std::optional<Response> {
        // With `since` at 7 and the account at 9, the answer goes out at once. At 7 there is
        // nothing newer, so a caller who waits joins the listeners, while one who does not gets
        // the result of the load as it is.
        if (!waits || account.sequence > asked.since)
            return JsonResponse(Found{storage.LoadDocuments(account.id, asked.since)});
        Listen(storage, account, asked, respond);
        return std::nullopt;
    };
    call.AsPlayer(_readers, std::move(answer));
}

void Api::Listen(Storage& storage, const Account& account, const protocol::ChangesRequest& asked,
                 const Responder& respond) {
    // The id and the number are copied, since this job runs after the present one has ended and
    // with a storage of its own.
    const Workers::Job readChanges = [id = account.id, since = asked.since](Storage& later) {
        return JsonResponse(Found{later.LoadDocuments(id, since)});
    };
    _listeners->Add(account.id, asked.waitingWriter, [this, readChanges, respond](bool changed) {
        // The listener has no storage at hand, so a change is read by a new job. Without one, the
        // empty answer needs no database and goes out directly.
        changed ? _readers.Submit(readChanges, respond) : respond(JsonResponse(Found{}));
    });
    // Looking only after joining the listeners leaves no moment in which a change could go unheard.
    if (!storage.LoadDocuments(account.id, asked.since).empty()) _listeners->Wake(account.id, "");
}

void Api::Events(const Call& call) {
    call.AsPlayer(_writers, [batch = call.Body<protocol::EventBatch>()](Storage& storage, const Account& account) {
        // This runs after the token is checked, so a bad name sent with an unknown token is
        // answered as unauthorized.
        if (!protocol::IsWriterName(batch.writer)) throw Refusal(Status::BadRequest, "That is no writer's name.");
        storage.AddEvents(account.id, batch);
        return JsonResponse(Value::object());
    });
}

void Api::CallFunction(const Call& call, const std::string& name) {
    const auto found = _options.functions.find(name);
    if (found == _options.functions.end() && name != "echo")
        throw Refusal(Status::NotFound, "There is no such function.");
    // A configured function called echo takes precedence over the built-in one. The job gets its
    // own copy.
    const Function function = found == _options.functions.end() ? Echo : found->second;
    // Functions share one worker, so a long one holds up the others and the test sign-ins, but
    // neither reads nor commits.
    call.AsPlayer(_slow, [function, argument = call.Body<Value>()](Storage&, const Account& account) {
        return RunFunction(function, account, argument);
    });
}

}  // namespace mivo::server
