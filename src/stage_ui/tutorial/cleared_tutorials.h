// Which tutorials have been seen, on this device and by this account.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace mivo {

class ClearedTutorialData : public Tracked {
public:
    static constexpr std::string_view TutorialDataKey = "Cleared_Tutorials";

    void LoadData();
    bool IsClearedTutorial(std::string_view key, bool isServer) const;
    /// Always on the device; with `server`, in the account too.
    void AddTutorialKey(const std::string& key, bool server);
    void Destroy();

private:
    void _SaveTutorialList();

    std::vector<std::string> deviceSavedTutorials;
    std::vector<std::string> serverSavedTutorials;
    bool _saveServer = false;
};

}  // namespace mivo
