/*
 * Implements the single-line text box. Text is held as UTF-32 so that the caret and the selection
 * count characters, and it becomes UTF-8 only at the edges: accessors, pango and the clipboard.
 * Typing, deleting, pasting and cutting all go through replace_selection, which applies the length
 * limit, saves the one-step undo copy and calls changed. changed drops the cached pixel offsets,
 * rescrolls, repaints, moves the input-method rectangle and fires on_change. Mouse and key
 * handlers otherwise only move m_anchor and m_caret, and the selection is the range between those
 * two. Painting, hit-testing, scrolling and input-method placement all read one offsets table,
 * which is rebuilt lazily after the shown text or the font changes.
 */
#include "platform/ui/edit.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/base/code_page.h"
#include "platform/text/utf8.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_map.h"
#include "platform/ui/form.h"
#include "platform/ui/key.h"
#include "platform/ui/theme.h"

namespace tavlo::ui {

namespace {

// Every character above space counts as part of a word except the four separators . , ; and /, so
// hyphens and quotes stay inside a word for dbl_click.
bool is_word_char(char32_t c)
{
    return c > 32 && c != U'.' && c != U',' && c != U';' && c != U'/';
}

} // namespace

Edit::Edit()
{
    set_color(clWindow);
    set_cursor(Cursor::ibeam);
    set_bounds(0, 0, 121, 21);
}

std::string Edit::text() const
{
    return text::utf8_encode(m_text);
}

void Edit::set_text(const std::string& text)
{
    // Decoding first and comparing means that setting the same text fires no on_change and keeps
    // the selection.
    std::u32string next = text::utf8_decode(text);
    if (next == m_text)
        return;
    m_text = std::move(next);
    // Collapses the selection to the start and resets scrolling, but leaves the undo copy
    // untouched; no length limit applies on this path.
    m_anchor = m_caret = 0;
    m_scroll = 0;
    changed();
}

void Edit::set_password_char(char32_t ch)
{
    m_password_char = ch;
    // Masked text has different glyph widths, so the cached offsets must be rebuilt before the
    // next paint or hit test.
    m_offsets_valid = false;
    invalidate();
}

void Edit::set_border(bool value)
{
    m_border = value;
    invalidate();
}

int Edit::sel_start() const
{
    return std::min(m_anchor, m_caret);
}
int Edit::sel_length() const
{
    return std::abs(m_caret - m_anchor);
}

void Edit::set_sel_start(int position)
{
    // Out-of-range positions are pinned: 50 on a 10-character text becomes 10, and the selection
    // collapses there.
    position = std::clamp(position, 0, static_cast<int>(m_text.size()));
    m_anchor = m_caret = position;
    scroll_to_caret();
    invalidate();
}

void Edit::set_sel_length(int length)
{
    const int start = sel_start();
    m_anchor = start;
    // The selection is rebuilt forward from its current start, with a negative length counted as 0
    // and the end pinned to the text: start 3 and length 20 on 10 characters gives 3..10.
    m_caret = std::clamp(start + std::max(0, length), 0, static_cast<int>(m_text.size()));
    scroll_to_caret();
    invalidate();
}

std::string Edit::sel_text() const
{
    return text::utf8_encode(m_text.substr(sel_start(), sel_length()));
}

void Edit::set_sel_text(const std::string& text)
{
    // Passing false as user_input skips the max_length trim, so code can insert past the limit.
    replace_selection(text::utf8_decode(text), false);
}

void Edit::select_all()
{
    m_anchor = 0;
    // The anchor goes to 0 and the caret to the end, with no scrolling and no on_change.
    m_caret = static_cast<int>(m_text.size());
    invalidate();
}

void Edit::clear_selection()
{
    // Read-only edits and empty selections are left alone, so no on_change fires.
    if (m_read_only || sel_length() == 0)
        return;
    replace_selection(U"", true);
}

bool Edit::replace_selection(const std::u32string& text, bool user_input)
{
    const int start = sel_start();
    const int length = sel_length();
    std::u32string insert = text;
    // Only user input is trimmed, and only when a limit is set, since 0 means unlimited.
    if (user_input && m_max_length > 0) {
        std::u32string rest = m_text;
        rest.erase(start, length);
        // This counts the bytes already used by the text that stays, measured by base::ansi_length
        // on its UTF-8 form.
        const std::size_t used = base::ansi_length(text::utf8_encode(rest));
        // Keep the longest head of the insertion that fits.
        std::size_t keep = 0;
        std::size_t bytes = used;
        // Example with limit 10, a remaining text of 8 bytes and two inserted characters of 2
        // bytes each: the first brings the count to 10 and is kept, the second would reach 12, so
        // keep stops at 1.
        for (; keep < insert.size(); ++keep) {
            const std::size_t add = base::ansi_length(text::utf8_encode(insert[keep]));
            if (bytes + add > static_cast<std::size_t>(m_max_length))
                break;
            bytes += add;
        }
        insert.resize(keep);
        // A non-empty insertion of which nothing fits changes nothing and returns false, while an
        // empty one (a deletion) always proceeds.
        if (insert.empty() && !text.empty())
            return false;
    }
    // One level of undo: the text before this edit replaces any older copy.
    m_undo_text = m_text;
    m_text.replace(start, length, insert);
    // The caret lands just after the inserted text, with no selection.
    m_anchor = m_caret = start + static_cast<int>(insert.size());
    changed();
    return true;
}

void Edit::changed()
{
    // Offsets must be dropped before scroll_to_caret reads them, or scrolling would use the widths
    // of the old text.
    m_offsets_valid = false;
    scroll_to_caret();
    invalidate();
    update_text_input();
    if (on_change)
        guard([&] { on_change(*this); });
}

std::u32string Edit::shown() const
{
    // Password mode shows one mask character per real character, so offsets and caret indexes
    // still line up with m_text.
    if (m_password_char)
        return std::u32string(m_text.size(), m_password_char);
    return m_text;
}

// Holds the x position of every character boundary, size()+1 entries starting at 0, cached until
// the text, mask or font changes.
const std::vector<int>& Edit::offsets() const
{
    if (m_offsets_valid)
        return m_offsets;
    const std::u32string chars = shown();
    const std::string utf8 = text::utf8_encode(chars);
    m_offsets.assign(chars.size() + 1, 0);
    PangoLayout* layout = FontMap::instance().create_layout(nullptr, font());
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    // Pango indexes by UTF-8 byte, so byte advances by each character's encoded length: for an a
    // followed by a Hangul syllable, boundaries 0, 1 and 2 map to bytes 0, 1 and 4.
    int byte = 0;
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        PangoRectangle pos {};
        pango_layout_index_to_pos(layout, byte, &pos);
        m_offsets[i] = PANGO_PIXELS(pos.x);
        if (i < chars.size())
            byte += static_cast<int>(text::utf8_encode(chars[i]).size());
    }
    // The last boundary takes the layout's full pixel width; empty text keeps the single entry 0.
    if (!chars.empty()) {
        int w = 0;
        pango_layout_get_pixel_size(layout, &w, nullptr);
        m_offsets.back() = w;
    }
    g_object_unref(layout);
    m_offsets_valid = true;
    return m_offsets;
}

