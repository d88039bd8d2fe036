/*
 * Answers the calls that the game would make to Java. A call is split by its signature: one that
 * returns a value is answered at once from fields or the system, and one that returns nothing is
 * performed, with any reply going through the shared Replies object to a native entry point. The
 * cloud and the remote values are plain files in the given folders. The start step hands over the
 * storage path and user id before it reports the login.
 */
#include "desktop/stand_ins/local_activity.h"

#include <sys/utsname.h>

#include <random>
#include <string_view>

#include "host/java_methods.h"
#include "kavrel/log.h"
#include "kavrel/text/fmt.h"
#include "meta/native_entry_points.h"
#include "runtime/files.h"

namespace game {
namespace {

// Only the names count: two methods that differ in signature alone are equal here.
bool operator==(const JavaMethod& a, const JavaMethod& b) {
    return std::string_view(a.name) == b.name;
}

std::string systemVersion() {
    utsname system{};
    ::uname(&system);
    return std::string(system.sysname) + " " + system.release;
}

void store(const std::string& path, std::string_view bytes) {
    if (runtime::writeFile(path, bytes) != runtime::WriteResult::Written) {
        KAVREL_ERROR("Could not write %s", path.c_str());
    }
}

}  // namespace

LocalActivity::LocalActivity(Folders folders, SignInEntryPoints signIn, Replies& replies, const EventLog& log)
    : _folders(std::move(folders)), _signIn(std::move(signIn)), _replies(replies), _log(log) {}

void LocalActivity::start() {
    native::initExternalPaths({_folders.data + "storage"});
    native::setUserId(keptUserId());
    reportSignInStep(_signIn.onGoogleLogin);
}

JavaValue LocalActivity::call(const JavaMethod& method, const JavaArguments& arguments) {
    // A JNI signature ends in its return type, and V is void: "(I)V" is performed, "()Z" is
    // queried.
    if (!std::string_view(method.signature).ends_with('V')) return query(method);
    perform(method, arguments);
    return {};
}

// An unknown method gets an empty value.
JavaValue LocalActivity::query(const JavaMethod& method) const {
    if (method == java::kIsConnected) return online;
    if (method == java::kIsUnityCached) return videoReady;
    if (method == java::kGetDeviceName) return std::string("Desktop");
    if (method == java::kGetOsVersion) return systemVersion();
    return {};
}

void LocalActivity::perform(const JavaMethod& method, const JavaArguments& arguments) {
    const auto text = [&](size_t index) { return std::get<std::string>(arguments.at(index)); };

    if (method == java::kSaveState) {
        saveToCloud();
    } else if (method == java::kLoadState) {
        answerWithFile(Request::CloudLoad, cloudPath(), &native::setStateData);
    } else if (method == java::kFetchRemoteConfig) {
        answerWithFile(Request::RemoteConfig, _folders.config + "remote.json", &native::setJsonConfig);
    } else if (method == java::kPrepareState) {
        reportSignInStep(_signIn.onPrepareStateEnded);
    } else if (method == java::kSyncAmazon) {
        reportSignInStep(_signIn.onAmazonSyncEndedEnded);
    } else if (method == java::kShowRewardedVideo) {
        _replies.playVideo(&native::startUnityVideo, &native::giveUnityReward);
    } else if (method == java::kLogFlurryEvent) {
        _log.append({"event", text(0), text(1), text(2)});
    } else if (method == java::kAddNotification) {
        // The second argument is logged ahead of the first, and the number comes last.
        _log.append({"notification", text(1), text(0), std::to_string(std::get<int64_t>(arguments.at(2)))});
    }
}

// A sign-in that does not succeed is not reported at all, so the game hears nothing rather than a
// failure.
void LocalActivity::reportSignInStep(const std::function<void()>& entryPoint) {
    if (entryPoint && _replies.succeeds(Request::SignIn)) _replies.send(Request::SignIn, entryPoint);
}

void LocalActivity::answerWithFile(Request request, const std::string& path,
                                   std::function<void(const std::string&)> entryPoint) {
    // The file is read when the request is made, not when the reply arrives, so a save during the
    // delay does not change the answer.
    const std::string bytes = _replies.succeeds(request) ? runtime::readFile(path).value_or("") : "";
    _replies.send(request, [entryPoint, bytes] { entryPoint(bytes); });
}

void LocalActivity::saveToCloud() const {
    const std::string bytes = native::getStateData();
    if (bytes.empty()) return;
    // A valid cloud file is kept only if it weighs more: 12 in the cloud stays against 10 here,
    // while 10 against 10 is overwritten. Validity is tested first, so an invalid file is never
    // weighed and is simply replaced.
    const bool cloudIsAhead =
        native::checkValidState(cloudPath()) &&
        native::getStateWeight(runtime::readFile(cloudPath()).value_or("")) > native::getStateWeight(bytes);
    if (!cloudIsAhead) store(cloudPath(), bytes);
}

std::string LocalActivity::keptUserId() const {
    const std::string path = _folders.data + "user_id";
    const std::string kept = runtime::readFile(path).value_or("");
    std::string id = kept.substr(0, kept.find('\n'));
    // A missing file and an empty first line both lead to a new id of 16 hexadecimal digits, two
    // padded 32-bit numbers. It is returned even if storing it fails, in which case the next run
    // makes another.
    if (id.empty()) {
        std::random_device random;
        id = fmt("%08x%08x", random(), random());
        store(path, id + "\n");
    }
    return id;
}

}  // namespace game
