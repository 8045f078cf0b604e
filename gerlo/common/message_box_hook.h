#pragma once
// How the control's shared helpers show a message to the user: by default a
// modal message box of the UI kit (headless, the modal driver answers it or it
// closes at once and is recorded, so nothing waits for an absent user). Tests
// and hosts may install their own handler.

#include <functional>
#include <string>

namespace tavlo::gerlo {

using MessageBoxHandler = std::function<void(const std::string& text)>;

// An empty handler restores the default.
void set_message_box_handler(MessageBoxHandler handler);

// Shows `text` (UTF-8) through the current handler.
void show_message_box(const std::string& text);

} // namespace tavlo::gerlo
