// Keeps what the system's drivers hold on to out of the leak checker's reports.
#ifdef __SANITIZE_ADDRESS__

/// A graphics driver that is unloaded takes with it the only pointers to its tables, which then look leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libdbus-1.so\n";
}

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
