// The native methods through which the Java side answers the game. Each converts its arguments and passes them to the
// entry point of the same name. Any thread may call; once the game has ended, they do nothing and give empty answers.
#include "jni/export.h"
#include "jni/java_values.h"
#include "jni/visit.h"
#include "meta/native_entry_points.h"
#include "scenes/loading/sign_in.h"

namespace game::jni {
namespace {

/// Calls an entry point, unless the game has closed or an argument could not be converted.
template <class Result, class... Parameters, class... Arguments>
Result enter(JNIEnv* env, Result (*entryPoint)(Parameters...), Arguments&&... arguments) {
    const Visit visit;
    if (!visit || env->ExceptionCheck()) return Result();
    return entryPoint(std::forward<Arguments>(arguments)...);
}

}  // namespace

// The save game.

VOSKARIN_ACTIVITY_METHOD(jbyteArray, getStateData)(JNIEnv* env, jclass) {
    return toJavaBytes(*env, enter(env, native::getStateData));
}

VOSKARIN_ACTIVITY_METHOD(void, setStateData)(JNIEnv* env, jclass, jbyteArray bytes) {
    enter(env, native::setStateData, fromJavaBytes(*env, bytes));
}

VOSKARIN_ACTIVITY_METHOD(jint, getStateWeight)(JNIEnv* env, jclass, jbyteArray bytes) {
    return enter(env, native::getStateWeight, fromJavaBytes(*env, bytes));
}

VOSKARIN_ACTIVITY_METHOD(jboolean, checkValidState)(JNIEnv* env, jclass, jstring path) {
    return enter(env, native::checkValidState, fromJavaString(*env, path));
}

VOSKARIN_ACTIVITY_METHOD(void, onStateLoaded)(JNIEnv* env, jclass, jint code, jstring text) {
    enter(env, native::onStateLoaded, code, fromJavaString(*env, text));
}

VOSKARIN_ACTIVITY_METHOD(void, initExternalPaths)(JNIEnv* env, jclass, jobjectArray directories) {
    enter(env, native::initExternalPaths, fromJavaStrings(*env, directories));
}

// The sign-in.

VOSKARIN_ACTIVITY_METHOD(void, onGoogleLogin)(JNIEnv* env, jclass) {
    enter(env, native::onGoogleLogin);
}

VOSKARIN_ACTIVITY_METHOD(void, onPrepareStateEnded)(JNIEnv* env, jclass) {
    enter(env, native::onPrepareStateEnded);
}

VOSKARIN_ACTIVITY_METHOD(void, onAmazonSyncEndedEnded)(JNIEnv* env, jclass) {
    enter(env, native::onAmazonSyncEndedEnded);
}

// Remote values and video.

VOSKARIN_ACTIVITY_METHOD(void, setJsonConfig)(JNIEnv* env, jclass, jstring json) {
    enter(env, native::setJsonConfig, fromJavaString(*env, json));
}

VOSKARIN_ACTIVITY_METHOD(void, setUserId)(JNIEnv* env, jclass, jstring id) {
    enter(env, native::setUserId, fromJavaString(*env, id));
}

VOSKARIN_ACTIVITY_METHOD(void, startUnityVideo)(JNIEnv* env, jclass) {
    enter(env, native::startUnityVideo);
}

VOSKARIN_ACTIVITY_METHOD(void, giveUnityReward)(JNIEnv* env, jclass) {
    enter(env, native::giveUnityReward);
}

// The billing class.

VOSKARIN_BILLING_METHOD(complete)(JNIEnv* env, jclass, jint code) {
    enter(env, native::complete, code);
}

VOSKARIN_BILLING_METHOD(onInventory)(JNIEnv* env, jclass, jint error) {
    enter(env, native::onInventory, error);
}

VOSKARIN_BILLING_METHOD(onPurchasesList)(JNIEnv* env, jclass, jint error, jobjectArray products) {
    enter(env, native::onPurchasesList, error, fromJavaStrings(*env, products));
}

// The install-referrer receiver.

extern "C" JNIEXPORT void JNICALL Java_kavrel_tracking_TrackingReceiver_onGetReferrel(JNIEnv* env, jclass,
                                                                                      jstring referrer) {
    enter(env, native::onGetReferrel, fromJavaString(*env, referrer));
}

}  // namespace game::jni
