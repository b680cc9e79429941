// The base of the popups that explain something, with texts named by their keys and perhaps a looping clip.
#pragma once

#include <string>

#include "ui/screens/ui_popup_base.h"

namespace mivo {

class Button;
class TextureImage;
class VideoPlayer;

class UI_TutorialPopupBase : public UI_PopupBase {
public:
    struct TutorialPopupBaseInfo {
        /// A click on that screen's child of this name closes the popup.
        E_UIType targetUI = E_UIType::None;
        std::string objectName;
        /// Runs as the popup closes.
        Callback cb;
    };

protected:
    void _OpenUI(const std::any& param) override;
    void _CloseWindow() override;

    TutorialPopupBaseInfo info;

private:
    void ListenForClose();
    void StopListening();
    void PrepareVideo();

    Ref<TextureImage> _rawImage;
    Ref<VideoPlayer> _videoPlayer;
    Ref<Button> _closeButton;
    int _closeListener = 0;
};

}  // namespace mivo
