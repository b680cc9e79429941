// What stands around the board: bushes on its closed sides, and a glow while the player has something to aim.
#pragma once

#include <vector>

#include "puzzle/ingame_mono_base.h"
#include "ui/util/ui_util.h"

namespace mivo {

/// Its rectangle is that of the board's cells, so its template anchors the bushes to the sides.
class InGameBush : public InGameMonoBase {
public:
    MIVO_MEMBER_ENUM(E_Bush, Top, Bottom, Left, Right, Count);

    void Describe(Fields& fields) override;

protected:
    void OnDisable() override;
    void _Inner_MessageBind() override;
    void _Inner_MessageUnBind() override;

private:
    /// The message carries a const MapInfo_Phase*.
    void _Notify_SetBushed(const MessageSendInGameInfo_Basic& message);
    static void _SetActiveBush(Animator* animator, bool isBush);

    std::vector<Ref<Animator>> _listBush;
};

/// Its rectangle is that of the board's backdrop.
class InGameHammer : public InGameMonoBase {
public:
    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;
    void _Inner_MessageBind() override;
    void _Inner_MessageUnBind() override;

private:
    void _Notify_SetHammer(const MessageSendInGameInfo_Basic& message);
    void _PlayAnimation(E_Animation_Type type);

    std::vector<Ref<Animator>> _listAnimator;
};

}  // namespace mivo
