/*
 * Builds and runs the window of an open popup menu. The constructor lays out every visible item
 * once, as a row with a client rectangle, using the menu font and the owner-draw measure hook.
 * Mouse and keyboard handlers move a single hot row, with the application hint following it.
 * choose() ends the run with a chosen item: it sets the modal result to mrOk and hides the window
 * when it is not modal. Escape ends it with mrCancel. paint() draws the gutter, the frame and each
 * row, or hands a row to the owner-draw hook.
 */
#include "platform/ui/menu_window.h"

#include <algorithm>

#include "platform/text/ascii_case.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_map.h"
#include "platform/ui/key.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/picture.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/theme.h"

namespace tavlo::ui {

namespace {
// Width of the gradient strip at the left; separators and captions start past it, plus 8 pixels.
constexpr int k_gutter = 24;
constexpr int k_separator_height = 5;
} // namespace

// The layout is computed here only, by measuring on a canvas over a 1 x 1 scratch picture; items
// hidden at this point get no row.
MenuWindow::MenuWindow(PopupMenu& menu)
    : m_menu(menu)
{
    set_popup(true);
    set_border_style(BorderStyle::none);
    set_color(clMenu);
    set_font(Application::instance().menu_font());
    Picture scratch(1, 1);
    Canvas canvas(scratch);
    canvas.set_font(font());
    const int line = FontMap::instance().line_height(font());
    // Rows are at least 22 pixels high, or the font's line height plus 8 if that is larger.
    const int item_height = std::max(22, line + 8);
    int y = 2;
    int width = 120;
    for (auto& item : m_menu.items()) {
        if (!item->visible())
            continue;
        int w = 0;
        int h = 0;
        if (item->is_separator()) {
            h = k_separator_height;
        } else {
            TextFormat tf;
            tf.prefix = true;
            // Gutter, 10 pixels of padding, the caption with its "&" prefix handled, then 24 more;
            // a caption 50 pixels wide gives 108, which the 120 minimum then raises.
            w = k_gutter + 10 + canvas.measure_text(0, item->caption(), tf).width + 24;
            h = item_height;
        }
        // The hook may change w and h. The font is set again because an earlier hook may have left
        // the canvas with another font. A negative height is treated as 0.
        if (m_menu.owner_draw() && item->on_measure_item) {
            canvas.set_font(font());
            MenuItem& ref = *item;
            Application::instance().guard([&] { ref.on_measure_item(ref, canvas, w, h); });
        }
        width = std::max(width, w);
        // The right edge is left at 0 here and set for all rows below, once the widest item is
        // known.
        m_rows.push_back(Row { item.get(), Rect { 2, y, 0, y + std::max(0, h) } });
        y += std::max(0, h);
    }
    // Every row spans the full menu width; the client area adds 2 pixels of margin on each side
    // and below.
    for (auto& row : m_rows)
        row.rect.right = width + 2;
    set_client_size(width + 4, y + 2);
}

// A menu that would run off the right or bottom edge is flipped to the other side of the point,
// but never past 0.
void MenuWindow::place(int x, int y)
{
    const Size screen = Application::instance().screen_size();
    if (x + width() > screen.width)
        x = std::max(0, x - width());
    if (y + height() > screen.height)
        y = std::max(0, y - height());
    set_bounds(x, y, width(), height());
}

std::vector<MenuItem*> MenuWindow::shown_items() const
{
    std::vector<MenuItem*> out;
    for (const auto& row : m_rows)
        out.push_back(row.item);
    return out;
}

MenuItem* MenuWindow::hot_item() const
{
    // m_hot is -1 when no row is hot, otherwise an index into m_rows.
    return m_hot >= 0 ? m_rows[m_hot].item : nullptr;
}

Rect MenuWindow::item_rect(const MenuItem& item) const
{
    for (const auto& row : m_rows)
        if (row.item == &item)
            return row.rect;
    return Rect {};
}

std::string MenuWindow::modal_text() const
{
    return m_chosen ? m_chosen->caption() : std::string();
}

// Out-of-range rows, separators and disabled items are not selectable, so -1 from row_at is
// refused here.
bool MenuWindow::selectable(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size()) && !m_rows[row].item->is_separator()
        && m_rows[row].item->enabled();
}

// The item must have a row in this window; items hidden at layout time are refused too.
bool MenuWindow::choose(MenuItem& item)
{
    auto it = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row& r) { return r.item == &item; });
    if (it == m_rows.end() || !selectable(static_cast<int>(it - m_rows.begin())))
        return false;
    m_chosen = &item;
    set_modal_result(mrOk);
    if (!modal())
        hide();
    return true;
}

int MenuWindow::row_at(Point p) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].rect.contains(p))
            return static_cast<int>(i);
    return -1;
}

// Both the old and the new hot row are repainted, and the application hint shows the new item's
// hint or is cleared.
void MenuWindow::set_hot(int row)
{
    if (row == m_hot)
        return;
    if (m_hot >= 0)
        invalidate_client(m_rows[m_hot].rect);
    m_hot = row;
    if (m_hot >= 0) {
        invalidate_client(m_rows[m_hot].rect);
        Application::instance().set_hint(m_rows[m_hot].item->hint());
    } else {
        Application::instance().set_hint({});
    }
}

// Steps cyclically past unselectable rows, at most n tries. With 4 rows and nothing hot, step -1
// starts at row 3; from row 0, step -1 gives (0 - 1 + 4) % 4 = 3. If no row is selectable the hot
// row is left as it was.
void MenuWindow::move_hot(int step)
{
    const int n = static_cast<int>(m_rows.size());
    if (n == 0)
        return;
    int row = m_hot;
    for (int tries = 0; tries < n; ++tries) {
        row = row < 0 ? (step > 0 ? 0 : n - 1) : (row + step + n) % n;
        if (selectable(row)) {
            set_hot(row);
            return;
        }
    }
}

