// Any text as the remote document: the fetch completes, and whatever is installed can be read.
#include <cstdlib>

#include "runtime/main_thread.h"
#include "runtime/platform_log.h"
#include "runtime/singleton.h"
#include "services/firebase_helper.h"
#include "services/native_entry_points.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace game;
    runtime::setLogSink([](std::string_view) {});

    bool completed = false;
    // The callback refers to a local flag, which the tasks run below must set before the check.
    FirebaseHelper::fetchRemoteConfigValues([&] { completed = true; });
    native::setJsonConfig(std::string(reinterpret_cast<const char*>(data), size));
    // The completion may wait in the main thread's queue, so the queue is emptied before the flag
    // is looked at.
    runtime::runMainThreadTasks();
    if (!completed) std::abort();

    FirebaseHelper::getVideoTimeoutLimit();
    for (const ConfFirebaseEvent& event : FirebaseHelper::getEvents()) {
        // The type comes from a document that can hold any number, yet it must lie within the
        // enumeration.
        if (event.type_ev < EnumTypeFirebaseEvent::None || event.type_ev > EnumTypeFirebaseEvent::Unused5) std::abort();
    }
    // Clears the singletons, so that no input sees what an earlier one installed.
    runtime::resetAll();
    return 0;
}
