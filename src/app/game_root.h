// Gives the application root what it needs of the screens and the online services.
#pragma once

#include "core/root/root_connections.h"

namespace mivo {

class GameRoot : public RootConnections {
public:
    void AddServiceHub(SceneObject& object) override;
    void SendReconnectLog() override;
    void RescheduleNotifications() override;
    void PauseStage() override;
    void OnBackKey() override;
    void ShowNetworkError(const std::string& text, Callback confirmed) override;
    bool IsMessageShown() const override;
    bool IsOnTitleScene() const override;
    void GoToTitleScene() override;
    std::string Text(std::string_view key, std::span<const std::int64_t> numbers) const override;
};

}  // namespace mivo
