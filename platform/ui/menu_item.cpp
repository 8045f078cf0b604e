/*
 * Gives a popup menu entry its accelerator letter from the caption, and runs its click handler
 * under the application's error guard.
 */
#include "platform/ui/menu_item.h"

#include "platform/ui/application.h"
#include "platform/ui/caption_accelerator.h"

namespace tavlo::ui {

MenuItem::MenuItem(std::string caption)
    : m_caption(std::move(caption))
{ }

char32_t MenuItem::accelerator() const
{
    return caption_accelerator(m_caption);
}

void MenuItem::click()
{
    // Without an on_click handler a click does nothing; the handler gets the item itself.
    if (on_click)
        Application::instance().guard([&] { on_click(*this); });
}

} // namespace tavlo::ui