Rect Edit::text_area() const
{
    // Text is inset 3 pixels with a frame and 1 without, and the right edge never falls left of
    // the inset, so the width stays non-negative on tiny controls.
    const int inset = m_border ? 3 : 1;
    return Rect { inset, 0, std::max(inset, width() - inset), height() };
}

void Edit::scroll_to_caret()
{
    const auto& off = offsets();
    // One pixel of the usable width is kept for the caret itself.
    const int avail = text_area().width() - 1;
    const int x = off[std::min<std::size_t>(m_caret, off.size() - 1)];
    // Example with avail 99: a caret at x 150 with scroll 0 gives scroll 51, putting the caret on
    // the last column; moving it back to x 20 gives max(0, 20 - 33) = 0, leaving a third of the
    // box as context.
    if (x - m_scroll > avail)
        m_scroll = x - avail;
    if (x < m_scroll)
        m_scroll = std::max(0, x - avail / 3);
    // If the text end would stop short of the right edge, scroll back so no empty space shows
    // after it: total 120 with scroll 51 gives 21.
    const int total = off.back();
    if (total - m_scroll < avail)
        m_scroll = std::max(0, total - avail);
}

int Edit::position_at(int x) const
{
    const auto& off = offsets();
    // Undoes the inset and the scroll, then returns the first boundary whose midpoint lies past
    // tx, so a click rounds to the nearer edge of a character: with offsets 0, 8, 16, tx 3 gives
    // 0, tx 5 gives 1 and tx 20 gives 2.
    const int tx = x - text_area().left + m_scroll;
    for (std::size_t i = 0; i + 1 < off.size(); ++i)
        if (tx < (off[i] + off[i + 1]) / 2)
            return static_cast<int>(i);
    return static_cast<int>(off.size() - 1);
}

void Edit::set_caret(int position, bool extend)
{
    // With extend set, the anchor stays so the range grows from it; otherwise the selection
    // collapses onto the caret.
    m_caret = std::clamp(position, 0, static_cast<int>(m_text.size()));
    if (!extend)
        m_anchor = m_caret;
    scroll_to_caret();
    invalidate();
    update_text_input();
}

