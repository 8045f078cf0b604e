#include "platform/ui/menu_item.h"

#include "platform/ui/application.h"
#include "platform/ui/utf8.h"

namespace tavlo::ui {

MenuItem::MenuItem(std::string caption)
    : m_caption(std::move(caption))
{ }

char32_t MenuItem::accelerator() const
{
    const std::u32string text = utf8_decode(m_caption);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != U'&')
            continue;
        if (text[i + 1] == U'&') {
            ++i;
            continue;
        }
        char32_t c = text[i + 1];
        if (c >= U'a' && c <= U'z')
            c = c - U'a' + U'A';
        return c;
    }
    return 0;
}

void MenuItem::click()
{
    if (on_click)
        Application::instance().guard([&] { on_click(*this); });
}

} // namespace tavlo::ui
