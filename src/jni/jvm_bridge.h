// The Java bridge over a real virtual machine.
#pragma once

#include <jni.h>

#include "host/java_bridge.h"

namespace game::jni {

/// Looks the class and the method up for every call. The game only ever runs inside a native method, so the calling
/// thread is attached, and classes are found through the app's own class loader.
class JvmBridge : public JavaBridge {
public:
    explicit JvmBridge(JavaVM& machine) : _machine(machine) {}

    /// A method that throws is logged and gives nothing. No exception and no local reference is left behind.
    JavaValue call(const JavaMethod& method, const JavaArguments& arguments) override;
    /// True while a call has not returned, that is, while Java code runs on top of the game's.
    bool isCalling() const { return _openCalls > 0; }

private:
    JavaVM& _machine;
    int _openCalls = 0;
};

}  // namespace game::jni