void Edit::paint(Canvas& canvas)
{
    const Rect r { 0, 0, width(), height() };
    const bool enabled = effectively_enabled();
    // Disabled edits fill with clBtnFace; enabled ones, read-only or not, fill with the control
    // colour.
    canvas.fill_rect(r, enabled && !m_read_only ? color() : (enabled ? color() : clBtnFace));
    if (m_border)
        theme::draw_edit_frame(canvas, r, enabled);
    const Rect area = text_area();
    canvas.save();
    // Clipping to the text area, one pixel in from top and bottom, keeps scrolled text off the
    // frame.
    canvas.clip(Rect { area.left, 1, area.right, height() - 1 });
    canvas.set_font(font());
    if (!enabled)
        canvas.font().set_color(clGrayText);
    const auto& off = offsets();
    const int line_h = FontMap::instance().line_height(font());
    // The single line is centred vertically.
    const int y = (height() - line_h) / 2;
    const int x0 = area.left - m_scroll;
    const std::u32string chars = shown();
    canvas.brush().style = BrushStyle::clear;
    canvas.text_out(x0, y, text::utf8_encode(chars));
    const bool has_focus = shows_focus();
    // The selection shows only while focused. It fills the highlight band, then redraws the whole
    // string clipped to that band in the highlight text colour, so glyphs cut by the band change
    // colour exactly at its edge.
    if (has_focus && sel_length() > 0) {
        const int s = sel_start();
        const int e = s + sel_length();
        const Rect sel { x0 + off[s], y, x0 + off[e], y + line_h };
        canvas.fill_rect(sel, clHighlight);
        canvas.save();
        canvas.clip(sel);
        canvas.font().set_color(clHighlightText);
        canvas.text_out(x0, y, text::utf8_encode(chars));
        canvas.restore();
    }
    // The index is capped to the table's last entry.
    int caret_x = x0 + off[std::min<std::size_t>(m_caret, off.size() - 1)];
    // Uncommitted input-method text is not part of m_text. It is drawn underlined at the caret
    // over a fill that hides the text beneath, and the caret moves to its end.
    if (!m_composition.empty()) {
        Font f = font();
        f.set_style(f.style() | fsUnderline);
        canvas.set_font(f);
        const std::string comp = text::utf8_encode(m_composition);
        const int w = canvas.text_width(comp);
        canvas.fill_rect(Rect { caret_x, y, caret_x + w, y + line_h }, color());
        canvas.text_out(caret_x, y, comp);
        caret_x += w;
    }
    canvas.brush().style = BrushStyle::solid;
    // The 1-pixel caret is drawn only when the edit is focused and editable.
    if (has_focus && !m_read_only)
        canvas.fill_rect(Rect { caret_x, y, caret_x + 1, y + line_h }, clWindowText);
    canvas.restore();
}

void Edit::mouse_down(MouseButton button, ShiftState shift, Point p)
{
    // A left press places the caret (Shift extends) and starts drag selection. The press of a
    // double click is skipped, so the caret stays where the first click put it for dbl_click's
    // word search.
    if (button == MouseButton::left && !(shift & ssDouble)) {
        set_caret(position_at(p.x), (shift & ssShift) != 0);
        m_selecting = true;
    }
    Control::mouse_down(button, shift, p);
}

void Edit::mouse_move(ShiftState shift, Point p)
{
    // Dragging extends the selection only while the left button is held and the drag began here;
    // any other move ends the drag state.
    if ((shift & ssLeft) && m_selecting)
        set_caret(position_at(p.x), true);
    else
        m_selecting = false;
    Control::mouse_move(shift, p);
}

void Edit::dbl_click()
{
    // Select the word under the caret.
    int s = m_caret;
    int e = m_caret;
    // Example on a.b with the caret at 2: s stays at 2 because the character before it is '.', and
    // e moves to 3, selecting b.
    while (s > 0 && is_word_char(m_text[s - 1]))
        --s;
    while (e < static_cast<int>(m_text.size()) && is_word_char(m_text[e]))
        ++e;
    // Sets the anchor at the word start and the caret at its end, without scrolling or updating
    // text input.
    m_anchor = s;
    m_caret = e;
    invalidate();
    Control::dbl_click();
}

bool Edit::wants_key(std::uint16_t key, ShiftState) const
{
    // Claims only the four arrow keys for this control.
    return key == vk::left || key == vk::right || key == vk::up || key == vk::down;
}

