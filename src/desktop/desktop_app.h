// The game together with the desktop's stand-ins for the outside world, which live exactly as long as it does.
#pragma once

#include "desktop/local_host.h"
#include "scenes/app_delegate.h"

namespace game {

class DesktopApp : public AppDelegate {
public:
    explicit DesktopApp(const Folders& folders, LoadScene::SceneMaker firstScene = nullptr, Scripts scripts = {});

    LocalHost& getHost() { return _host; }

private:
    LocalHost _host;
};

}  // namespace game
