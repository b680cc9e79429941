/*
 * Creation binds the messages first, then the fields, then runs _OnAwake; destruction unbinds
 * before it runs _OnDestroy.
 */
#include "ui/screens/ui_mono_base.h"

#include "ui/screens/ui_attr_util.h"

namespace mivo {

void UIMonoBase::OnCreate() {
    if (!Binder()) return;
    InitMessage();
    UIAttrUtil::Reflection_AutoSetComp(&Object(), this);
    _OnAwake();
}

void UIMonoBase::OnDestroy() {
    DisposeMessage();
    _OnDestroy();
}

}  // namespace mivo
