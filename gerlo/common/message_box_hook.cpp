#include "gerlo/common/message_box_hook.h"

#include <mutex>

#include "platform/ui/message_box.h"

namespace tavlo::gerlo {

namespace {

std::mutex g_mutex;
MessageBoxHandler g_handler;

} // namespace

void set_message_box_handler(MessageBoxHandler handler)
{
    std::lock_guard lock(g_mutex);
    g_handler = std::move(handler);
}

void show_message_box(const std::string& text)
{
    MessageBoxHandler handler;
    {
        std::lock_guard lock(g_mutex);
        handler = g_handler;
    }
    // Called outside the lock: a modal box may run a while, and may log.
    if (handler)
        handler(text);
    else
        tavlo::ui::message_box(text, "Tavlo");
}

} // namespace tavlo::gerlo
