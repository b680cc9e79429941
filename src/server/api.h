// The routes: each request is parsed here and handed to the threads whose kind of work it is.
#pragma once

#include "server/documents/listeners.h"
#include "server/server.h"
#include "server/storage/workers.h"

namespace mivo::server {

class Api {
public:
    /// Opens the database. The options must outlive this.
    explicit Api(const Options& options);
    ~Api();

    /// Never waits and never throws.
    void Handle(const Request& request, const Responder& respond);

private:
    struct Call;

    void Route(const Call& call);
    void Guest(const Call& call);
    void SignIn(const Call& call);
    void Link(const Call& call);
    void TestAccount(const Call& call);
    void Get(const Call& call);
    void Query(const Call& call);
    void Commit(const Call& call);
    void Changes(const Call& call);
    void Events(const Call& call);
    void CallFunction(const Call& call, const std::string& name);
    void Listen(Storage& storage, const Account& account, const protocol::ChangesRequest& asked,
                const Responder& respond);

    const Options& _options;
    std::unique_ptr<Listeners> _listeners;
    std::unique_ptr<Database> _database;
    Workers _readers;
    Workers _writers;
    /// Passwords and functions, so that they never hold up a game.
    Workers _slow;
};

}  // namespace mivo::server
