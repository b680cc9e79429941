// Keeps its object, with all that is below it, through every scene load.
#pragma once

#include <string>

#include "core/components/mono_base.h"

namespace mivo {

class UI_DontDestroyObject : public MonoBase {
public:
    void Describe(Fields& fields) override { fields.Value("objectName", _objectName); }

    /// When another active object bears this name, it is the one kept from an earlier scene, and this one goes.
    std::string _objectName;

protected:
    void OnCreate() override;
};

}  // namespace mivo
