/*
 * Keeps at most one Style per StyleKind in a fixed array indexed by the kind's number, and makes,
 * removes and copies them on request. Every style the sheet makes or copies gets its change notice
 * pointed back at the sheet, so a change to any style, or to which styles exist, ends in one call
 * of the sheet's own notice.
 */
#include "platform/grid/style_sheet.h"

#include <cassert>

namespace tavlo::grid {

namespace {

// Turns a kind into its array index; debug builds stop on a number outside the style_kind_count
// kinds.
std::size_t slot(StyleKind kind)
{
    auto index = static_cast<std::size_t>(kind);
    assert(index < static_cast<std::size_t>(style_kind_count));
    return index;
}

} // namespace

std::string_view StyleSheet::class_name() const
{
    return "TcxGridBandedTableViewStyleSheet";
}

Style* StyleSheet::style(StyleKind kind)
{
    return m_styles[slot(kind)].get();
}

const Style* StyleSheet::style(StyleKind kind) const
{
    return m_styles[slot(kind)].get();
}

Style& StyleSheet::ensure(StyleKind kind)
{
    auto& style = m_styles[slot(kind)];
    if (!style) {
        style = std::make_unique<Style>();
        // Hooked before the sheet's notice runs, so later edits of the new style also reach the
        // sheet.
        hook(*style);
        changed();
    }
    return *style;
}

void StyleSheet::remove(StyleKind kind)
{
    auto& style = m_styles[slot(kind)];
    if (style) {
        style.reset();
        changed();
    }
}

void StyleSheet::clear()
{
    for (auto& style : m_styles)
        style.reset();
    // Notifies even when no style existed.
    changed();
}

void StyleSheet::assign(const StyleSheet& other)
{
    if (&other == this)
        return;
    for (std::size_t i = 0; i < m_styles.size(); ++i) {
        if (other.m_styles[i]) {
            // The Style copy takes values and marks but not the notice, so the copy is hooked to
            // this sheet straight after.
            m_styles[i] = std::make_unique<Style>(*other.m_styles[i]);
            hook(*m_styles[i]);
        } else {
            m_styles[i].reset();
        }
    }
    changed();
}

void StyleSheet::set_on_change(std::function<void()> on_change)
{
    m_on_change = std::move(on_change);
}

void StyleSheet::changed()
{
    if (m_on_change)
        m_on_change();
}

void StyleSheet::hook(Style& style)
{
    style.set_on_change([this] { changed(); });
}

} // namespace tavlo::grid
