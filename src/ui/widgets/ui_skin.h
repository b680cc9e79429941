// Swaps a screen's background, top and bottom pictures when the player's stage skin changes.
#pragma once

#include <vector>

#include "core/messages/messages.h"
#include "ui/screens/ui_mono_base.h"

namespace mivo {

class Image;

class UI_Skin : public UIMonoBase {
public:
    enum class E_Skin_Type { Background, Top, Bottom, Count };

    void Describe(Fields& fields) override;

protected:
    void _Inner_MessageBind() override;
    void _Inner_MessageUnBind() override;

private:
    void _UpdateSkin(const MessageSendInfo_Basic& message);
    void Show(E_Skin_Type type, const std::string& spriteName);

    /// By E_Skin_Type. It may be short.
    std::vector<Ref<Image>> _listSkin;
};

}  // namespace mivo