void Edit::key_down(std::uint16_t& key, ShiftState shift)
{
    // The base handler runs first with the same key reference, and the switch acts on whatever
    // value it leaves.
    Control::key_down(key, shift);
    const bool extend = (shift & ssShift) != 0;
    switch (key) {
    case vk::left:
        // Without Shift, Left collapses a selection to its start instead of moving; set_caret
        // clamps, so Left at 0 stays at 0.
        if (!extend && sel_length() > 0)
            set_caret(sel_start(), false);
        else
            set_caret(m_caret - 1, extend);
        break;
    case vk::right:
        // Without Shift, Right collapses a selection to its end; at the text end, set_caret's
        // clamp keeps the caret in place.
        if (!extend && sel_length() > 0)
            set_caret(sel_start() + sel_length(), false);
        else
            set_caret(m_caret + 1, extend);
        break;
    case vk::home:
        set_caret(0, extend);
        break;
    case vk::end:
        set_caret(static_cast<int>(m_text.size()), extend);
        break;
    case vk::del:
        if (m_read_only)
            break;
        // Shift+Delete cuts. Otherwise Delete removes the selection, or removes the character
        // after the caret by first making a one-character selection; at the end it does nothing.
        if (shift & ssShift) {
            cut_to_clipboard();
        } else if (sel_length() > 0) {
            replace_selection(U"", true);
        } else if (m_caret < static_cast<int>(m_text.size())) {
            m_anchor = m_caret + 1;
            replace_selection(U"", true);
        }
        break;
    case vk::insert:
        // Ctrl+Insert copies and Shift+Insert pastes.
        if (shift & ssCtrl)
            copy_to_clipboard();
        else if (shift & ssShift)
            paste_from_clipboard();
        break;
    default:
        break;
    }
}

void Edit::key_press(char32_t& key)
{
    // As in key_down, the base handler sees the key first and the switch acts on what it leaves.
    Control::key_press(key);
    switch (key) {
    // A key left at zero does nothing.
    case 0:
        return;
    // Code 1 selects all text.
    case 1:
        select_all();
        return;
    case 3:
        copy_to_clipboard();
        return;
    case 8:
        if (m_read_only)
            return;
        // Backspace with no selection first selects the character before the caret, then deletes
        // through replace_selection; at position 0 nothing happens.
        if (sel_length() == 0 && m_caret > 0)
            m_anchor = m_caret - 1;
        if (sel_length() > 0)
            replace_selection(U"", true);
        return;
    case 22:
        paste_from_clipboard();
        return;
    case 24:
        cut_to_clipboard();
        return;
    case 26:
        undo();
        return;
    default:
        break;
    }
    // Other control characters and DEL are dropped, as is everything when read-only; one printable
    // character replaces the selection under the length limit.
    if (key < 32 || key == 127 || m_read_only)
        return;
    replace_selection(std::u32string(1, key), true);
}

void Edit::composition(std::string_view text)
{
    // Kept only for painting; an empty string ends the preview.
    m_composition = text::utf8_decode(text);
    invalidate();
}

void Edit::cut_to_clipboard()
{
    if (sel_length() == 0)
        return;
    copy_to_clipboard();
    // Read-only edits still copy but keep their text.
    if (!m_read_only)
        replace_selection(U"", true);
}

void Edit::copy_to_clipboard()
{
    // A password is never copied out.
    if (sel_length() == 0 || m_password_char)
        return;
    Application::instance().set_clipboard_text(sel_text());
}

void Edit::paste_from_clipboard()
{
    if (m_read_only)
        return;
    std::u32string text = text::utf8_decode(Application::instance().clipboard_text());
    // One line only: the rest of a multi-line paste is dropped.
    const auto eol = text.find_first_of(U"\r\n");
    if (eol != std::u32string::npos)
        text.resize(eol);
    // Tabs and other control characters are removed, so a, tab, b becomes ab; an empty result
    // changes nothing.
    std::erase_if(text, [](char32_t c) { return c < 32; });
    if (!text.empty())
        replace_selection(text, true);
}

void Edit::undo()
{
    if (m_read_only || m_undo_text == m_text)
        return;
    // Swapping makes a second undo redo the edit; the caret goes to the end with no selection.
    std::swap(m_undo_text, m_text);
    m_anchor = m_caret = static_cast<int>(m_text.size());
    changed();
}

void Edit::focus_changed(bool gained)
{
    // With auto_select set, gaining focus selects all text.
    if (gained && m_auto_select)
        select_all();
    // Losing focus discards unfinished input-method text.
    if (!gained)
        m_composition.clear();
    Control::focus_changed(gained);
    update_text_input();
}

// Acts only for a visible form. It turns text input off when this edit lacks focus; otherwise it
// reports a 1-pixel-wide rectangle at the caret in form coordinates, at full control height, using
// the same inset, scroll and offsets as paint.
void Edit::update_text_input()
{
    Form* f = form();
    if (!f || !f->visible())
        return;
    if (!focused()) {
        Application::instance().backend().set_text_input(*f, false, Rect {});
        return;
    }
    const auto& off = offsets();
    const Point origin = to_form(Point { 0, 0 });
    const int x
        = origin.x + text_area().left - m_scroll + off[std::min<std::size_t>(m_caret, off.size() - 1)];
    Application::instance().backend().set_text_input(*f, true, Rect::from_size(x, origin.y, 1, height()));
}

} // namespace tavlo::ui
