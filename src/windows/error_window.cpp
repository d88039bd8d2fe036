/*
 * Hands the stored strings to the named parts of the layout when the window is initialised. The
 * button's handler looks up the callback at tap time, and with an empty one it just closes.
 */
#include "windows/error_window.h"

namespace game {

ErrorWindow::ErrorWindow(std::string title, std::string description, std::string continueText, Callback onContinue)
    : _title(std::move(title)),
      _description(std::move(description)),
      _continueText(std::move(continueText)),
      _onContinue(std::move(onContinue)) {}

bool ErrorWindow::initWindow() {
    setText("txt_title", _title);
    setText("txt_description", _description);
    addButton("btn_continue", _continueText, [this] {
        if (_onContinue) _onContinue();
        onClose();
    });
    swallowTouches();
    return true;
}

}  // namespace game
