// The main menu's page of the best players.
#pragma once

#include <any>

#include "menu/ranking/ranking_item.h"
#include "online/store/fire_store.h"
#include "ui/screens/ui_mono_base.h"

namespace mivo {

class UIButton;
class UI_MainPanel_RankingGrid;

class UI_MainPanel_RankingTab : public UIMonoBase {
public:
    using RankingData = mivo::RankingData;

    void Describe(Fields& fields) override;
    /// Nothing: the menu fetches the ranking whenever this page comes into view.
    void OpenUI(const std::any& = {}) {}
    /// Takes the answer of the ranking query. A failure keeps the last list, and says so.
    void SetRankingData(bool success, const FireBaseFireStore_Proccess::RankingInfos& rankingDatas);

protected:
    void _OnAwake() override;

private:
    void OnFrame() override;
    void _OnHandle_Up();
    void _OnHandle_Down();

    Ref<UI_MainPanel_RankingGrid> _grid;
    Ref<UIButton> _btnUp;
    Ref<UIButton> _btnDown;
    Ref<SceneObject> _goWaiting;
    Ref<SceneObject> _goEmpty;
    Ref<SceneObject> _goFailed;
};

}  // namespace mivo
