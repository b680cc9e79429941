// The two ways of getting a provider's credential. Each ends in the sign-in service, or in a box that says why not.
#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace mivo {

class msFireBaseAuth_GPGS : public Tracked {
public:
    msFireBaseAuth_GPGS();

    void Login();
    void Logout();

private:
    static void UseCredential();
};

class msFireBaseAuth_Facebook : public Tracked {
public:
    void Login();
    void SignOut();

private:
    static void _OnHideGame(bool isGameShown);
    static Routine _Co_LoginProcess();

    bool _initialized = false;
};

}  // namespace mivo
