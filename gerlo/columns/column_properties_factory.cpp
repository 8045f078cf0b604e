/*
 * Maps a grid editor's kind to a column-properties class through one constant table, so that
 * creating the object and naming its type share a single lookup. class_for scans the table for the
 * entry whose kind matches the editor's. Both public functions return their empty value (nullptr
 * or an empty view) when the editor is null or its kind has no entry.
 */
#include "gerlo/columns/column_properties_factory.h"

#include "gerlo/columns/t_x_check_column_properties.h"
#include "gerlo/columns/t_x_currency_column_properties.h"
#include "gerlo/columns/t_x_date_column_properties.h"
#include "gerlo/columns/t_x_hyperlink_column_properties.h"
#include "gerlo/columns/t_x_mask_column_properties.h"
#include "gerlo/columns/t_x_text_column_properties.h"

namespace tavlo::gerlo {

namespace {

using grid::EditorKind;

// Creates one object of the given class and binds it to the column and kind before returning it;
// no AddRef is added here, so the caller gets the reference make_object produced.
template <class Properties> IDispatch* make_bound(const ColumnLink& column, EditorKind kind)
{
    Properties* object = com::make_object<Properties>();
    object->bind(column, kind);
    return object;
}

// One row of the lookup: the editor kind it answers, the name GetPropTypeName reports, and the
// creator for that class.
struct PropertiesClass {
    EditorKind kind;
    std::string_view type_name;
    IDispatch* (*make)(const ColumnLink& column, EditorKind kind);
};

// The hosts' spelling of the names, lower-case ones included.
constexpr PropertiesClass properties_classes[] = {
    { EditorKind::Currency, "Currency", &make_bound<TXCurrencyColumnProperties> },
    { EditorKind::CheckBox, "Check", &make_bound<TXCheckColumnProperties> },
    { EditorKind::Mask, "Mask", &make_bound<TXMaskColumnProperties> },
    { EditorKind::Date, "Date", &make_bound<TXDateColumnProperties> },
    { EditorKind::HyperLink, "hyperlink", &make_bound<TXHyperlinkColumnProperties> },
    { EditorKind::Text, "text", &make_bound<TXTextColumnProperties> },
};

const PropertiesClass* class_for(const grid::EditProperties* editor)
{
    if (!editor)
        return nullptr;
    // The first match is returned; each kind appears once in the table, so the row order changes
    // only how long the scan takes.
    for (const PropertiesClass& entry : properties_classes)
        if (entry.kind == editor->kind())
            return &entry;
    return nullptr;
}

} // namespace

// The entry's own kind is passed to make, and it equals editor->kind() because that is how the
// entry was matched.
IDispatch* create_column_properties(const ColumnLink& column, const grid::EditProperties* editor)
{
    const PropertiesClass* entry = class_for(editor);
    return entry ? entry->make(column, entry->kind) : nullptr;
}

std::string_view column_properties_type_name(const grid::EditProperties* editor)
{
    const PropertiesClass* entry = class_for(editor);
    return entry ? entry->type_name : std::string_view();
}

} // namespace tavlo::gerlo
