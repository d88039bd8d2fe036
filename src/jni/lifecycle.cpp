// The start-up hook, and the five native methods with which a Java host takes the game through its one life. The thread
// that calls startGame becomes the main one. The other four belong to it, and none may be called from inside a call
// that the game makes; a host that breaks either rule gets an IllegalStateException.
#include <atomic>
#include <memory>

#include "engine/app/main_loop.h"
#include "engine/director.h"
#include "host/host.h"
#include "jni/export.h"
#include "jni/java_values.h"
#include "jni/jvm_bridge.h"
#include "jni/visit.h"
#include "runtime/files.h"
#include "runtime/main_thread.h"
#include "runtime/platform_log.h"
#include "scenes/app_delegate.h"
#include "scenes/essential_assets.h"

namespace game::jni {
namespace {

constexpr engine::PixelSize kSizeWithoutWindow{640, 960};

/// The game together with its way to the Java side. The kit's plug-ins are absent.
class JavaApp : public AppDelegate {
public:
    explicit JavaApp(JavaVM& machine) : _bridge(machine), _host({.java = &_bridge}) {}
    ~JavaApp() override { Visit::close(); }

    bool isCallingJava() const { return _bridge.isCalling(); }

private:
    JvmBridge _bridge;
    Host _host;
};

// Plain pointers, so that a process that exits in mid-game does not end it on whichever thread exits.
JavaApp* app = nullptr;  ///< Made by the hook; the loop's from the start on.
engine::MainLoop* loop = nullptr;
std::atomic<bool> hasStarted = false;

void refuse(JNIEnv& env, const char* reason) {
    if (jclass kind = env.FindClass("java/lang/IllegalStateException")) env.ThrowNew(kind, reason);
}

/// True if the loop can take a call now. After the end it has nothing left to do, which is no mistake of the host's.
bool mayDrive(JNIEnv& env) {
    if (!runtime::isMainThread()) {
        refuse(env, "Only the thread that started the game may drive it");
        return false;
    }
    if (loop->hasEnded()) return false;
    if (!app->isCallingJava()) return true;
    refuse(env, "The game cannot be driven from inside one of its own calls");
    return false;
}

bool launch(bool withWindow) {
    if (const auto missing = findMissingAsset()) {
        runtime::logError("The game's assets are missing: there is no %s", missing->c_str());
        loop->end();
        return false;
    }
    if (!withWindow) engine::Director::getInstance().setView(std::make_unique<engine::View>(kSizeWithoutWindow));
    return loop->start();
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    runtime::platformLog("[DBG] main: the game's library is loaded");
    // The thread that loads the library need not be the one that runs the game.
    runtime::resignMainThread();
    app = new JavaApp(*machine);
    return JNI_VERSION_1_6;
}

/// The writable folder must exist. Without a window the game runs unseen. False, after a logged line, if it cannot
/// start.
VOSKARIN_ACTIVITY_METHOD(jboolean, startGame)
(JNIEnv* env, jclass, jstring assetFolder, jstring writableFolder, jboolean withWindow) {
    if (hasStarted.exchange(true)) {
        refuse(*env, "The game starts only once in a process");
        return false;
    }
    loop = new engine::MainLoop(std::unique_ptr<JavaApp>(app));
    runtime::setAssetRoot(fromJavaString(*env, assetFolder));
    runtime::setWritableDirectory(fromJavaString(*env, writableFolder));
    return !env->ExceptionCheck() && launch(withWindow);
}

/// Makes one frame, which also does what the other threads have asked for. False once the game has ended.
VOSKARIN_ACTIVITY_METHOD(jboolean, stepGame)(JNIEnv* env, jclass, jfloat seconds) {
    return mayDrive(*env) && loop->step(seconds);
}

/// Saves. No frames are made until resumeGame, so meanwhile only this thread gets bytes from getStateData.
VOSKARIN_ACTIVITY_METHOD(void, pauseGame)(JNIEnv* env, jclass) {
    if (mayDrive(*env)) loop->pause();
}

VOSKARIN_ACTIVITY_METHOD(void, resumeGame)(JNIEnv* env, jclass) {
    if (mayDrive(*env)) loop->resume();
}

/// Saves, and releases everything.
VOSKARIN_ACTIVITY_METHOD(void, endGame)(JNIEnv* env, jclass) {
    if (mayDrive(*env)) loop->end();
}

}  // namespace game::jni
