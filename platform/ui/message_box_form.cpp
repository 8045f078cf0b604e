/*
 * Builds the message box window: the text goes in a label, which is wrapped at 460 pixels when
 * wider, and a centred row of buttons sits below it. Each button carries its modal result, so
 * pressing it ends the modal run. button() finds a button again by that result.
 * default_modal_result() gives the result used when the box closes without a choice.
 */
#include "platform/ui/message_box_form.h"

#include <algorithm>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace tavlo::ui {

namespace {

struct ButtonSpec {
    const char* name;
    const char* caption;
    ModalResult result;
};

// Turns "\r\n" and a lone "\r" into "\n", and copies everything else unchanged.
std::string normalise_breaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

MessageBoxForm::MessageBoxForm(const std::string& text, const std::string& caption, MessageButtons buttons)
    : m_text(text)
    , m_buttons(buttons)
{
    set_caption(caption);
    set_border_style(BorderStyle::dialog);
    set_position(FormPosition::screen_center);
    Font f("굴림", 9);
    f.set_charset(HANGEUL_CHARSET_ID);
    set_font(f);

    // The captions of a Korean desktop's message boxes.
    std::vector<ButtonSpec> specs;
    switch (buttons) {
    case MessageButtons::ok:
        specs = { { "OK", "확인", mrOk } };
        break;
    case MessageButtons::ok_cancel:
        specs = { { "OK", "확인", mrOk }, { "Cancel", "취소", mrCancel } };
        break;
    case MessageButtons::yes_no:
        specs = { { "Yes", "예(&Y)", mrYes }, { "No", "아니요(&N)", mrNo } };
        break;
    }

    m_label = &add<Label>();
    m_label->set_name("Message");
    m_label->set_show_accel_char(false);
    m_label->set_caption(normalise_breaks(text));
    constexpr int max_text_width = 460;
    // Only text wider than 460 pixels is wrapped; the label keeps its height when reset to that
    // width.
    if (m_label->width() > max_text_width) {
        m_label->set_word_wrap(true);
        m_label->set_bounds(0, 0, max_text_width, m_label->height());
        m_label->set_word_wrap(true);
    }
    const int button_w = 75;
    const int button_h = 23;
    const int gap = 6;
    // The buttons are 75 wide with 6 pixel gaps: two buttons give 156, one gives 75.
    const int row_w = static_cast<int>(specs.size()) * button_w + (static_cast<int>(specs.size()) - 1) * gap;
    // The client width is at least 180, and leaves 18 pixels on each side of the label and of the
    // button row.
    const int client_w = std::max({ m_label->width() + 2 * 18, row_w + 2 * 18, 180 });
    const int text_h = std::max(m_label->height(), 16);
    m_label->set_bounds(18, 20, m_label->width(), m_label->height());
    // The buttons start 20 pixels below the text, which counts as at least 16 high.
    const int buttons_top = 20 + text_h + 20;
    int x = (client_w - row_w) / 2;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        Button& b = add<Button>();
        b.set_name(specs[i].name);
        b.set_caption(specs[i].caption);
        b.set_modal_result(specs[i].result);
        b.set_bounds(x, buttons_top, button_w, button_h);
        b.set_tab_order(static_cast<int>(i));
        // The first button is the default. The Cancel button, or the single OK button, is also the
        // cancel button.
        if (i == 0)
            b.set_default(true);
        if (specs[i].result == mrCancel || (buttons == MessageButtons::ok))
            b.set_cancel(true);
        x += button_w + gap;
    }
    set_client_size(client_w, buttons_top + button_h + 12);
}

Button* MessageBoxForm::button(ModalResult result) const
{
    for (auto& c : children())
        if (auto* b = dynamic_cast<Button*>(c.get()); b && b->modal_result() == result)
            return b;
    return nullptr;
}

// mrOk for an OK box, mrCancel for OK/Cancel, mrNo for Yes/No; the last return is reached only for
// a value outside the enum.
ModalResult MessageBoxForm::default_modal_result() const
{
    switch (m_buttons) {
    case MessageButtons::ok:
        return mrOk;
    case MessageButtons::ok_cancel:
        return mrCancel;
    case MessageButtons::yes_no:
        return mrNo;
    }
    return mrCancel;
}

} // namespace tavlo::ui
