// What the tutorial overlay is opened with.
#pragma once

#include <string>

#include "core/messages/ui_type.h"
#include "core/util/callback.h"

namespace mivo {

struct TutorialInfo {
    float BackgroundAlpha = 0;
    /// The screen that holds the object to point at.
    E_UIType ParentUI = E_UIType::Count;
    std::string ClickObjectName;
    std::string TextKey;
    std::string TextPosition;
    /// A touch anywhere goes on.
    bool InputAll = false;
    Callback cb;
};

}  // namespace mivo
