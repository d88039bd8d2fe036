// OpenAL hands data to its mixer through atomics, and SDL shares its pixel formats under a spin lock. The thread
// sanitizer can see neither in libraries that were built without it.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libopenal.so\n"
           "called_from_lib:libSDL2-2.0.so\n";
}

// SDL opens D-Bus for a window on a real display and, as D-Bus advises, never shuts it down.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
