// What device and server say to each other. Every route takes a POST of one JSON object; docs/server.md tells the rest.
#pragma once

#include "protocol/query.h"
#include "protocol/write.h"

namespace mivo::protocol {

namespace route {
constexpr const char* Guest = "/accounts/guest";          // {} -> Session
constexpr const char* SignIn = "/accounts/sign-in";       // Credential -> Session
constexpr const char* Link = "/accounts/link";            // Credential -> Session, without a token
constexpr const char* TestAccount = "/accounts/sandbox";  // TestAccount -> Credential
constexpr const char* Get = "/documents/get";             // GetRequest -> Found
constexpr const char* Query = "/documents/query";         // Query -> Found
constexpr const char* Commit = "/documents/commit";       // Commit -> CommitAnswer
constexpr const char* Changes = "/documents/changes";     // ChangesRequest -> Found
constexpr const char* Events = "/events";                 // EventBatch -> {}
constexpr const char* Functions = "/functions/";          // + name: any object -> {"result"}
}  // namespace route

/// Every refusal has a status of 400 or more and a member of this name that gives the reason.
constexpr const char* ErrorKey = "error";

struct Session {
    std::string account;
    std::string token;
    /// Empty for a guest.
    std::string email;
};

/// Names an account at one of the sandbox providers. The first use of a name makes the account.
struct TestAccount {
    std::string provider;
    std::string name;
    std::string password;
};

/// A provider's word that the player holds one of its accounts.
struct Credential {
    std::string credential;
};
constexpr std::chrono::hours CredentialLife{1};

struct GetRequest {
    std::string path;
};

struct Found {
    std::vector<Document> documents;
};

/// Asks for the caller's documents of a version above `since`, deleted ones included.
struct ChangesRequest {
    std::int64_t since = 0;
    /// When given, the answer waits until another writer has changed something, or for most of a minute.
    std::string waitingWriter;
};

/// The version at which a transaction read a document.
struct Expectation {
    std::string path;
    std::int64_t version = 0;
};

/// A writer is one run of one device, named by up to 128 random letters and digits.
bool IsWriterName(std::string_view name);

/// Writes that are applied together or not at all. A writer numbers its commits upward and sends one at a time, so the
/// server knows a repeat, and answers it without applying it again.
struct Commit {
    std::string writer;
    std::int64_t number = 0;
    std::vector<Write> writes;
    std::vector<Expectation> expected;
    std::int64_t since = 0;
};

MIVO_ENUM(Outcome, Applied, Conflict, Refused);

struct CommitAnswer {
    Outcome outcome = Outcome::Refused;
    /// As for a ChangesRequest with the commit's `since`, whatever the outcome.
    std::vector<Document> documents;
};

struct Event {
    /// Counts upward within a writer's run.
    std::int64_t number = 0;
    std::string name;
    /// In order; each value is a text or a number.
    std::vector<std::pair<std::string, Value>> parameters;
};

struct EventBatch {
    std::string writer;
    std::vector<Event> events;
};

// The JSON forms have the members' names. Reading throws Value::exception for a wrong shape: see As in wire.h.
#define MIVO_JSON_FORM(Type)                \
    void to_json(Value& json, const Type&); \
    void from_json(const Value& json, Type&)

MIVO_JSON_FORM(WriteKind);
MIVO_JSON_FORM(Outcome);
MIVO_JSON_FORM(Document);
MIVO_JSON_FORM(Write);
MIVO_JSON_FORM(Filter);
MIVO_JSON_FORM(Order);
MIVO_JSON_FORM(Query);
MIVO_JSON_FORM(Session);
MIVO_JSON_FORM(TestAccount);
MIVO_JSON_FORM(Credential);
MIVO_JSON_FORM(GetRequest);
MIVO_JSON_FORM(Found);
MIVO_JSON_FORM(ChangesRequest);
MIVO_JSON_FORM(Expectation);
MIVO_JSON_FORM(Commit);
MIVO_JSON_FORM(CommitAnswer);
MIVO_JSON_FORM(Event);
MIVO_JSON_FORM(EventBatch);

#undef MIVO_JSON_FORM

}  // namespace mivo::protocol
