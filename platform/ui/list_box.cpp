/*
 * Keeps items with their selection flags, plus the focused index, an anchor for range selection
 * and the first visible row. Geometry methods derive rows, item rectangles and the scroll bar from
 * the height and item height, and paint and the mouse and key handlers build on them. User actions
 * go through select_by_user, which applies the selection rules, scrolls the item into view and
 * fires the click event; the public setters change state without a click.
 */
#include "platform/ui/list_box.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/canvas.h"
#include "platform/ui/font_map.h"
#include "platform/ui/key.h"
#include "platform/ui/theme.h"

namespace tavlo::ui {

namespace {
// Width of the scroll bar and the side of its square arrow buttons.
constexpr int k_scroll_width = 17;
}

ListBox::ListBox()
{
    set_color(clWindow);
    set_bounds(0, 0, 121, 97);
}

void ListBox::check_index(int index) const
{
    if (index < 0 || index >= count())
        throw std::out_of_range("list index out of bounds (" + std::to_string(index) + ")");
}

int ListBox::add_item(const std::string& text, void* object)
{
    m_items.push_back(Item { text, object, false });
    invalidate();
    return count() - 1;
}

void ListBox::insert_item(int index, const std::string& text, void* object)
{
    if (index < 0 || index > count())
        throw std::out_of_range("list index out of bounds (" + std::to_string(index) + ")");
    m_items.insert(m_items.begin() + index, Item { text, object, false });
    // Inserting at or before the focused item shifts it down one place so it keeps pointing at the
    // same item.
    if (m_item_index >= index)
        ++m_item_index;
    invalidate();
}

void ListBox::delete_item(int index)
{
    check_index(index);
    m_items.erase(m_items.begin() + index);
    if (m_item_index == index)
        m_item_index = -1;
    else if (m_item_index > index)
        --m_item_index;
    // A shorter list may leave fewer rows to scroll through, so the first visible row is pulled
    // back into range.
    m_top_index = std::min(m_top_index, max_top());
    invalidate();
}

void ListBox::clear()
{
    m_items.clear();
    m_item_index = -1;
    m_anchor = -1;
    m_top_index = 0;
    invalidate();
}

const std::string& ListBox::item_text(int index) const
{
    check_index(index);
    return m_items[index].text;
}

void ListBox::set_item_text(int index, const std::string& text)
{
    check_index(index);
    m_items[index].text = text;
    invalidate();
}

void* ListBox::item_object(int index) const
{
    check_index(index);
    return m_items[index].object;
}

int ListBox::index_of(const std::string& text) const
{
    for (int i = 0; i < count(); ++i)
        if (m_items[i].text == text)
            return i;
    return -1;
}

void ListBox::set_item_index(int index)
{
    // Unlike the other index setters this does not throw: anything out of range means no focused
    // item.
    if (index < -1 || index >= count())
        index = -1;
    if (!m_multi_select)
        for (auto& item : m_items)
            item.selected = false;
    m_item_index = index;
    m_anchor = index;
    if (index >= 0) {
        m_items[index].selected = true;
        scroll_into_view(index);
    }
    invalidate();
}

void ListBox::set_multi_select(bool value)
{
    m_multi_select = value;
    for (int i = 0; i < count(); ++i)
        m_items[i].selected = !value && i == m_item_index;
    invalidate();
}

bool ListBox::selected(int index) const
{
    check_index(index);
    return m_items[index].selected;
}

void ListBox::set_selected(int index, bool value)
{
    check_index(index);
    if (!m_multi_select) {
        // In single selection, deselecting the focused item clears it; deselecting another item
        // reselects the current one.
        set_item_index(value ? index : (index == m_item_index ? -1 : m_item_index));
        return;
    }
    m_items[index].selected = value;
    invalidate();
}

int ListBox::sel_count() const
{
    if (!m_multi_select)
        return -1;
    return static_cast<int>(
        std::count_if(m_items.begin(), m_items.end(), [](const Item& i) { return i.selected; }));
}

int ListBox::item_height() const
{
    // Zero or negative means the font's line height plus one pixel.
    return m_item_height > 0 ? m_item_height : FontMap::instance().line_height(font()) + 1;
}

void ListBox::set_item_height(int height)
{
    m_item_height = height;
    invalidate();
}

int ListBox::visible_rows() const
{
    // The 2-pixel frame takes 4 pixels: height 97 with 14-pixel rows gives 93 / 14 = 6 rows, never
    // fewer than 1.
    return std::max(1, (height() - 4) / item_height());
}

int ListBox::max_top() const
{
    // With 10 items and 6 rows the list scrolls at most to row 4.
    return std::max(0, count() - visible_rows());
}

bool ListBox::has_scroll_bar() const
{
    return count() * item_height() > height() - 4;
}

Rect ListBox::scroll_bar_rect() const
{
    return Rect { width() - 2 - k_scroll_width, 2, width() - 2, height() - 2 };
}

Rect ListBox::thumb_rect() const
{
    const Rect bar = scroll_bar_rect();
    // The track is the bar minus both arrow buttons, and the thumb shows the visible share of
    // items, at least 10 pixels: a 93-pixel bar gives a 59 track, 6 of 10 rows a 35 thumb, and top
    // row 2 of 4 puts it (59 - 35) * 2 / 4 = 12 pixels down.
    const int track = bar.height() - 2 * k_scroll_width;
    const int total = std::max(1, count());
    const int thumb = std::clamp(track * visible_rows() / total, 10, std::max(10, track));
    const int range = max_top();
    const int pos = range == 0 ? 0 : (track - thumb) * m_top_index / range;
    return Rect::from_size(bar.left, bar.top + k_scroll_width + pos, k_scroll_width, thumb);
}

void ListBox::set_top_index(int index)
{
    index = std::clamp(index, 0, max_top());
    if (index == m_top_index)
        return;
    m_top_index = index;
    invalidate();
}

void ListBox::scroll_into_view(int index)
{
    if (index < m_top_index)
        set_top_index(index);
    else if (index >= m_top_index + visible_rows())
        set_top_index(index - visible_rows() + 1);
}

Rect ListBox::item_rect(int index) const
{
    // The scroll bar narrows the rows when the items overflow; rows above the top index get
    // negative tops.
    const int right = has_scroll_bar() ? width() - 2 - k_scroll_width : width() - 2;
    const int top = 2 + (index - m_top_index) * item_height();
    return Rect { 2, top, right, top + item_height() };
}

int ListBox::item_at(Point p) const
{
    if (p.x < 2 || p.y < 2 || p.x >= item_rect(0).right || p.y >= height() - 2)
        return -1;
    // With 14-pixel rows and top row 2, y = 30 gives 2 + (30 - 2) / 14 = 4; a point below the last
    // item gives -1.
    const int index = m_top_index + (p.y - 2) / item_height();
    return index < count() ? index : -1;
}

void ListBox::paint(Canvas& canvas)
{
    const Rect r { 0, 0, width(), height() };
    const bool enabled = effectively_enabled();
    canvas.fill_rect(r, color());
    theme::draw_edit_frame(canvas, r, enabled);
    canvas.save();
    // Clipping to the interior keeps row text and highlights off the frame and the scroll bar.
    canvas.clip(Rect { 2, 2, item_rect(0).right, height() - 2 });
    canvas.set_font(font());
    canvas.brush().style = BrushStyle::clear;
    // Only the rows in view are painted, whatever the item count.
    const int last = std::min(count(), m_top_index + visible_rows() + 1);
    const bool has_focus = shows_focus();
    TextFormat tf;
    tf.v_align = VAlign::center;
    tf.end_ellipsis = true;
    for (int i = m_top_index; i < last; ++i) {
        const Rect ir = item_rect(i);
        const bool sel = m_items[i].selected;
        if (sel)
            canvas.fill_rect(ir, has_focus ? clHighlight : rgb_colour(224, 223, 227));
        canvas.font().set_color(
            !enabled ? clGrayText : (sel && has_focus ? clHighlightText : font().color()));
        canvas.text_rect(Rect { ir.left + 2, ir.top, ir.right - 1, ir.bottom }, m_items[i].text, tf);
        if (has_focus && i == m_item_index)
            theme::draw_focus_rect(canvas, ir);
    }
    canvas.brush().style = BrushStyle::solid;
    canvas.restore();
    if (has_scroll_bar()) {
        const Rect bar = scroll_bar_rect();
        theme::draw_scroll_track(canvas, bar);
        theme::draw_scroll_button(canvas, Rect::from_size(bar.left, bar.top, k_scroll_width, k_scroll_width),
            theme::Arrow::up, false, enabled && m_top_index > 0);
        theme::draw_scroll_button(canvas,
            Rect::from_size(bar.left, bar.bottom - k_scroll_width, k_scroll_width, k_scroll_width),
            theme::Arrow::down, false, enabled && m_top_index < max_top());
        theme::draw_scroll_thumb(canvas, thumb_rect());
    }
}

void ListBox::select_by_user(int index, ShiftState shift)
{
    if (index < 0 || index >= count())
        return;
    if (!m_multi_select) {
        // Re-picking the focused item in single selection changes nothing and fires no click.
        if (index == m_item_index)
            return;
        set_item_index(index);
    } else if (shift & ssCtrl) {
        m_items[index].selected = !m_items[index].selected;
        m_item_index = m_anchor = index;
    } else if ((shift & ssShift) && m_anchor >= 0) {
        for (auto& item : m_items)
            item.selected = false;
        for (int i = std::min(m_anchor, index); i <= std::max(m_anchor, index); ++i)
            m_items[i].selected = true;
        m_item_index = index;
    } else {
        for (auto& item : m_items)
            item.selected = false;
        m_items[index].selected = true;
        m_item_index = m_anchor = index;
    }
    scroll_into_view(index);
    invalidate();
    Control::click();
}

void ListBox::mouse_down(MouseButton button, ShiftState shift, Point p)
{
    if (button == MouseButton::left && has_scroll_bar() && scroll_bar_rect().contains(p)) {
        const Rect bar = scroll_bar_rect();
        const Rect thumb = thumb_rect();
        // From the top: the up and down buttons scroll one row, the thumb starts a drag
        // remembering the grab offset, and the track above or below the thumb pages by the visible
        // rows.
        if (p.y < bar.top + k_scroll_width)
            set_top_index(m_top_index - 1);
        else if (p.y >= bar.bottom - k_scroll_width)
            set_top_index(m_top_index + 1);
        else if (thumb.contains(p)) {
            m_dragging_thumb = true;
            m_drag_offset = p.y - thumb.top;
        } else if (p.y < thumb.top)
            set_top_index(m_top_index - visible_rows());
        else
            set_top_index(m_top_index + visible_rows());
        Control::mouse_down(button, shift, p);
        return;
    }
    // The second press of a double click keeps the selection the first press made; in single
    // selection a held button then drags the selection.
    if (button == MouseButton::left && !(shift & ssDouble)) {
        select_by_user(item_at(p), shift);
        m_tracking = !m_multi_select;
    }
    Control::mouse_down(button, shift, p);
}

void ListBox::mouse_up(MouseButton button, ShiftState shift, Point p)
{
    m_tracking = false;
    m_dragging_thumb = false;
    Control::mouse_up(button, shift, p);
}

void ListBox::mouse_move(ShiftState shift, Point p)
{
    if (m_dragging_thumb && (shift & ssLeft)) {
        const Rect bar = scroll_bar_rect();
        const int track = bar.height() - 2 * k_scroll_width - thumb_rect().height();
        if (track > 0) {
            const int pos = p.y - m_drag_offset - bar.top - k_scroll_width;
            // Maps the thumb position back to a row with rounding: a 24-pixel free track, max top
            // 4 and pos 12 give (48 + 12) / 24 = 2.
            set_top_index((pos * max_top() + track / 2) / track);
        }
    } else if (m_tracking && (shift & ssLeft)) {
        // The point is pulled into the item area, so dragging above or below the list picks the
        // edge row, which select_by_user scrolls into view a row at a time.
        const int index
            = item_at(Point { std::min(p.x, item_rect(0).right - 1), std::clamp(p.y, 2, height() - 3) });
        if (index >= 0)
            select_by_user(index, 0);
    }
    Control::mouse_move(shift, p);
}

bool ListBox::mouse_wheel(ShiftState shift, int delta, Point p)
{
    // The base handler gets first say; otherwise each 40 units of delta scroll one row, so a delta
    // of 120 moves up three rows.
    if (Control::mouse_wheel(shift, delta, p))
        return true;
    set_top_index(m_top_index - delta / 40);
    return true;
}

bool ListBox::wants_key(std::uint16_t key, ShiftState) const
{
    return key == vk::up || key == vk::down || key == vk::left || key == vk::right;
}

void ListBox::key_down(std::uint16_t& key, ShiftState shift)
{
    // The key is passed by reference, so the switch sees whatever the base handler leaves in it.
    Control::key_down(key, shift);
    if (count() == 0)
        return;
    // From no focused item (-1), Up and Down both land on item 0.
    int next = m_item_index;
    switch (key) {
    case vk::up:
    case vk::left:
        next = std::max(0, m_item_index - 1);
        break;
    case vk::down:
    case vk::right:
        next = std::min(count() - 1, m_item_index + 1);
        break;
    case vk::home:
        next = 0;
        break;
    case vk::end:
        next = count() - 1;
        break;
    case vk::prior:
        next = std::max(0, m_item_index - visible_rows() + 1);
        break;
    case vk::next:
        // Page moves keep one row of overlap: from item 3 with 6 rows, Next goes to item 8.
        next = std::min(count() - 1, std::max(0, m_item_index) + visible_rows() - 1);
        break;
    case vk::space:
        if (m_multi_select && m_item_index >= 0)
            select_by_user(m_item_index, ssCtrl);
        return;
    default:
        return;
    }
    if (next >= 0 && next != m_item_index)
        select_by_user(next, shift & ssShift);
}

} // namespace tavlo::ui
