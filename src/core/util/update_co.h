// Runs a routine that belongs to no component, on an object made for it.
#pragma once

#include "core/util/callback.h"
#include "engine/scene/component.h"

namespace mivo {

class UpdateCO : public Component {
public:
    /// A scene load ends the routine, and the callback then never runs.
    static RoutineHandle Corutine_AutoDestroy(Routine corutine, Callback completeCallBack = {});

private:
    Routine LetStart(Routine co, Callback callBack);
};

}  // namespace mivo
