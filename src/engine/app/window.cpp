/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's events into touches, keys and
 * view requests. Video starts SDL first, then open() creates the window, the context and the
 * renderer, each needing the one before. Afterwards pollEvents() drains SDL's queue: mouse and key
 * events go straight to Input, while window events may come back to the caller as a request. Mouse
 * positions pass through locate(), which takes them from desktop units to pixels and on to scene
 * points.
 */
#include "engine/app/window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/director.h"
#include "engine/input/input.h"
#include "runtime/platform_log.h"

// The GL driver keeps memory in its globals, which the leak checker would report once SDL has unloaded the driver.
#ifdef __has_feature
#if __has_feature(address_sanitizer)
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    // Stands in for the C library's function in the whole program, so no library is unloaded in
    // such a build.
    return 0;
}
#endif
#endif

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr PixelSize kSmallestWindow{160, 240};
constexpr PixelSize kWindowForUnknownScreen{640, 960};
constexpr float kShareOfScreenHeight = 0.9f;
constexpr float kWindowShape = 1.6f;  ///< Height over width.

/// Keeps SDL's video up for as long as it lives.
class Video {
public:
    // The hints come first because SDL reads the driver and signal settings while it starts.
    // Without the signal hint SDL would catch SIGINT and SIGTERM itself. Click-through lets the
    // click that focuses the window also count as a press.
    Video() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        const bool driverIsNamed = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        // SDL_GetHint also sees the environment variable, so a driver chosen by the user is kept.
        if (!driverIsNamed) SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers());
        _started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // Otherwise a later Video would take this list for a choice made by somebody else.
        if (!driverIsNamed) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() {
        // SDL counts the starts of a subsystem, so only a successful one may be paired with a
        // quit.
        if (_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool hasDisplay() const { return _started; }

private:
    /// Left alone, SDL would fall back on a driver that shows nothing. Wayland complains aloud without its folder.
    static const char* visibleDrivers() { return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm"; }

    bool _started = false;
};

PixelSize sizeThatFitsTheScreen() {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kWindowForUnknownScreen;
    // The smaller limit wins. A usable area of 1600 by 1000 allows a height of 900 by its own
    // height and 2560 by its width, so the window is 562 by 900.
    const float height = std::min(screen.h * kShareOfScreenHeight, screen.w * kWindowShape);
    return {static_cast<int>(height / kWindowShape), static_cast<int>(height)};
}

// Must run before the window is created, since SDL chooses the window's pixel format from these
// attributes.
void requestContext(const GlAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

void handleKey(const SDL_KeyboardEvent& event) {
    // Repeats are dropped, so a key that is held down gives one press and one release.
    if (event.repeat || (event.keysym.sym != SDLK_ESCAPE && event.keysym.sym != SDLK_BACKSPACE)) return;
    const Key key = event.keysym.sym == SDLK_ESCAPE ? Key::Back : Key::Backspace;
    if (event.state == SDL_PRESSED) {
        Input::getInstance().keyPressed(key);
    } else {
        Input::getInstance().keyReleased(key);
    }
}

ViewRequest handleWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return ViewRequest::Hide;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimized window can come back maximized, so this counts as showing it too.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return ViewRequest::Show;
        case SDL_WINDOWEVENT_CLOSE: return ViewRequest::Close;
        // The button may be released over another window, so the touch is cancelled now rather
        // than left hanging. The game itself runs on.
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::getInstance().cancelTouches(); return ViewRequest::None;
        default: return ViewRequest::None;
    }
}

class Window : public View {
public:
    Window() : View({}) {}

    bool open(const WindowOptions& options, const GlAttributes& attributes) {
        if (!_video.hasDisplay()) {
            runtime::logError("There is no display to open a window on; start the game from a graphical session");
            return false;
        }
        requestContext(attributes);
        const PixelSize size = options.size ? *options.size : sizeThatFitsTheScreen();
        _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.width, size.height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
        // Without a window no context is tried, so this one test covers both failures.
        if (!_context) {
            runtime::logError("Cannot open a window with OpenGL ES 2: %s", SDL_GetError());
            return false;
        }
        // A window requested smaller than the usual minimum keeps its own size as the limit: 100
        // by 300 gives a minimum of 100 by 240.
        SDL_SetWindowMinimumSize(_window.get(), std::min(size.width, kSmallestWindow.width),
                                 std::min(size.height, kSmallestWindow.height));
        // Makes present() wait for the screen's refresh where the driver allows it. This needs a
        // current context, which SDL_GL_CreateContext has just provided.
        SDL_GL_SetSwapInterval(1);
        // On desktops SDL starts with text input on, which lets an input method take key presses.
        SDL_StopTextInput();
        if (!options.iconPath.empty()) setIcon(options.iconPath);
        // Comes last, with the context current. Since createWindow() hands out only windows that
        // opened, getRenderer() can dereference without a test.
        _renderer.emplace();
        return true;
    }

    PixelSize getPixelSize() const override {
        PixelSize size;
        // Asked anew each time, because the window can be resized. On a dense screen this is more
        // than the size in desktop units.
        SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
        return size;
    }

    Renderer* getRenderer() override { return &*_renderer; }
    void present() override { SDL_GL_SwapWindow(_window.get()); }

    ViewRequest pollEvents() override {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // Events behind the request stay in SDL's queue, so the caller can act on it before
            // they are handled.
            if (const ViewRequest request = handle(event); request != ViewRequest::None) return request;
        }
        return ViewRequest::None;
    }

    void waitForEvent(std::chrono::milliseconds limit) override {
        // With a null event SDL leaves what arrived in the queue, where pollEvents() finds it.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
    }

private:
    void setIcon(const std::string& path) {
        std::optional<Image> icon = Image::load(path);
        if (!icon) return;
        constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
        // The surface borrows the image's pixels instead of owning them, so icon must outlive it.
        // SDL_SetWindowIcon makes its own copy, after which both can go.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(icon->data(), icon->width(), icon->height(), SDL_BITSPERPIXEL(kFormat),
                                               icon->width() * SDL_BYTESPERPIXEL(kFormat), kFormat);
        SDL_SetWindowIcon(_window.get(), surface);
        SDL_FreeSurface(surface);
    }

    ViewRequest handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return ViewRequest::Close;
            case SDL_WINDOWEVENT: return handleWindowChange(event.window);
            case SDL_KEYDOWN:
            case SDL_KEYUP: handleKey(event.key); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
            case SDL_MOUSEMOTION:
                // Sent with no button down as well; Input ignores moves of a finger that has no
                // gesture.
                Input::getInstance().touchMoved(kMouseFinger, locate(event.motion.x, event.motion.y));
                break;
            default: break;
        }
        return ViewRequest::None;
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 location = locate(event.x, event.y);
        const bool onScene = Rect{{}, Director::getInstance().getVisibleSize()}.contains(location);
        // A release counts wherever it happens, so a drag that ends on the bars still ends. A
        // press there starts nothing.
        if (event.state == SDL_RELEASED) {
            Input::getInstance().touchEnded(kMouseFinger, location);
        } else if (onScene) {
            Input::getInstance().touchBegan(kMouseFinger, location);
        }
    }

    /// The mouse is reported in the desktop's units, which on a dense screen are more than a pixel.
    Vec2 locate(int x, int y) const {
        int width = 0;
        SDL_GetWindowSize(_window.get(), &width, nullptr);
        // A window 640 units wide with 1280 pixels has density 2, so the mouse at (100, 50) is
        // over pixel (200, 100).
        const float density = static_cast<float>(getPixelSize().width) / std::max(width, 1);
        const Vec2 pixel = Vec2{static_cast<float>(x), static_cast<float>(y)} * density;
        return toScene(pixel, Director::getInstance().getVisibleSize());
    }

    // Members are destroyed from the last to the first: the renderer while its context exists,
    // then the context, the window, and SDL's video at the end. Keep this order.
    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
    std::optional<Renderer> _renderer;
};

}  // namespace

std::unique_ptr<View> createWindow(const WindowOptions& options, const GlAttributes& attributes) {
    auto window = std::make_unique<Window>();
    if (!window->open(options, attributes)) return nullptr;
    return window;
}

}  // namespace engine
