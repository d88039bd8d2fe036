/*
 * Converts bytes, texts and lists of texts between JNI references and C++ values. Lists are
 * converted one text at a time, and a text travels as a byte array that Java's String class
 * encodes or decodes as UTF-8. The text and list functions work inside a LocalFrame, so their
 * temporary references go away and only a result passed to keep survives. Failure is signalled by
 * Java's pending exception, which is tested before the JNI calls that must not run while one is
 * pending.
 */
#include "jni/java_values.h"

#include <utility>

namespace game::jni {
namespace {

/// No frame holds more references than this at once.
constexpr jint kFrameCapacity = 16;

/// Java's String class, and the encoding that it is asked to convert from and to.
struct Utf8Codec {
    // The class is set first because it is declared first; the encoding is then made only if the
    // class was found.
    explicit Utf8Codec(JNIEnv& env)
        : stringClass(env.ExceptionCheck() ? nullptr : env.FindClass("java/lang/String")),
          encoding(stringClass ? env.NewStringUTF("UTF-8") : nullptr) {}

    // A non-null encoding implies a non-null class, so this one test covers both.
    explicit operator bool() const { return encoding; }

    // Both are local references, so a codec must be made after the frame that is to release them
    // and not outlive it.
    jclass stringClass;
    jstring encoding;
};

}  // namespace

// If the push fails, Java's OutOfMemoryError is pending and the frame counts as closed, so nothing
// is popped later.
LocalFrame::LocalFrame(JNIEnv& env) : _env(env), _isOpen(env.PushLocalFrame(kFrameCapacity) == JNI_OK) {}

LocalFrame::~LocalFrame() {
    end(nullptr);
}

// The exchange lets the frame be popped once only: after keep, the destructor finds it closed.
// Popping turns the kept reference into one that is valid in the surrounding frame.
jobject LocalFrame::end(jobject kept) {
    return std::exchange(_isOpen, false) ? _env.PopLocalFrame(kept) : kept;
}

std::string fromJavaBytes(JNIEnv& env, jbyteArray bytes) {
    if (env.ExceptionCheck() || !bytes) return {};
    const jsize size = env.GetArrayLength(bytes);
    std::string copy(static_cast<size_t>(size), '\0');
    env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(copy.data()));
    return env.ExceptionCheck() ? std::string() : copy;
}

jbyteArray toJavaBytes(JNIEnv& env, std::string_view bytes) {
    const auto size = static_cast<jsize>(bytes.size());
    jbyteArray copy = env.ExceptionCheck() ? nullptr : env.NewByteArray(size);
    if (copy) env.SetByteArrayRegion(copy, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    return env.ExceptionCheck() ? nullptr : copy;
}

std::string fromJavaString(JNIEnv& env, jstring text) {
    const LocalFrame frame(env);
    const Utf8Codec codec(env);
    if (!codec || !text) return {};
    jmethodID getBytes = env.GetMethodID(codec.stringClass, "getBytes", "(Ljava/lang/String;)[B");
    // If getBytes throws, the call gives null and fromJavaBytes returns an empty text.
    return fromJavaBytes(env, static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, codec.encoding)));
}

jstring toJavaString(JNIEnv& env, std::string_view text) {
    LocalFrame frame(env);
    jbyteArray bytes = toJavaBytes(env, text);
    const Utf8Codec codec(env);
    // This also catches a failure of toJavaBytes, since the codec stays empty while an exception
    // is pending.
    if (!codec) return nullptr;
    jmethodID constructor = env.GetMethodID(codec.stringClass, "<init>", "([BLjava/lang/String;)V");
    return frame.keep<jstring>(env.NewObject(codec.stringClass, constructor, bytes, codec.encoding));
}

std::vector<std::string> fromJavaStrings(JNIEnv& env, jobjectArray texts) {
    std::vector<std::string> list;
    const jsize count = env.ExceptionCheck() || !texts ? 0 : env.GetArrayLength(texts);
    for (jsize i = 0; i < count; ++i) {
        // A frame for each element keeps a long list from piling up local references.
        const LocalFrame frame(env);
        list.push_back(fromJavaString(env, static_cast<jstring>(env.GetObjectArrayElement(texts, i))));
        if (env.ExceptionCheck()) return {};
    }
    return list;
}

jobjectArray toJavaStrings(JNIEnv& env, const std::vector<std::string>& texts) {
    LocalFrame frame(env);
    const Utf8Codec codec(env);
    const auto count = static_cast<jsize>(texts.size());
    jobjectArray list = codec ? env.NewObjectArray(count, codec.stringClass, nullptr) : nullptr;
    for (jsize i = 0; i < count; ++i) {
        jstring text = toJavaString(env, texts[static_cast<size_t>(i)]);
        // This also covers a list that could not be made: an exception is then pending,
        // toJavaString gives null, and the null list is never written to.
        if (!text) return nullptr;
        env.SetObjectArrayElement(list, i, text);
        // The array now holds the text itself, so the local reference can go before the next one
        // is made.
        env.DeleteLocalRef(text);
    }
    return frame.keep<jobjectArray>(list);
}

}  // namespace game::jni
