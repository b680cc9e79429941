/*
 * Awaits the given routine on a temporary object named "Update", then calls the callback, and
 * destroys the object only after that.
 */
#include "core/util/update_co.h"

namespace mivo {

MIVO_COMPONENT(UpdateCO);

RoutineHandle UpdateCO::Corutine_AutoDestroy(Routine corutine, Callback completeCallBack) {
    auto& runner = SceneObject::Create("Update").AddComponent<UpdateCO>();
    return runner.StartRoutine(runner.LetStart(std::move(corutine), std::move(completeCallBack)));
}

Routine UpdateCO::LetStart(Routine co, Callback callBack) {
    co_await std::move(co);
    if (callBack) callBack();
    Object().Destroy();
}

}  // namespace mivo
