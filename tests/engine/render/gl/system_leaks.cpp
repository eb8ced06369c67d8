// Under the leak sanitizer: the system's graphics stack (Mesa's driver with its LLVM and
// ICU, D-Bus reached through SDL, the dynamic loader) keeps allocations for the life of
// the process. They are not ours to free, so the sanitizer is told to skip them; leaks
// in our own code are still reported. LeakSanitizer asks for this function by name.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libicuuc.so\n"
           "leak:libdbus-1.so\n"
           "leak:libLLVM\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libGLX_mesa.so\n"
           "leak:libSDL2\n"
           "leak:_dl_open\n"
           "leak:_dl_init\n";
}
