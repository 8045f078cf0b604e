#pragma once
// How the control's shared helpers show a message to the user before the
// user-interface kit is connected: through a process-wide handler, which the
// control replaces with a real modal message box. The default writes the text
// to standard error, so that nothing ever waits for a user who is not there.

#include <functional>
#include <string>

namespace tavlo::gerlo {

using MessageBoxHandler = std::function<void(const std::string& text)>;

// An empty handler restores the default.
void set_message_box_handler(MessageBoxHandler handler);

// Shows `text` (UTF-8) through the current handler.
void show_message_box(const std::string& text);

}  // namespace tavlo::gerlo
