// Where the gray look comes from.
#pragma once

#include "engine/render/material.h"

namespace mivo {

struct msShaderSerializable {
    /// The renderer has no programs of its own: gray is a material's value, and this is the material that has it.
    static AssetPtr<Material> Grayscale_shader() { return LoadBuiltIn<Material>("Material/GrayScale"); }
};

}  // namespace mivo
