// The small vocabularies of popups and message boxes.
#pragma once

#include <functional>

#include "base/enum_names.h"
#include "core/messages/ui_type.h"
#include "ui/screens/canvas_sort_order.h"

namespace mivo {

MIVO_ENUM(E_PopupDepth, Depth1, Depth2, Depth3, Depth4, Count);
/// A Queue popup waits until those asked for before it have closed.
MIVO_ENUM(E_PopupType, None, Queue);
/// The moments of the home page's arrival at which a reserved popup opens.
MIVO_ENUM(E_Hometab_PopupOrder, CumulativeLogin, RemainTimeEvent, VirorTutorial, Count);

/// Which buttons a message box has.
MIVO_ENUM(E_MessageBoxType, NONE, OK, CANCEL, OKCANCEL, WAIT);
MIVO_ENUM(E_MessageBox_ConfirmType, OK, CANCEL);
using ConfirmCallback = std::function<void(E_MessageBox_ConfirmType)>;

}  // namespace mivo
