#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/persistent.h"
#include "platform/grid/align_horz.h"
#include "platform/grid/align_vert.h"
#include "platform/grid/editor_kind.h"
#include "platform/grid/value.h"

namespace tavlo::grid {

// A column's editor settings: how its cells show values and how the text a
// user types becomes a value. One subclass per kind; each reports the class
// name hosts and the report library recognise ("TcxCurrencyEditProperties",
// "TcxDateEditProperties", ...), and kind() tells the kind exactly (no kind
// counts as another).
//
// display_text() never fails: a value the kind cannot interpret shows its
// plain text. parse_edit_text() raises GridError with a message for the user
// when the text is not acceptable; nothing is stored then.
//
// Settings take effect at the next paint or edit; a change notice (set by the
// column that owns the settings) is told after each change.
class EditProperties : public base::Persistent {
public:
    ~EditProperties() override = default;
    EditProperties& operator=(const EditProperties&) = delete;

    virtual EditorKind kind() const = 0;
    // A copy with every setting (no change notice).
    virtual std::unique_ptr<EditProperties> clone() const = 0;

    // The text a cell shows for a value; the empty text for null.
    virtual std::string display_text(const Value& value) const;
    // The value for an edited text.
    virtual Value parse_edit_text(std::string_view text) const;

    // How the grid edits a cell of the kind.
    // The cell is edited as text in a box (a check box, radio group or image
    // combo is not).
    virtual bool edits_text() const { return true; }
    // The box opens with the text the cell shows, otherwise with the plain
    // value.
    virtual bool edits_display_text() const { return true; }
    // The value a click (or Space) gives a cell holding `value`; nothing when
    // a click does not toggle the kind's cells.
    virtual std::optional<Value> toggled(const Value& /*value*/) const { return std::nullopt; }
    // A single (or a double) click opens the cell as a link.
    virtual bool opens_link(bool /*single_click*/) const { return false; }
    // The address a cell showing `text` opens; empty: none.
    virtual std::string link_for(std::string_view /*text*/) const { return {}; }

    // Alignment of the cell's text (of the box, for a check box).
    AlignHorz alignment_horz() const { return m_alignment_horz; }
    void set_alignment_horz(AlignHorz alignment);
    AlignVert alignment_vert() const { return m_alignment_vert; }
    void set_alignment_vert(AlignVert alignment);
    bool read_only() const { return m_read_only; }
    void set_read_only(bool read_only);
    // A change is stored at once instead of when the cell is left.
    bool immediate_post() const { return m_immediate_post; }
    void set_immediate_post(bool immediate_post);

    void set_on_change(std::function<void()> on_change) { m_on_change = std::move(on_change); }

    // Default settings of a kind.
    static std::unique_ptr<EditProperties> create(EditorKind kind);

    // A value as a number (numbers, currency, Booleans as -1/0, dates as
    // serials, texts that read as numbers); nothing for null or other texts.
    static std::optional<double> number_of(const Value& value);
    // A value as a date serial (dates, numbers, texts that read as dates).
    static std::optional<double> date_serial_of(const Value& value);
    // Whether two values name the same thing: equal by the mixed-kind order,
    // or equal texts ignoring case (a stored "y" matches an item value "Y").
    static bool same_value(const Value& a, const Value& b);

protected:
    EditProperties() = default;
    // Copies the settings, never the change notice.
    EditProperties(const EditProperties& other);

    void changed();
    template <typename T> void update(T& field, const T& value)
    {
        if (!(field == value)) {
            field = value;
            changed();
        }
    }

private:
    AlignHorz m_alignment_horz = AlignHorz::Left;
    AlignVert m_alignment_vert = AlignVert::Top;
    bool m_read_only = false;
    bool m_immediate_post = false;
    std::function<void()> m_on_change;
};

} // namespace tavlo::grid
