// What the operating system tells about the machine.
#pragma once

#include "engine/device/device.h"

namespace mivo {

/// Fills in the model, the system, the memory, the language and the country.
void ReadMachineFacts(DeviceFacts& facts);

/// Whether any interface but loopback is up and has an address.
bool IsOnANetwork();

}  // namespace mivo
