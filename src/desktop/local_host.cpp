#include "desktop/local_host.h"

#include "kavrel/log.h"
#include "runtime/files.h"

namespace game {

LocalHost::LocalHost(const Folders& folders, SignInEntryPoints signIn, Scripts scripts)
    : _replies(std::move(scripts)),
      _log(folders.state + "events.log"),
      _activity(folders, std::move(signIn), _replies, _log),
      _store(folders.data + "purchases.txt", _replies),
      _facebook(_replies, _log),
      _video(_replies),
      _analytics(_log),
      _host({.java = &_activity,
             .purchases = &_store,
             .facebook = &_facebook,
             .analytics = &_analytics,
             .video = &_video}) {
    for (const std::string& folder : {folders.data, folders.state}) {
        if (!runtime::makeDirectories(folder)) KAVREL_ERROR("Could not make the folder %s", folder.c_str());
    }
    runtime::setWritableDirectory(folders.data);
    // Comes last because it may write a new user id into the data folder, which has to exist by
    // then, and may report the sign-in.
    _activity.start();
}

}  // namespace game
