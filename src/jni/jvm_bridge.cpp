/*
 * Calls static Java methods by name and hands their answers back as C++ values. A call fetches the
 * thread's JNI environment, looks up the class and method inside a local frame, converts the
 * arguments, and picks the JNI function by the return type in the signature. The steps in between
 * leave a Java exception pending, and lookUpAndInvoke takes it at the end, so a failure reaches
 * the caller as an empty value.
 */
#include "jni/jvm_bridge.h"

#include <cstring>

#include "jni/java_values.h"
#include "kavrel/log.h"

namespace game::jni {
namespace {

// Each overload fills the jvalue member for its C++ type, so the types of the arguments must match
// the signature. The references made for texts and lists belong to the frame of lookUpAndInvoke.
struct ToJavaArgument {
    JNIEnv& env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int32_t number) const { return {.i = number}; }
    jvalue operator()(int64_t number) const { return {.j = number}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }
    jvalue operator()(const std::vector<std::string>& texts) const { return {.l = toJavaStrings(env, texts)}; }
};

/// Clears the pending exception and gives it; null if there is none.
jthrowable takeException(JNIEnv& env) {
    // The exception has to be fetched before it is cleared; the local reference to it stays usable
    // afterwards.
    jthrowable exception = env.ExceptionOccurred();
    env.ExceptionClear();
    return exception;
}

// The exception must already be cleared, because FindClass may not run with one pending.
bool saysThatSomethingIsMissing(JNIEnv& env, jthrowable exception) {
    for (const char* name : {"java/lang/NoClassDefFoundError", "java/lang/NoSuchMethodError"}) {
        jclass kind = env.FindClass(name);
        // If FindClass itself fails, its exception is dropped and this name is skipped.
        if (!takeException(env) && env.IsInstanceOf(exception, kind)) return true;
    }
    return false;
}

void logException(JNIEnv& env, jthrowable exception, const JavaMethod& method) {
    jmethodID toString = env.GetMethodID(env.GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const std::string text = fromJavaString(env, static_cast<jstring>(env.CallObjectMethod(exception, toString)));
    // Should toString throw as well, that exception is dropped here and the line is logged with an
    // empty text.
    env.ExceptionClear();
    KAVREL_ERROR("Java exception in %s.%s: %s", method.classPath, method.name, text.c_str());
}

JavaValue invoke(JNIEnv& env, jclass owner, jmethodID id, const char* signature, const JavaArguments& arguments) {
    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) values.push_back(std::visit(ToJavaArgument{env}, argument));
    // An argument that could not be converted stops the call; the exception stays pending for
    // lookUpAndInvoke.
    if (env.ExceptionCheck()) return {};

    const jvalue* given = values.data();
    // The character after the bracket is the return type: "(Ljava/lang/String;J)I" gives 'I', and
    // so an int32_t.
    switch (std::strchr(signature, ')')[1]) {
        case 'V': env.CallStaticVoidMethodA(owner, id, given); return {};
        case 'Z': return env.CallStaticBooleanMethodA(owner, id, given) != JNI_FALSE;
        case 'I': return int32_t{env.CallStaticIntMethodA(owner, id, given)};
        case 'J': return int64_t{env.CallStaticLongMethodA(owner, id, given)};
        case '[': return fromJavaStrings(env, static_cast<jobjectArray>(env.CallStaticObjectMethodA(owner, id, given)));
        // Whatever has no case above is read as a String, and '[' as a String[], so a method with
        // another return type needs its own case.
        default: return fromJavaString(env, static_cast<jstring>(env.CallStaticObjectMethodA(owner, id, given)));
    }
}

JavaValue lookUpAndInvoke(JNIEnv& env, const JavaMethod& method, const JavaArguments& arguments) {
    const LocalFrame frame(env);

    // The look-up also runs the class's static initialiser, which may throw.
    jclass owner = env.FindClass(method.classPath);
    jmethodID id = owner ? env.GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    JavaValue answer = id ? invoke(env, owner, id, method.signature, arguments) : JavaValue();

    jthrowable exception = takeException(env);
    if (!exception) return answer;
    // Only a failed look-up may pass without a log line. Once the method was found, even a
    // NoSuchMethodError comes from the Java code that ran, and is logged.
    if (id || !saysThatSomethingIsMissing(env, exception)) logException(env, exception, method);
    return {};
}

}  // namespace

JavaValue JvmBridge::call(const JavaMethod& method, const JavaArguments& arguments) {
    JNIEnv* env = nullptr;
    KAVREL_CHECK_RET(_machine.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6));
    // A count, not a flag, so that when calls nest, isCalling stays true until the outermost one
    // returns.
    ++_openCalls;
    JavaValue answer = lookUpAndInvoke(*env, method, arguments);
    --_openCalls;
    return answer;
}

}  // namespace game::jni
