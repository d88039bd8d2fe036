// OpenAL hands data to its mixer through atomics, SDL shares its pixel formats under a spin lock, and the GL driver
// counts references to its fences. The thread sanitizer can see none of that in libraries that were built without it.
// GLX and Xlib take each other's locks in both orders, on one thread.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libopenal.so\n"
           "called_from_lib:libSDL2-2.0.so\n"
           "race:_dri.so\n"
           "deadlock:libGLX\n"
           "deadlock:libX11\n";
}

// SDL opens D-Bus for a window on a real display and, as D-Bus advises, never shuts it down.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