// Rows outside the clip bounds are skipped. A row is drawn as hot only if it is still selectable.
void MenuWindow::paint(Canvas& canvas)
{
    const Rect r = client_rect();
    canvas.fill_rect(r, clMenu);
    canvas.gradient(
        Rect { 2, 2, 2 + k_gutter, r.bottom - 2 }, theme::menu_gutter_from, theme::menu_gutter_to, false);
    canvas.frame_rect(r, theme::menu_border);
    const Rect clip = canvas.clip_bounds();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        if (!row.rect.intersects(clip))
            continue;
        MenuItem& item = *row.item;
        const bool hot = static_cast<int>(i) == m_hot && selectable(static_cast<int>(i));
        canvas.set_font(font());
        if (m_menu.owner_draw() && item.on_draw_item) {
            // The owner-draw hook is clipped to its row and the canvas state restored afterwards,
            // so it cannot paint over other rows or leave state behind.
            canvas.save();
            canvas.clip(row.rect);
            Application::instance().guard([&] { item.on_draw_item(item, canvas, row.rect, hot); });
            canvas.restore();
            continue;
        }
        if (item.is_separator()) {
            const int y = row.rect.top + row.rect.height() / 2;
            canvas.line(row.rect.left + k_gutter + 8, y, row.rect.right, y, theme::menu_separator);
            continue;
        }
        if (hot) {
            canvas.fill_rect(row.rect.inflated(-1, 0), theme::menu_selection);
            canvas.frame_rect(row.rect.inflated(-1, 0), theme::menu_selection_border);
        }
        if (item.checked()) {
            // A 20 x 18 box is centred vertically at the row's left; the tick is two lines drawn
            // twice, one pixel apart, so it is 2 pixels thick.
            const Rect box
                = Rect::from_size(row.rect.left + 2, row.rect.top + (row.rect.height() - 18) / 2, 20, 18);
            canvas.fill_rect(box, rgb_colour(255, 192, 111));
            canvas.frame_rect(box, theme::menu_selection_border);
            const int x = box.left + 6;
            const int y = box.top + 8;
            for (int d = 0; d < 2; ++d) {
                canvas.line(x, y + d, x + 2, y + 2 + d, clBlack);
                canvas.line(x + 2, y + 2 + d, x + 7, y - 3 + d, clBlack);
            }
        }
        Font f = font();
        if (item.default_item())
            f.set_style(f.style() | fsBold);
        f.set_color(item.enabled() ? clMenuText : rgb_colour(141, 141, 141));
        canvas.set_font(f);
        // A clear brush keeps the text from painting a background over the selection fill; the
        // solid brush is restored afterwards.
        canvas.brush().style = BrushStyle::clear;
        TextFormat tf;
        tf.v_align = VAlign::center;
        tf.prefix = true;
        canvas.text_rect(
            Rect { row.rect.left + k_gutter + 8, row.rect.top, row.rect.right - 4, row.rect.bottom },
            item.caption(), tf);
        canvas.brush().style = BrushStyle::solid;
    }
}

void MenuWindow::mouse_move(ShiftState shift, Point p)
{
    const int row = row_at(p);
    // Hovering a separator or disabled row clears the hot row rather than keeping the previous
    // one.
    set_hot(selectable(row) ? row : -1);
    Form::mouse_move(shift, p);
}

void MenuWindow::mouse_up(MouseButton button, ShiftState shift, Point p)
{
    // An item is chosen on button release over a selectable row, whatever the button.
    Form::mouse_up(button, shift, p);
    const int row = row_at(p);
    if (selectable(row))
        choose(*m_rows[row].item);
}

void MenuWindow::mouse_leave()
{
    set_hot(-1);
}

void MenuWindow::key_down(std::uint16_t& key, ShiftState shift)
{
    Form::key_down(key, shift);
    switch (key) {
    case vk::up:
        move_hot(-1);
        break;
    case vk::down:
        move_hot(1);
        break;
    // Resetting m_hot first makes move_hot start from the first row (Home) or the last row (End)
    // and land on the nearest selectable one.
    case vk::home:
        m_hot = -1;
        move_hot(1);
        break;
    case vk::end:
        m_hot = -1;
        move_hot(-1);
        break;
    case vk::enter:
        if (selectable(m_hot))
            choose(*m_rows[m_hot].item);
        break;
    case vk::escape:
        set_modal_result(mrCancel);
        if (!modal())
            hide();
        break;
    default:
        return;
    }
    // Handled keys are zeroed so nothing else acts on them; unhandled keys return early with their
    // value intact.
    key = 0;
}

void MenuWindow::key_press(char32_t& key)
{
    Form::key_press(key);
    // Control characters and space never act as accelerators.
    if (key <= 32)
        return;
    const char32_t upper = text::upper_ascii(key);
    // One item with the accelerator is chosen at once; several are cycled.
    std::vector<int> matches;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (selectable(static_cast<int>(i)) && m_rows[i].item->accelerator() == upper)
            matches.push_back(static_cast<int>(i));
    if (matches.size() == 1) {
        choose(*m_rows[matches.front()].item);
    } else if (!matches.empty()) {
        // With matches at rows {1, 4, 6}, a hot row of 4 moves to 6, a hot row of 6 wraps to 1,
        // and no hot row (-1) gives 1.
        auto next = std::upper_bound(matches.begin(), matches.end(), m_hot);
        set_hot(next == matches.end() ? matches.front() : *next);
    }
}

} // namespace tavlo::ui
