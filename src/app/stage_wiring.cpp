/*
 * Answers the lower layers' questions about play from the current InGameManager. It is looked up
 * anew for each question, so one connected object serves one stage after another.
 */
#include "app/stage_wiring.h"

#include "online/connections.h"
#include "puzzle/manager/ingame_manager.h"

namespace mivo {
namespace {

class RunningStage : public PlayStatus {
public:
    // No stage counts as ready, while the other answers are then false, empty or 0.
    bool IsReady() const override { return !Stage() || Stage()->CurState() == E_Stage_State::Ready; }
    bool IsShopOpen() const override { return Stage() && Stage()->CurState() == E_Stage_State::OpenShop; }
    std::string PlayUniqueId() const override { return Stage() ? Stage()->PlayUniqueId : ""; }
    int AccumulatedCombo() const override { return Stage() ? Stage()->accComboCount : 0; }

private:
    static const InGameManager* Stage() { return InGameManager::Current(); }
};

}  // namespace

void ConnectStage() {
    Connect<PlayStatus>(std::make_unique<RunningStage>());
}

}  // namespace mivo
