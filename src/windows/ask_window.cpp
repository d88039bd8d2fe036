/*
 * Fills in the dialog's texts and sends both buttons through answer(), which closes the window and
 * then runs the callback of the one pressed.
 */
#include "windows/ask_window.h"

namespace game {

// The texts are kept in members because they are not put into the window until initWindow().
AskWindow::AskWindow(std::string title, std::string description, std::string okText, std::string cancelText,
                     Callback onOk, Callback onCancel)
    : _title(std::move(title)),
      _description(std::move(description)),
      _okText(std::move(okText)),
      _cancelText(std::move(cancelText)),
      _onOk(std::move(onOk)),
      _onCancel(std::move(onCancel)) {}

bool AskWindow::initWindow() {
    setText("txt_title", _title);
    setText("txt_description", _description);
    setText("btn_ok/btn_text", _okText);
    setText("btn_cancel/btn_text", _cancelText);
    addButton("btn_ok", "", [this] { answer(_onOk); });
    addButton("btn_cancel", "", [this] { answer(_onCancel); });
    return true;
}

void AskWindow::answer(const Callback& callback) {
    onClose();
    // With an empty callback the button just closes the dialog.
    if (callback) callback();
}

}  // namespace game
