#include "core/net/native_plugin.h"

#include <dlfcn.h>

namespace mivo::NativePlugin {

Library LoadLibrary(const std::string& lpFileName) {
    return lpFileName.empty() ? nullptr : dlopen(lpFileName.c_str(), RTLD_NOW | RTLD_LOCAL);
}

bool FreeLibrary(Library hModule) {
    return hModule && dlclose(hModule) == 0;
}

void* GetProcAddress(Library hModule, const std::string& procedureName) {
    // To the loader a null handle means the whole program.
    return hModule ? dlsym(hModule, procedureName.c_str()) : nullptr;
}

}  // namespace mivo::NativePlugin
