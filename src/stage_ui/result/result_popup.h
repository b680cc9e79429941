// The end of a stage: the coins counted up or the heart broken, the streak's move, and the ways on. It is opened with
// the result's answer, a PacketPtr; without one it says that the game was not saved.
#pragma once

#include <array>
#include <vector>

#include "data/player/packets.h"
#include "stage_ui/stage_popup.h"

namespace mivo {

class Animator;
class Text;
class UI_CommonRurivuHelpComponent;

class UI_InGamePopup_Result : public StagePopup {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_InGamePopup_Result; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void _OpenUI(const std::any& param) override;
    void SetSortingOrder() override;
    void _CloseWindow() override;
    void SetBackground(int mode) override;

private:
    /// A sum of coins: its caption, or the group around it, and its number.
    struct CoinLine {
        Ref<SceneObject> caption;
        Ref<Text> value;
        int coins = 0;
    };

    void _Init();
    Routine _Co_PlayClearAnimation();
    Routine _Co_PlayFailAnimation();
    void ShowStars();
    void _ShowResultCoinText(size_t line);
    void ShowBrokenHeart();
    void ShowStreak();
    void EndAnimation();
    void _TabToSkip();
    void _OnHandle_Next() { _CloseWindow(); }
    void _OnHandle_Retry();
    void Replay();

    Ref<Canvas> _canvasCover;
    /// The parts of the two layouts.
    std::vector<Ref<SceneObject>> _goClear;
    std::vector<Ref<SceneObject>> _goFail;
    Ref<Animator> _aniClearTitle;
    Ref<Animator> _animFail;
    Ref<Animator> _animFailStamina;
    Ref<Text> _txtFailInfo;
    Ref<SceneObject> _goRurivuHelp;
    Ref<UIButton> _btnClose;
    Ref<UIButton> _btnFailRetry;
    Ref<UIButton> _btnNext;
    Ref<UIButton> _btnCoverBtn;
    /// The clear, the combos, and their total.
    std::array<CoinLine, 3> _lines;
    /// By E_Mode_Type.
    std::vector<Ref<Animator>> _resultRibbons;
    std::vector<Ref<SceneObject>> _resultParticlePosition;

    std::shared_ptr<GameInfoPacket> _packet;
    bool _isClear = false;
    /// The buttons do nothing meanwhile.
    bool _isAnimationing = false;
    Ref<UI_CommonRurivuHelpComponent> _rurivuHelp;
};

}  // namespace mivo
