/*
 * Opens a tutorial popup from the info passed in: it hooks a button on another screen as the close
 * trigger, fills the texts whose object names are text keys, and starts the clip. Closing takes
 * these steps back in order: first the listener comes off the foreign button, then the popup
 * hides, then the caller's callback runs.
 */
#include "ui/popups/tutorial_popup_base.h"

#include "data/text/game_text.h"
#include "engine/animation/video_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/screens/ui_manager.h"
#include "ui/util/ui_util.h"

namespace mivo {

void UI_TutorialPopupBase::_OpenUI(const std::any& param) {
    UI_PopupBase::_OpenUI(param);
    const auto* given = std::any_cast<TutorialPopupBaseInfo>(&param);
    info = given ? *given : TutorialPopupBaseInfo();
    // The pointer form of any_cast gives null for an empty or differently typed param. No callback
    // runs then, since info was just reset to its defaults.
    if (!given) return _CloseWindow();

    ListenForClose();
    for (Text* text : Object().GetComponentsInChildren<Text>()) {
        const std::string& name = text->Object().Name();
        if (name.find("Text_UI_") != std::string::npos) text->SetText(GameText(name));
    }
    PrepareVideo();
}

void UI_TutorialPopupBase::_CloseWindow() {
    if (!IsActive()) return;
    StopListening();
    // Hidden before the callback, which may open this very popup for the next step.
    const Callback closed = std::exchange(info.cb, nullptr);
    UI_PopupBase::_CloseWindow();
    if (closed) closed();
}

void UI_TutorialPopupBase::ListenForClose() {
    StopListening();
    if (info.objectName.empty()) return;
    _closeButton = UIUtil::GetOrAddComponent<Button>(
        UIUtil::FindChild(UIManager::Instance().GetUI(info.targetUI), info.objectName));
    if (_closeButton) _closeListener = _closeButton->onClick.Add(this, [this] { _CloseWindow(); });
}

void UI_TutorialPopupBase::StopListening() {
    // The pointer is cleared as it is read, so a repeated call does not remove the listener twice.
    if (Button* button = std::exchange(_closeButton, nullptr)) button->onClick.Remove(_closeListener);
}

void UI_TutorialPopupBase::PrepareVideo() {
    _rawImage = Object().GetComponentInChildren<TextureImage>();
    _videoPlayer = Object().GetComponentInChildren<VideoPlayer>();
    if (!_rawImage || !_videoPlayer) return;
    // The clip is found by the popup object's own name, so renaming the object also changes which
    // video it loads.
    _videoPlayer->clip = LoadBuiltIn<VideoClip>("Video/" + Object().Name());
    _videoPlayer->loop = true;
    _videoPlayer->Prepare();
    _rawImage->texture = _videoPlayer->GetTexture();
    if (_videoPlayer->IsPrepared()) _videoPlayer->Play();
}

}  // namespace mivo
