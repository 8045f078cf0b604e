/*
 * Keeps two list boxes and a banded preview view in step. fill sorts each column into one list by
 * its editor, its visibility and its tag. add and remove move the selected entry across, then show
 * or hide its column through show_column and hide_column. With more than one band, these also
 * adjust the column's band and that band's parent. Each list item carries its column pointer as
 * the item object, which move_selected reads back, so fill must run before add or remove.
 */
#include "gerlo/dialogs/column_chooser.h"

#include "gerlo/adapter/tavlo_adapter.h"
#include "platform/grid/band.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/check_box_properties.h"
#include "platform/ui/list_box.h"

namespace tavlo::gerlo {

namespace {

bool is_check_box(const grid::BandedColumn& column)
{
    // A column with no properties does not count as a check box.
    return column.properties() && column.properties()->kind() == grid::EditorKind::CheckBox;
}

bool has_own_pictures(const grid::BandedColumn& column)
{
    // The cast relies on the kind check before it, so only check-box properties are read as
    // CheckBoxProperties.
    return is_check_box(column)
        && static_cast<const grid::CheckBoxProperties*>(column.properties())->has_glyph();
}

bool has_visible_child(const grid::BandedTableView& view, const grid::Band& band)
{
    for (int i = 0; i < view.band_count(); ++i) {
        const grid::Band& other = view.band(i);
        if (other.parent() == &band && other.visible())
            return true;
    }
    return false;
}

bool has_visible_column(const grid::BandedTableView& view, const grid::Band& band)
{
    for (const grid::BandedColumn* column : view.band_columns(band))
        if (column->visible())
            return true;
    return false;
}

// Moves the selected entry of `from` to the end of `to`; its column, or null.
grid::BandedColumn* move_selected(ui::ListBox& from, ui::ListBox& to)
{
    // A negative index means nothing is selected, and both lists are left untouched.
    const int index = from.item_index();
    if (index < 0)
        return nullptr;
    // The column is read before delete_item, so the pointer is still at hand after the removal.
    auto* column = static_cast<grid::BandedColumn*>(from.item_object(index));
    to.add_item(from.item_text(index), column);
    from.delete_item(index);
    return column;
}

} // namespace

ColumnChooser::ColumnChooser(ui::ListBox& available, ui::ListBox& chosen, grid::BandedTableView& view)
    : m_available(available)
    , m_chosen(chosen)
    , m_view(view)
{ }

void ColumnChooser::fill()
{
    m_available.clear();
    m_chosen.clear();
    for (int i = 0; i < m_view.column_count(); ++i) {
        grid::BandedColumn& column = m_view.column(i);
        // This test runs before the visibility test, so even a visible column with glyphs of its
        // own is hidden and dropped from both lists.
        if (has_own_pictures(column)) {
            column.set_visible(false);
            continue;
        }
        // A hidden column whose tag has the csVisible bit goes to the available list; a hidden one
        // without the bit is skipped.
        const bool hidden_by_user = (column.tag() & csVisible) != 0;
        if (!column.visible() && !hidden_by_user)
            continue;
        if (is_check_box(column)) {
            column.set_visible(false);
            m_available.add_item(column.caption(), &column);
        } else if (column.visible()) {
            m_chosen.add_item(column.caption(), &column);
        } else {
            m_available.add_item(column.caption(), &column);
        }
    }
}

void ColumnChooser::add()
{
    if (grid::BandedColumn* column = move_selected(m_available, m_chosen))
        show_column(*column);
}

void ColumnChooser::remove()
{
    if (grid::BandedColumn* column = move_selected(m_chosen, m_available))
        hide_column(*column);
}

void ColumnChooser::show_column(grid::BandedColumn& column)
{
    column.set_visible(true);
    grid::Band* band = column.band();
    // With one band or none, or a column outside any band, only the column itself changes.
    if (m_view.band_count() <= 1 || !band)
        return;
    band->set_visible(true);
    // The band shown just above is itself a visible child of this parent, so the parent is shown
    // whenever there is one.
    if (grid::Band* parent = band->parent(); parent && has_visible_child(m_view, *parent))
        parent->set_visible(true);
}

void ColumnChooser::hide_column(grid::BandedColumn& column)
{
    column.set_visible(false);
    grid::Band* band = column.band();
    if (m_view.band_count() <= 1 || !band)
        return;
    // A band keeps showing while it still shows a chosen column: hiding it
    // would drop those columns from the preview, and so from the file.
    if (has_visible_child(m_view, *band) || has_visible_column(m_view, *band))
        return;
    band->set_visible(false);
    // The parent is hidden only once none of its child bands is still visible.
    if (grid::Band* parent = band->parent(); parent && !has_visible_child(m_view, *parent))
        parent->set_visible(false);
}

} // namespace tavlo::gerlo
