// The game together with the desktop's stand-ins for the outside world, which live exactly as long as it does.
#pragma once

#include "desktop/local_host.h"
#include "scenes/app_delegate.h"
#include "scenes/loading/sign_in.h"

namespace game {

class DesktopApp : public AppDelegate {
public:
    explicit DesktopApp(const Folders& folders, LoadScene::SceneMaker firstScene = nullptr, Scripts scripts = {})
        : AppDelegate(std::move(firstScene)),
          _host(folders, {native::onGoogleLogin, native::onPrepareStateEnded, native::onAmazonSyncEndedEnded},
                std::move(scripts)) {}

    LocalHost& getHost() { return _host; }

private:
    LocalHost _host;
};

}  // namespace game
