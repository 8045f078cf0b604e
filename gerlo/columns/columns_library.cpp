// The tables of IXColumn and the six column-properties interfaces, and their
// classes. Dispatch identifiers and member order are fixed: hosts call the
// members by identifier and by slot.

#include "gerlo/columns/columns_library.h"

#include "gerlo/columns/column_ids.h"
#include "gerlo/columns/t_x_check_column_properties.h"
#include "gerlo/columns/t_x_column.h"
#include "gerlo/columns/t_x_currency_column_properties.h"
#include "gerlo/columns/t_x_date_column_properties.h"
#include "gerlo/columns/t_x_hyperlink_column_properties.h"
#include "gerlo/columns/t_x_mask_column_properties.h"
#include "gerlo/columns/t_x_text_column_properties.h"
#include "platform/com/table_builder.h"

namespace tavlo::gerlo {

using namespace tavlo::com;

// Builds the table once, on the first call, as a function-local static, so every caller gets the
// same object and C++ guarantees thread-safe initialization.
const InterfaceTable& x_column_table()
{
    using I = IXColumn;
    // Identifiers run 0xc9 to 0xe2 in steps of one, in IXColumn's slot order. index is read-only
    // (prop_get), GetProperties and GetPropTypeName are methods, and GroupFooterFormat comes after
    // them at 0xe2. VT_BOOL is given exactly for the VARIANT_BOOL members.
    static const InterfaceTable table("IXColumn", IID_IXColumn, "Dispatch interface for XColumn Object",
        InterfaceKind::Dual,
        {
            prop<&I::get_Caption, &I::put_Caption>(0xc9, "Caption"),
            prop<&I::get_ValueType, &I::put_ValueType>(0xca, "ValueType"),
            prop<&I::get_FooterAlignHorz, &I::put_FooterAlignHorz>(0xcb, "FooterAlignHorz"),
            prop<&I::get_HeaderAlignHorz, &I::put_HeaderAlignHorz>(0xcc, "HeaderAlignHorz"),
            prop<&I::get_HeaderAlignVert, &I::put_HeaderAlignVert>(0xcd, "HeaderAlignVert"),
            prop<&I::get_Hidden, &I::put_Hidden>(0xce, "Hidden", VT_BOOL),
            prop<&I::get_MinWidth, &I::put_MinWidth>(0xcf, "MinWidth"),
            prop<&I::get_Name, &I::put_Name>(0xd0, "Name"),
            prop<&I::get_CellMerging, &I::put_CellMerging>(0xd1, "CellMerging", VT_BOOL),
            prop<&I::get_Editing, &I::put_Editing>(0xd2, "Editing", VT_BOOL),
            prop<&I::get_HorzSizing, &I::put_HorzSizing>(0xd3, "HorzSizing", VT_BOOL),
            prop<&I::get_Moving, &I::put_Moving>(0xd4, "Moving", VT_BOOL),
            prop<&I::get_Sorting, &I::put_Sorting>(0xd5, "Sorting", VT_BOOL),
            prop<&I::get_VertSizing, &I::put_VertSizing>(0xd6, "VertSizing", VT_BOOL),
            prop<&I::get_BandIndex, &I::put_BandIndex>(0xd7, "BandIndex"),
            prop<&I::get_ColIndex, &I::put_ColIndex>(0xd8, "ColIndex"),
            prop<&I::get_LineCount, &I::put_LineCount>(0xd9, "LineCount"),
            prop<&I::get_RowIndex, &I::put_RowIndex>(0xda, "RowIndex"),
            prop<&I::get_FooterFormat, &I::put_FooterFormat>(0xdb, "FooterFormat"),
            prop<&I::get_FooterKind, &I::put_FooterKind>(0xdc, "FooterKind"),
            prop<&I::get_Visible, &I::put_Visible>(0xdd, "Visible", VT_BOOL),
            prop<&I::get_Width, &I::put_Width>(0xde, "Width"),
            prop_get<&I::get_index>(0xdf, "index"),
            method<&I::GetProperties>(0xe0, "GetProperties"),
            method<&I::GetPropTypeName>(0xe1, "GetPropTypeName"),
            prop<&I::get_GroupFooterFormat, &I::put_GroupFooterFormat>(0xe2, "GroupFooterFormat"),
        });
    // The static lives until the program exits, so the reference stays valid for the coclass that
    // is built from it.
    return table;
}

// The check editor's table has three properties.
const InterfaceTable& x_check_column_properties_table()
{
    using I = IXCheckColumnProperties;
    // NullStyle comes first at 0xc9, ahead of the AlignHorz and ReadOnly members the other editors
    // share, following IXCheckColumnProperties' slot order.
    static const InterfaceTable table("IXCheckColumnProperties", IID_IXCheckColumnProperties,
        "Dispatch interface for CheckColumnPropertys Object", InterfaceKind::Dual,
        {
            prop<&I::get_NullStyle, &I::put_NullStyle>(0xc9, "NullStyle"),
            prop<&I::get_AlignHorz, &I::put_AlignHorz>(0xca, "AlignHorz"),
            prop<&I::get_ReadOnly, &I::put_ReadOnly>(0xcb, "ReadOnly", VT_BOOL),
        });
    // Returns the same static on every call.
    return table;
}

// The text editor's table has eight properties, 0xc9 to 0xd0, with no gaps.
const InterfaceTable& x_text_column_properties_table()
{
    using I = IXTextColumnProperties;
    // AlignHorz, AlignVert and ReadOnly take 0xc9 to 0xcb here, as they do in the hyperlink and
    // date tables.
    static const InterfaceTable table("IXTextColumnProperties", IID_IXTextColumnProperties,
        "Dispatch interface for XTextColumnPropertys Object", InterfaceKind::Dual,
        {
            prop<&I::get_AlignHorz, &I::put_AlignHorz>(0xc9, "AlignHorz"),
            prop<&I::get_AlignVert, &I::put_AlignVert>(0xca, "AlignVert"),
            prop<&I::get_ReadOnly, &I::put_ReadOnly>(0xcb, "ReadOnly", VT_BOOL),
            prop<&I::get_AutoSelect, &I::put_AutoSelect>(0xcc, "AutoSelect", VT_BOOL),
            prop<&I::get_HideSelection, &I::put_HideSelection>(0xcd, "HideSelection", VT_BOOL),
            prop<&I::get_MaxLength, &I::put_MaxLength>(0xce, "MaxLength"),
            prop<&I::get_UseLeftAlignmentOnEditing, &I::put_UseLeftAlignmentOnEditing>(
                0xcf, "UseLeftAlignmentOnEditing", VT_BOOL),
            prop<&I::get_ValidateOnEnter, &I::put_ValidateOnEnter>(0xd0, "ValidateOnEnter", VT_BOOL),
        });
    // Returns the same static on every call.
    return table;
}

// Because of the gap, UseLeftAlignmentOnEditing and ValidateOnEnter sit at 0xd2 and 0xd3. An
// identifier is therefore not the member's position plus 0xc9, while the slots still follow the
// row order.
const InterfaceTable& x_hyperlink_column_properties_table()
{
    using I = IXHyperlinkColumnProperties;
    // 0xd1 is not used in this interface.
    static const InterfaceTable table("IXHyperlinkColumnProperties", IID_IXHyperlinkColumnProperties,
        "Dispatch interface for XHyperlinkColumnPropertys Object", InterfaceKind::Dual,
        {
            prop<&I::get_AlignHorz, &I::put_AlignHorz>(0xc9, "AlignHorz"),
            prop<&I::get_AlignVert, &I::put_AlignVert>(0xca, "AlignVert"),
            prop<&I::get_ReadOnly, &I::put_ReadOnly>(0xcb, "ReadOnly", VT_BOOL),
            prop<&I::get_AutoComplete, &I::put_AutoComplete>(0xcc, "AutoComplete", VT_BOOL),
            prop<&I::get_AutoSelect, &I::put_AutoSelect>(0xcd, "AutoSelect", VT_BOOL),
            prop<&I::get_LinkColor, &I::put_LinkColor>(0xce, "LinkColor"),
            prop<&I::get_Prefix, &I::put_Prefix>(0xcf, "Prefix"),
            prop<&I::get_SingleClick, &I::put_SingleClick>(0xd0, "SingleClick", VT_BOOL),
            prop<&I::get_UseLeftAlignmentOnEditing, &I::put_UseLeftAlignmentOnEditing>(
                0xd2, "UseLeftAlignmentOnEditing", VT_BOOL),
            prop<&I::get_ValidateOnEnter, &I::put_ValidateOnEnter>(0xd3, "ValidateOnEnter", VT_BOOL),
        });
    // Returns the same static on every call.
    return table;
}

// The date editor's table has eighteen properties, 0xc9 to 0xda, with no gaps.
const InterfaceTable& x_date_column_properties_table()
{
    using I = IXDateColumnProperties;
    // DateOnError, InputKind, Kind, MaxDate and MinDate carry no type tag; in
    // IXDateColumnProperties they are BSTR members, so dates and kinds are exchanged as text.
    static const InterfaceTable table("IXDateColumnProperties", IID_IXDateColumnProperties,
        "Dispatch interface for XDateColumnPropertys Object", InterfaceKind::Dual,
        {
            prop<&I::get_AlignHorz, &I::put_AlignHorz>(0xc9, "AlignHorz"),
            prop<&I::get_AlignVert, &I::put_AlignVert>(0xca, "AlignVert"),
            prop<&I::get_ReadOnly, &I::put_ReadOnly>(0xcb, "ReadOnly", VT_BOOL),
            prop<&I::get_ArrowForYear, &I::put_ArrowForYear>(0xcc, "ArrowForYear", VT_BOOL),
            prop<&I::get_ClearButton, &I::put_ClearButton>(0xcd, "ClearButton", VT_BOOL),
            prop<&I::get_NowButton, &I::put_NowButton>(0xce, "NowButton", VT_BOOL),
            prop<&I::get_TodayButton, &I::put_TodayButton>(0xcf, "TodayButton", VT_BOOL),
            prop<&I::get_DateOnError, &I::put_DateOnError>(0xd0, "DateOnError"),
            prop<&I::get_InputKind, &I::put_InputKind>(0xd1, "InputKind"),
            prop<&I::get_Kind, &I::put_Kind>(0xd2, "Kind"),
            prop<&I::get_MaxDate, &I::put_MaxDate>(0xd3, "MaxDate"),
            prop<&I::get_MinDate, &I::put_MinDate>(0xd4, "MinDate"),
            prop<&I::get_PostPopupValeOnTab, &I::put_PostPopupValeOnTab>(0xd5, "PostPopupValeOnTab", VT_BOOL),
            prop<&I::get_SaveTime, &I::put_SaveTime>(0xd6, "SaveTime", VT_BOOL),
            prop<&I::get_ShowTime, &I::put_ShowTime>(0xd7, "ShowTime", VT_BOOL),
            prop<&I::get_UseLeftAlignmentOnEditing, &I::put_UseLeftAlignmentOnEditing>(
                0xd8, "UseLeftAlignmentOnEditing", VT_BOOL),
            prop<&I::get_ValidateOnError, &I::put_ValidateOnError>(0xd9, "ValidateOnError", VT_BOOL),
            prop<&I::get_YearsInMonthList, &I::put_YearsInMonthList>(0xda, "YearsInMonthList", VT_BOOL),
        });
    // Returns the same static on every call.
    return table;
}

// The mask editor's table has fourteen properties, 0xc9 to 0xd6.
const InterfaceTable& x_mask_column_properties_table()
{
    using I = IXMaskColumnProperties;
    // ReadOnly is last here, at 0xd6, not third as in the text, hyperlink and date tables. Code
    // that reaches ReadOnly by slot or identifier cannot assume one position across these
    // interfaces.
    static const InterfaceTable table("IXMaskColumnProperties", IID_IXMaskColumnProperties,
        "Dispatch interface for XMaskColumnPropertys Object", InterfaceKind::Dual,
        {
            prop<&I::get_AlignHorz, &I::put_AlignHorz>(0xc9, "AlignHorz"),
            prop<&I::get_AlignVert, &I::put_AlignVert>(0xca, "AlignVert"),
            prop<&I::get_AlwaysShowBlanksAndLiterals, &I::put_AlwaysShowBlanksAndLiterals>(
                0xcb, "AlwaysShowBlanksAndLiterals", VT_BOOL),
            prop<&I::get_CaseInsensitive, &I::put_CaseInsensitive>(0xcc, "CaseInsensitive", VT_BOOL),
            prop<&I::get_EchoMode, &I::put_EchoMode>(0xcd, "EchoMode"),
            prop<&I::get_EditMask, &I::put_EditMask>(0xce, "EditMask"),
            prop<&I::get_HideSelection, &I::put_HideSelection>(0xcf, "HideSelection", VT_BOOL),
            prop<&I::get_IgnoreMaskBlank, &I::put_IgnoreMaskBlank>(0xd0, "IgnoreMaskBlank", VT_BOOL),
            prop<&I::get_MaskKind, &I::put_MaskKind>(0xd1, "MaskKind"),
            prop<&I::get_MaxLength, &I::put_MaxLength>(0xd2, "MaxLength"),
            prop<&I::get_PasswordChar, &I::put_PasswordChar>(0xd3, "PasswordChar"),
            prop<&I::get_UseLeftAlignmentOnEditing, &I::put_UseLeftAlignmentOnEditing>(
                0xd4, "UseLeftAlignmentOnEditing", VT_BOOL),
            prop<&I::get_ValidateOnEnter, &I::put_ValidateOnEnter>(0xd5, "ValidateOnEnter", VT_BOOL),
            prop<&I::get_ReadOnly, &I::put_ReadOnly>(0xd6, "ReadOnly", VT_BOOL),
        });
    // Returns the same static on every call.
    return table;
}

// The currency editor's table has eleven properties and one method; it has no ReadOnly member.
const InterfaceTable& x_currency_column_properties_table()
{
    using I = IXCurrencyColumnProperties;
    // MinValue is a CY in the interface and carries no tag. GetName is a method at 0xd4, the last
    // slot, after ValidateOnEnter.
    static const InterfaceTable table("IXCurrencyColumnProperties", IID_IXCurrencyColumnProperties,
        "Dispatch interface for XCurrencyColumn Object", InterfaceKind::Dual,
        {
            prop<&I::get_AlignHorz, &I::put_AlignHorz>(0xc9, "AlignHorz"),
            prop<&I::get_AlignVert, &I::put_AlignVert>(0xca, "AlignVert"),
            prop<&I::get_DecimalPlaces, &I::put_DecimalPlaces>(0xcb, "DecimalPlaces"),
            prop<&I::get_DisplayFormat, &I::put_DisplayFormat>(0xcc, "DisplayFormat"),
            prop<&I::get_HideSelection, &I::put_HideSelection>(0xcd, "HideSelection", VT_BOOL),
            prop<&I::get_MinValue, &I::put_MinValue>(0xce, "MinValue"),
            prop<&I::get_MaxLength, &I::put_MaxLength>(0xcf, "MaxLength"),
            prop<&I::get_UseDisplayFormatWhenEditing, &I::put_UseDisplayFormatWhenEditing>(
                0xd0, "UseDisplayFormatWhenEditing", VT_BOOL),
            prop<&I::get_UseLeftAlignmentOnEditing, &I::put_UseLeftAlignmentOnEditing>(
                0xd1, "UseLeftAlignmentOnEditing", VT_BOOL),
            prop<&I::get_UseThousandSeparator, &I::put_UseThousandSeparator>(
                0xd2, "UseThousandSeparator", VT_BOOL),
            prop<&I::get_ValidateOnEnter, &I::put_ValidateOnEnter>(0xd3, "ValidateOnEnter", VT_BOOL),
            method<&I::GetName>(0xd4, "GetName"),
        });
    // Returns the same static on every call.
    return table;
}

// Each coclass accessor follows the same pattern. Its static is built on the first call and takes
// the interface table by reference, so the table is always initialized before the coclass that
// points at it.
const CoclassInfo& x_column_class()
{
    // Joins the class name, CLSID and description to the IXColumn table.
    static const CoclassInfo coclass("XColumn", CLSID_XColumn, "XColumn Object", x_column_table());
    // Returns the same static on every call.
    return coclass;
}

const CoclassInfo& x_check_column_properties_class()
{
    // Uses the check interface table as the class's interface.
    static const CoclassInfo coclass("XCheckColumnProperties", CLSID_XCheckColumnProperties,
        "CheckColumnPropertys Object", x_check_column_properties_table());
    return coclass;
}

// Same pattern for the text editor's class.
const CoclassInfo& x_text_column_properties_class()
{
    static const CoclassInfo coclass("XTextColumnProperties", CLSID_XTextColumnProperties,
        "XTextColumnPropertys Object", x_text_column_properties_table());
    return coclass;
}

// Same pattern for the hyperlink editor's class.
const CoclassInfo& x_hyperlink_column_properties_class()
{
    static const CoclassInfo coclass("XHyperlinkColumnProperties", CLSID_XHyperlinkColumnProperties,
        "XHyperlinkColumnPropertys Object", x_hyperlink_column_properties_table());
    return coclass;
}

// Same pattern for the date editor's class.
const CoclassInfo& x_date_column_properties_class()
{
    static const CoclassInfo coclass("XDateColumnProperties", CLSID_XDateColumnProperties,
        "XDateColumnPropertys Object", x_date_column_properties_table());
    return coclass;
}

// Same pattern for the mask editor's class.
const CoclassInfo& x_mask_column_properties_class()
{
    static const CoclassInfo coclass("XMaskColumnProperties", CLSID_XMaskColumnProperties,
        "XMaskColumnPropertys Object", x_mask_column_properties_table());
    return coclass;
}

// Only this coclass passes the two trailing constructor arguments, nullptr and TYPEFLAG_FCONTROL;
// the other six calls leave them out.
const CoclassInfo& x_currency_column_properties_class()
{
    // Flagged as a control and not creatable in the type library; its
    // factory is registered like the others all the same.
    static const CoclassInfo coclass("XCurrencyColumnProperties", CLSID_XCurrencyColumnProperties,
        "XCurrencyColumn Object", x_currency_column_properties_table(), nullptr, TYPEFLAG_FCONTROL);
    // Returns the same static on every call.
    return coclass;
}

// Each call builds a new vector, but its pointers refer to the same static tables. The order is
// column, check, text, hyperlink, date, mask, currency.
std::vector<const InterfaceTable*> column_tables()
{
    return { &x_column_table(), &x_check_column_properties_table(), &x_text_column_properties_table(),
        &x_hyperlink_column_properties_table(), &x_date_column_properties_table(),
        &x_mask_column_properties_table(), &x_currency_column_properties_table() };
}

// Uses the same order as column_tables, so index i in one vector refers to the class whose
// interface sits at index i in the other.
std::vector<const CoclassInfo*> column_classes()
{
    return { &x_column_class(), &x_check_column_properties_class(), &x_text_column_properties_class(),
        &x_hyperlink_column_properties_class(), &x_date_column_properties_class(),
        &x_mask_column_properties_class(), &x_currency_column_properties_class() };
}

// Each entry pairs a coclass with create_instance of the implementation class whose interface that
// coclass's table describes. A mismatched pair would hand hosts an object whose slots do not match
// the registered table.
std::vector<ClassEntry> column_class_entries()
{
    // Designated initializers name both fields, so a field added to ClassEntry later cannot be
    // filled by position by mistake.
    return {
        ClassEntry { .coclass = &x_column_class(), .create = &create_instance<TXColumn> },
        ClassEntry { .coclass = &x_check_column_properties_class(),
            .create = &create_instance<TXCheckColumnProperties> },
        ClassEntry { .coclass = &x_text_column_properties_class(),
            .create = &create_instance<TXTextColumnProperties> },
        ClassEntry { .coclass = &x_hyperlink_column_properties_class(),
            .create = &create_instance<TXHyperlinkColumnProperties> },
        ClassEntry { .coclass = &x_date_column_properties_class(),
            .create = &create_instance<TXDateColumnProperties> },
        ClassEntry { .coclass = &x_mask_column_properties_class(),
            .create = &create_instance<TXMaskColumnProperties> },
        ClassEntry { .coclass = &x_currency_column_properties_class(),
            .create = &create_instance<TXCurrencyColumnProperties> },
    };
}

} // namespace tavlo::gerlo
