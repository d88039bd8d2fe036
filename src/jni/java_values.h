// Texts, bytes and lists on their way between Java and the game. Null reads as empty. A conversion that fails leaves
// Java's exception pending and gives null or an empty value, as does every conversion while one is pending.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

namespace game::jni {

/// Releases, when it ends, every local reference that was made while it lived.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame();

    /// Ends the frame early, and carries one reference over to the frame around it.
    template <class Reference>
    Reference keep(jobject reference) {
        return static_cast<Reference>(end(reference));
    }

private:
    jobject end(jobject kept);

    JNIEnv& _env;
    bool _isOpen;
};

std::string fromJavaBytes(JNIEnv& env, jbyteArray bytes);
jbyteArray toJavaBytes(JNIEnv& env, std::string_view bytes);

/// The game's side is real UTF-8. JNI's own "UTF" functions would write zero and the higher planes differently.
std::string fromJavaString(JNIEnv& env, jstring text);
jstring toJavaString(JNIEnv& env, std::string_view text);

std::vector<std::string> fromJavaStrings(JNIEnv& env, jobjectArray texts);
jobjectArray toJavaStrings(JNIEnv& env, const std::vector<std::string>& texts);

}  // namespace game::jni
