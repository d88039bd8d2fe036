#include "desktop/desktop_app.h"

#include <malloc.h>

#include "scenes/loading/sign_in.h"

namespace game {
namespace {

/// Left alone, the C library learns from the first freed picture to keep blocks of that size for later, and the
/// buffers in which pictures and music were decoded would stay with the game for good.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int kLargeBlockBytes = 512 << 10;
    // What a frame takes and frees is not handed back and forth: a software renderer sorts a full screen's triangles
    // into some megabytes of small blocks every frame, and each page given back costs a fault when it is taken again.
    constexpr int kSpareHeapBytes = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kSpareHeapBytes);
#endif
}

}  // namespace

DesktopApp::DesktopApp(const Folders& folders, LoadScene::SceneMaker firstScene, Scripts scripts)
    : AppDelegate(std::move(firstScene)),
      _host(folders, {native::onGoogleLogin, native::onPrepareStateEnded, native::onAmazonSyncEndedEnded},
            std::move(scripts)) {
    returnLargeBlocksToTheSystem();
}

}  // namespace game
