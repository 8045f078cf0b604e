// The tables of ITavlo and ITavloEvents, the control class, the type library
// "Gerlo Library" and the server module.

#include "gerlo/control/gerlo_library.h"

#include "gerlo/columns/columns_library.h"
#include "gerlo/control/gerlo_ids.h"
#include "gerlo/control/i_tavlo.h"
#include "gerlo/control/tavlo_impl.h"
#include "gerlo/print/print_template.h"
#include "platform/com/table_builder.h"

namespace tavlo::gerlo {

using namespace tavlo::com;

// Builds the ITavlo description on the first call and returns the same object on every later call.
// A function-local static is initialised once even when several threads call at the same moment.
// Building it on first use means no other file's static can see it half-made. tavlo_class and
// gerlo_type_library reach the table only through this call.
const InterfaceTable& tavlo_table()
{
    // Each entry binds a member pointer to a dispatch id and a name. prop gives a getter and a
    // setter, prop_get and prop_put give only one side, and method gives an operation. In a
    // method, arg entries are required and opt entries carry the default used when a caller leaves
    // them out. The entries run in ITavlo's slot order, not in id order: GridFontName (0xe2)
    // follows GridFontSize (0xef), and CellHeight (0xe0) follows GridFontStyle (0xf1). A new
    // member therefore goes at its slot position and takes an unused id.
    static const InterfaceTable table("ITavlo", IID_ITavlo, "Dispatch interface for Tavlo Control",
        InterfaceKind::Dual,
        {
            prop<&ITavlo::get_Visible, &ITavlo::put_Visible>(0xc9, "Visible", VT_BOOL),
            prop<&ITavlo::get_AutoScroll, &ITavlo::put_AutoScroll>(0xca, "AutoScroll", VT_BOOL),
            prop<&ITavlo::get_AutoSize, &ITavlo::put_AutoSize>(0xcb, "AutoSize", VT_BOOL),
            prop<&ITavlo::get_AxBorderStyle, &ITavlo::put_AxBorderStyle>(0xcc, "AxBorderStyle"),
            prop<&ITavlo::get_Caption, &ITavlo::put_Caption>(-518, "Caption"),
            prop<&ITavlo::get_KeyPreview, &ITavlo::put_KeyPreview>(0xcd, "KeyPreview", VT_BOOL),
            prop<&ITavlo::get_PixelsPerInch, &ITavlo::put_PixelsPerInch>(0xce, "PixelsPerInch"),
            prop<&ITavlo::get_PrintScale, &ITavlo::put_PrintScale>(0xcf, "PrintScale"),
            prop<&ITavlo::get_Scaled, &ITavlo::put_Scaled>(0xd0, "Scaled", VT_BOOL),
            prop_get<&ITavlo::get_Active>(0xd1, "Active", VT_BOOL),
            prop<&ITavlo::get_DropTarget, &ITavlo::put_DropTarget>(0xd2, "DropTarget", VT_BOOL),
            prop<&ITavlo::get_HelpFile, &ITavlo::put_HelpFile>(0xd3, "HelpFile"),
            prop<&ITavlo::get_ScreenSnap, &ITavlo::put_ScreenSnap>(0xd4, "ScreenSnap", VT_BOOL),
            prop<&ITavlo::get_SnapBuffer, &ITavlo::put_SnapBuffer>(0xd5, "SnapBuffer"),
            prop<&ITavlo::get_DoubleBuffered, &ITavlo::put_DoubleBuffered>(0xd6, "DoubleBuffered", VT_BOOL),
            prop_get<&ITavlo::get_AlignDisabled>(0xd7, "AlignDisabled", VT_BOOL),
            prop_get<&ITavlo::get_VisibleDockClientCount>(0xd8, "VisibleDockClientCount"),
            prop<&ITavlo::get_Enabled, &ITavlo::put_Enabled>(-514, "Enabled", VT_BOOL),
            method<&ITavlo::SetValue>(
                0xd9, "SetValue", { arg("RecordIndex"), arg("ItemIndex"), arg("Value") }),
            method<&ITavlo::InsertValues>(0xda, "InsertValues", { arg("RecordIndex") }),
            method<&ITavlo::AddColumnHeader>(0xdb, "AddColumnHeader",
                { arg("AType"), arg("ACaption"), opt("AAlignDataHorz", u"left"),
                    opt("AAlignDataVert", u"top"), opt("AAlignHeaderHorz", u"left"),
                    opt("AAlignHeaderVert", u"top"), opt("AVisible", true), opt("ASorting", true),
                    opt("ASizing", true), opt("AVerSizing", false), opt("AMoving", false),
                    opt("ACellMerging", false), opt("ADisableEditor", false), opt("AWidth", 0),
                    opt("AColIndex", -1), opt("ARowIndex", -1), opt("ALineCount", 1),
                    opt("AParentBandIndex", 0), opt("AFiltering", true) }),
            method<&ITavlo::AppendValues>(0xdc, "AppendValues"),
            method<&ITavlo::BeginUpdate>(0xdd, "BeginUpdate"),
            method<&ITavlo::EndUpdate>(0xde, "EndUpdate"),
            method<&ITavlo::GetValue>(0xdf, "GetValue", { arg("ARecordIndex"), arg("AItemIndex") }),
            method<&ITavlo::SetStyleProperty>(
                0xe1, "SetStyleProperty", { arg("AStyleType"), arg("AProperty"), arg("AValue") }),
            method<&ITavlo::GetNextCheckedRecord>(0xe3, "GetNextCheckedRecord", { arg("AItemIndex") }),
            method<&ITavlo::ResetCheckedRecordIndex>(0xe4, "ResetCheckedRecordIndex"),
            method<&ITavlo::GetCheckedRecordCount>(0xe5, "GetCheckedRecordCount", { arg("AItemIndex") }),
            method<&ITavlo::Clear>(0xe6, "Clear"),
            method<&ITavlo::GetStyleProperty>(
                0xe7, "GetStyleProperty", { arg("AStyleType"), arg("AProperty") }),
            method<&ITavlo::RgbColor>(0xe8, "RgbColor", { arg("ARed"), arg("AGreen"), arg("ABlue") }),
            prop<&ITavlo::get_GridLineColor, &ITavlo::put_GridLineColor>(0xe9, "GridLineColor"),
            prop<&ITavlo::get_DetailFrameColor, &ITavlo::put_DetailFrameColor>(0xea, "DetailFrameColor"),
            prop<&ITavlo::get_DetailFrameWidth, &ITavlo::put_DetailFrameWidth>(0xeb, "DetailFrameWidth"),
            prop<&ITavlo::get_HeaderBorderColor, &ITavlo::put_HeaderBorderColor>(0xec, "HeaderBorderColor"),
            method<&ITavlo::SetColumStyleProperty>(0xed, "SetColumStyleProperty",
                { arg("AItemIndex"), arg("AStyleType"), arg("AProperty"), arg("AValue") }),
            method<&ITavlo::GetColumStyleProperty>(
                0xee, "GetColumStyleProperty", { arg("AItemIndex"), arg("AStyleType"), arg("AProperty") }),
            prop<&ITavlo::get_GridFontSize, &ITavlo::put_GridFontSize>(0xef, "GridFontSize"),
            prop<&ITavlo::get_GridFontName, &ITavlo::put_GridFontName>(0xe2, "GridFontName"),
            prop<&ITavlo::get_GridFontColor, &ITavlo::put_GridFontColor>(0xf0, "GridFontColor"),
            prop<&ITavlo::get_GridFontStyle, &ITavlo::put_GridFontStyle>(0xf1, "GridFontStyle"),
            prop<&ITavlo::get_CellHeight, &ITavlo::put_CellHeight>(0xe0, "CellHeight"),
            prop<&ITavlo::get_HeaderHeight, &ITavlo::put_HeaderHeight>(0xf2, "HeaderHeight"),
            prop<&ITavlo::get_BandHeaderHeight, &ITavlo::put_BandHeaderHeight>(0xf3, "BandHeaderHeight"),
            prop<&ITavlo::get_BandHeaderLineCount, &ITavlo::put_BandHeaderLineCount>(
                0xf4, "BandHeaderLineCount"),
            method<&ITavlo::SetColumProperty>(
                0xf5, "SetColumProperty", { arg("AItemIndex"), arg("AColumProperty"), arg("AValue") }),
            method<&ITavlo::GetColumProperty>(0xf6, "GetColumProperty"),
            method<&ITavlo::SetColumTypeProperty>(0xf7, "SetColumTypeProperty"),
            method<&ITavlo::GetColumTypeProperty>(0xf8, "GetColumTypeProperty"),
            method<&ITavlo::GetColumn>(0xfb, "GetColumn", { arg("AItemIndex") }),
            prop<&ITavlo::get_AutoWidth, &ITavlo::put_AutoWidth>(0xfc, "AutoWidth", VT_BOOL),
            method<&ITavlo::RowIndexToRecordIndex>(0xfd, "RowIndexToRecordIndex", { arg("ARowIndex") }),
            method<&ITavlo::RecordIndexToRowIndex>(0xfe, "RecordIndexToRowIndex", { arg("ARecordIndex") }),
            prop_get<&ITavlo::get_RecordCount>(0xff, "RecordCount"),
            prop_get<&ITavlo::get_RowCount>(0x100, "RowCount"),
            prop_get<&ITavlo::get_ItemCount>(0x101, "ItemCount"),
            prop_get<&ITavlo::get_ColumnCount>(0x102, "ColumnCount"),
            prop<&ITavlo::get_FocusedRowIndex, &ITavlo::put_FocusedRowIndex>(0x103, "FocusedRowIndex"),
            prop<&ITavlo::get_FocusedRecordIndex, &ITavlo::put_FocusedRecordIndex>(
                0x104, "FocusedRecordIndex"),
            prop<&ITavlo::get_FocusedItemIndex, &ITavlo::put_FocusedItemIndex>(0x105, "FocusedItemIndex"),
            prop<&ITavlo::get_FocusedColumnIndex, &ITavlo::put_FocusedColumnIndex>(
                0x106, "FocusedColumnIndex"),
            prop<&ITavlo::get_ViewInfoFileName, &ITavlo::put_ViewInfoFileName>(0x107, "ViewInfoFileName"),
            method<&ITavlo::GetText>(0x109, "GetText", { arg("ARecordIndex"), arg("AItemIndex") }),
            prop<&ITavlo::get_Indicator, &ITavlo::put_Indicator>(0x108, "Indicator", VT_BOOL),
            prop<&ITavlo::get_IndicatorShowSeq, &ITavlo::put_IndicatorShowSeq>(
                0x10b, "IndicatorShowSeq", VT_BOOL),
            prop_put<&ITavlo::put_IndicatorSelectColor>(0x10c, "IndicatorSelectColor"),
            prop<&ITavlo::get_IndicatorWidth, &ITavlo::put_IndicatorWidth>(0x10a, "IndicatorWidth"),
            method<&ITavlo::GetItemIndexFromCaption>(0x10d, "GetItemIndexFromCaption",
                { arg("ACaption"), opt("ALIke", false), opt("AMatchCase", true) }),
            method<&ITavlo::SetRecordColor>(0x10e, "SetRecordColor", { arg("ARecordIndex"), arg("AColor") }),
            method<&ITavlo::SerRecordTextColor>(
                0x10f, "SerRecordTextColor", { arg("ARecordIndex"), arg("ATextColor") }),
            method<&ITavlo::GetRecordColor>(0x110, "GetRecordColor", { arg("ARecordIndex") }),
            method<&ITavlo::GetRecordTextColor>(0x111, "GetRecordTextColor", { arg("ARecordIndex") }),
            prop<&ITavlo::get_DefaultSeq, &ITavlo::put_DefaultSeq>(0xfa, "DefaultSeq"),
            prop<&ITavlo::get_BandHeaders, &ITavlo::put_BandHeaders>(0x112, "BandHeaders", VT_BOOL),
            method<&ITavlo::AddBandHeader>(0x113, "AddBandHeader",
                { opt("ACaption", u"''"), opt("AHeaderAlignHorz", 0), opt("AHeaderAlignVert", 0),
                    opt("AWidth", 80), opt("AVisible", true), opt("AMoving", true), opt("ASizing", true),
                    opt("AHoldOwnColumnOnly", false), opt("AFixedKind", u"none"), opt("AColIndex", -1),
                    opt("AParentBandIndex", -1) }),
            prop<&ITavlo::get_WaitMessage, &ITavlo::put_WaitMessage>(0x114, "WaitMessage"),
            prop<&ITavlo::get_PopupMenuShow, &ITavlo::put_PopupMenuShow>(0x115, "PopupMenuShow", VT_BOOL),
            method<&ITavlo::LoadFromInit>(0x117, "LoadFromInit"),
            prop<&ITavlo::get_RegKey, &ITavlo::put_RegKey>(0x118, "RegKey"),
            prop<&ITavlo::get_FilteredHeaderColor, &ITavlo::put_FilteredHeaderColor>(
                0xf9, "FilteredHeaderColor"),
            method<&ITavlo::ShowDetailed>(0x119, "ShowDetailed", { arg("ARecordIndex") }),
            prop<&ITavlo::get_DetailedView, &ITavlo::put_DetailedView>(0x11a, "DetailedView", VT_BOOL),
            method<&ITavlo::SetSubSummary>(0x11b, "SetSubSummary",
                { arg("AItemIndex"), arg("AKind"), arg("AFormat"), flag("AFooterVisible") }),
            method<&ITavlo::SetSummary>(0x11c, "SetSummary",
                { arg("AItemIndex"), arg("AKind"), arg("AFormat"), flag("AFooterVisible") }),
            method<&ITavlo::SubSummaryCancel>(0x11d, "SubSummaryCancel"),
            method<&ITavlo::AddGroupItem>(0x11e, "AddGroupItem", { arg("AItemIndex") }),
            prop<&ITavlo::get_Footer, &ITavlo::put_Footer>(0x11f, "Footer", VT_BOOL),
            method<&ITavlo::ShowPrint>(0x120, "ShowPrint"),
            method<&ITavlo::GridObject>(0x121, "GridObject"),
            method<&ITavlo::ShowPreview>(0x124, "ShowPreview"),
            prop<&ITavlo::get_ReportFilePath, &ITavlo::put_ReportFilePath>(0x125, "ReportFilePath"),
            method<&ITavlo::SetRecordDefaultColor>(0x127, "SetRecordDefaultColor", { arg("ARecordIndex") }),
            prop_get<&ITavlo::get_UpdateLockCount>(0x116, "UpdateLockCount"),
            prop<&ITavlo::get_SelectHighLight, &ITavlo::put_SelectHighLight>(
                0x128, "SelectHighLight", VT_BOOL),
            prop<&ITavlo::get_InvertSelect, &ITavlo::put_InvertSelect>(0x129, "InvertSelect", VT_BOOL),
            prop<&ITavlo::get_GridName, &ITavlo::put_GridName>(0x12a, "GridName"),
            prop<&ITavlo::get_BankName, &ITavlo::put_BankName>(0x12b, "BankName"),
            method<&ITavlo::SetTopRecordIndex>(0x12c, "SetTopRecordIndex", { arg("ARecordIndex") }),
            method<&ITavlo::GetTopRecordIndex>(0x12d, "GetTopRecordIndex"),
            method<&ITavlo::ClearAllObj>(0x12e, "ClearAllObj"),
            prop<&ITavlo::get_GridEnabled, &ITavlo::put_GridEnabled>(0x12f, "GridEnabled", VT_BOOL),
            method<&ITavlo::SearchRecord>(
                0x130, "SearchRecord", { arg("AItemIndex"), arg("AValue"), opt("AFirstRecordIndex", 0) }),
            method<&ITavlo::DeleteRecord>(0x131, "DeleteRecord", { arg("ARecordIndex") }),
            method<&ITavlo::DeleteRow>(0x132, "DeleteRow", { arg("ARowIndex") }),
            method<&ITavlo::ShowSaveForm>(0x133, "ShowSaveForm"),
            prop<&ITavlo::get_PrintConditionTime, &ITavlo::put_PrintConditionTime>(
                0x134, "PrintConditionTime"),
            prop<&ITavlo::get_CheckBoxAll, &ITavlo::put_CheckBoxAll>(0x135, "CheckBoxAll", VT_BOOL),
            method<&ITavlo::SetCellStyleTextColorDefault>(
                0x136, "SetCellStyleTextColorDefault", { arg("ARecordIndex"), arg("AItemIndex") }),
            method<&ITavlo::SetCellStyleTextColor>(0x137, "SetCellStyleTextColor",
                { arg("ARecordIndex"), arg("AItemIndex"), arg("ATextColor") }),
            method<&ITavlo::SaveInit>(0x138, "SaveInit"),
            method<&ITavlo::LoadInit>(0x139, "LoadInit"),
            prop<&ITavlo::get_SearchCondition, &ITavlo::put_SearchCondition>(0x13a, "SearchCondition"),
            prop<&ITavlo::get_PrintFontSize, &ITavlo::put_PrintFontSize>(0x13b, "PrintFontSize"),
            prop<&ITavlo::get_PrintOrientation, &ITavlo::put_PrintOrientation>(0x13c, "PrintOrientation"),
            method<&ITavlo::LoadFromRegstry>(0x13d, "LoadFromRegstry"),
            method<&ITavlo::SetBandPropertie>(0x122, "SetBandPropertie",
                { arg("ABandIndex"), arg("Param2"), arg("Param3"), arg("Param4"), arg("Param5"),
                    arg("Param6") }),
            prop<&ITavlo::get_UseProcessDateTimeFormats, &ITavlo::put_UseProcessDateTimeFormats>(
                0x123, "UseProcessDateTimeFormats", VT_BOOL),
            prop<&ITavlo::get_ShortDateFormat, &ITavlo::put_ShortDateFormat>(0x126, "ShortDateFormat"),
            prop<&ITavlo::get_DateSeparator, &ITavlo::put_DateSeparator>(0x13e, "DateSeparator"),
            prop<&ITavlo::get_PrintGridHeaderColor, &ITavlo::put_PrintGridHeaderColor>(
                0x13f, "PrintGridHeaderColor"),
            prop<&ITavlo::get_PrintPageHeaderVisible, &ITavlo::put_PrintPageHeaderVisible>(
                0x140, "PrintPageHeaderVisible", VT_BOOL),
            method<&ITavlo::SetAcctLineBoxInfo>(0x141, "SetAcctLineBoxInfo",
                { arg("ATitle"), arg("ACaptions"), arg("ADelim"), opt("ATop", 0), opt("ARightGap", 0),
                    opt("AWidth", 47), opt("AHeight", 48), opt("ASeparatorHeight", 17) }),
            prop<&ITavlo::get_PrintPageTitleConditionVisible, &ITavlo::put_PrintPageTitleConditionVisible>(
                0x142, "PrintPageTitleConditionVisible", VT_BOOL),
            prop<&ITavlo::get_PrintRepaintGridHeader, &ITavlo::put_PrintRepaintGridHeader>(
                0x143, "PrintRepaintGridHeader", VT_BOOL),
            method<&ITavlo::SetLanguage>(0x144, "SetLanguage", { arg("ALanguage") }),
            method<&ITavlo::AddRecords>(0x145, "AddRecords", { arg("AStr") }),
            prop_get<&ITavlo::get_Loaded>(0x146, "Loaded", VT_BOOL),
            method<&ITavlo::Refresh>(0x147, "Refresh"),
            method<&ITavlo::DataRefresh>(0x148, "DataRefresh"),
            method<&ITavlo::SetTextColumnSaveFielter>(
                0x149, "SetTextColumnSaveFielter", { arg("AColumnIndex"), arg("AFielterStr") }),
            prop<&ITavlo::get_DefaultPath, &ITavlo::put_DefaultPath>(0x14a, "DefaultPath"),
            prop_get<&ITavlo::get_Version>(0x14b, "Version"),
            prop<&ITavlo::get_FooterLineColor, &ITavlo::put_FooterLineColor>(0x14c, "FooterLineColor"),
            prop<&ITavlo::get_FooterFrameStyle, &ITavlo::put_FooterFrameStyle>(0x14d, "FooterFrameStyle"),
            prop<&ITavlo::get_FooterSeparatorColor, &ITavlo::put_FooterSeparatorColor>(
                0x14e, "FooterSeparatorColor"),
            prop_put<&ITavlo::put_GridLine_set>(0x14f, "GridLine_set"),
            prop_put<&ITavlo::put_FooterBorderColor>(0x150, "FooterBorderColor"),
            prop_put<&ITavlo::put_defBand_del>(0x151, "defBand_del", VT_BOOL),
            prop_put<&ITavlo::put_columHeaderView>(0x152, "columHeaderView", VT_BOOL),
            method<&ITavlo::ch_columName>(0x153, "ch_columName", { arg("index"), arg("Value") }),
            method<&ITavlo::ch_bandname>(0x154, "ch_bandname", { arg("index"), arg("Value") }),
            method<&ITavlo::GroupExpand>(0x156, "GroupExpand"),
            prop_put<&ITavlo::put_ItemsetView>(0x155, "ItemsetView", VT_BOOL),
            prop<&ITavlo::get_SearchCondition2, &ITavlo::put_SearchCondition2>(0x157, "SearchCondition2"),
            prop_get<&ITavlo::get_GetVersionInfo>(0x158, "GetVersionInfo"),
            prop_get<&ITavlo::get_GetSystemDirInfo>(0x159, "GetSystemDirInfo"),
            prop_get<&ITavlo::get_GetProgramfilesDirInfo>(0x15a, "GetProgramfilesDirInfo"),
            prop_get<&ITavlo::get_GetProgramCommonDirInfo>(0x15b, "GetProgramCommonDirInfo"),
            prop<&ITavlo::get_FooterContents, &ITavlo::put_FooterContents>(0x15c, "FooterContents"),
            prop_get<&TavloImpl::get_NextPageLimit>(NEXT_PAGE_LIMIT_ID, "NextPageLimit").late(),
            prop_put<&TavloImpl::put_NextPageLimit>(NEXT_PAGE_LIMIT_ID, "NextPageLimit").late(),
        });
    // The two NextPageLimit entries bind TavloImpl members rather than ITavlo slots and are marked
    // late. Hosts therefore reach them only through NEXT_PAGE_LIMIT_ID, which the getter and the
    // setter share. Caption (-518) and Enabled (-514) are the only entries with negative ids;
    // every other id starts from 0xc9.
    return table;
}

// Builds the outgoing events description once, in the same way as tavlo_table. It is a plain
// dispatch interface rather than a dual one, so each event reaches a host through Invoke with its
// ON_*_ID value, not through a slot. Each arg states its variant type explicitly, since no C++
// member supplies one.
const InterfaceTable& tavlo_events_table()
{
    // OnKeyPress passes Key as VT_I2 | VT_BYREF, a 16-bit integer by reference, so a host handler
    // can change or zero it. host_key_press reads back what the host leaves through the
    // std::int16_t& of RaiseKeyPress. OnClick and OnDblClick pass a record index and an item index
    // as 32-bit integers.
    static const InterfaceTable table("ITavloEvents", DIID_ITavloEvents, "Events interface for Tavlo Control",
        InterfaceKind::Dispatch,
        {
            event(ON_ACTIVATE_ID, "OnActivate"),
            event(ON_CLICK_ID, "OnClick", { arg("ARecordIndex", VT_I4), arg("AItemIndex", VT_I4) }),
            event(ON_CREATE_ID, "OnCreate"),
            event(ON_DBL_CLICK_ID, "OnDblClick", { arg("ARecordIndex", VT_I4), arg("AItemIndex", VT_I4) }),
            event(ON_DESTROY_ID, "OnDestroy"),
            event(ON_DEACTIVATE_ID, "OnDeactivate"),
            event(ON_KEY_PRESS_ID, "OnKeyPress", { arg("Key", VT_I2 | VT_BYREF) }),
            event(ON_PAINT_ID, "OnPaint"),
            event(ON_SELECTION_CHANGED_ID, "OnSelectionChanged"),
            event(ON_NEXT_PAGE_ID, "OnNextPage", { arg("ACurrentRecordCount", VT_I4) }),
            event(ON_LOAD_FINISH_ID, "OnLoadFinish"),
        });
    return table;
}

// Describes the Tavlo control class once, pairing CLSID_Tavlo with the ITavlo table and a pointer
// to the events table. Calling tavlo_table and tavlo_events_table here builds them first if
// nothing has yet, so the class never refers to a table that is not built.
const CoclassInfo& tavlo_class()
{
    static const CoclassInfo coclass(
        "Tavlo", CLSID_Tavlo, "Tavlo Control", tavlo_table(), &tavlo_events_table());
    return coclass;
}

// Builds the Gerlo type library once, at version GERLO_LIBRARY_MAJOR.GERLO_LIBRARY_MINOR, so the
// control and the column objects are described by one library.
const TypeLibrary& gerlo_type_library()
{
    // The immediately called lambda lets the library be filled in several steps and still be a
    // const static that is initialised exactly once.
    static const TypeLibrary library = [] {
        TypeLibrary made { "Gerlo", LIBID_Gerlo, GERLO_LIBRARY_MAJOR, GERLO_LIBRARY_MINOR, "Gerlo Library",
            { &tavlo_table(), &tavlo_events_table() }, { &tavlo_class() } };
        // Column tables and classes are appended after the Gerlo entries. ITavlo and ITavloEvents
        // therefore keep the first interface positions and Tavlo the first class position,
        // whatever the columns library returns.
        for (const InterfaceTable* table : column_tables())
            made.interfaces.push_back(table);
        for (const CoclassInfo* coclass : column_classes())
            made.coclasses.push_back(coclass);
        return made;
    }();
    return library;
}

// Creates the server module once, from the type library and the list of creatable classes, and
// hands the same module to every caller. TAVLO_SERVER_ENTRY_POINTS is given this function, so the
// library's entry points all share one module.
ServerModule& gerlo_server_module()
{
    // The class list is assembled by a lambda before the module's constructor receives it, so the
    // Tavlo entry and the column entries arrive together.
    static ServerModule module(gerlo_type_library(), [] {
        // The Tavlo entry comes first. Its instances are made by create_instance<TavloImpl>,
        // registered under GERLO_TAVLO_PROG_ID with the apartment threading model, marked as a
        // control, and given TAVLO_MISC_STATUS and TAVLO_TOOLBOX_BITMAP. Its description is left
        // empty. The designated initialisers must follow the order in which ClassEntry declares
        // its fields, or the code does not compile.
        std::vector<ClassEntry> classes { ClassEntry { .coclass = &tavlo_class(),
            .create = &create_instance<TavloImpl>,
            .prog_id = GERLO_TAVLO_PROG_ID,
            .description = {},
            .threading_model = "Apartment",
            .control = true,
            .misc_status = TAVLO_MISC_STATUS,
            .toolbox_bitmap = TAVLO_TOOLBOX_BITMAP } };
        // Column entries are moved, not copied, into the list after Tavlo's.
        for (ClassEntry& entry : column_class_entries())
            classes.push_back(std::move(entry));
        return classes;
    }());
    // The install step is set inside a second static's initialiser, so it runs exactly once, on
    // the first call, and only after module exists. Setting it in the function body would repeat
    // it on every call. The bool carries no meaning; the cast to void only marks it as used.
    static const bool installs = [] {
        module.set_install_step(install_print_template);
        return true;
    }();
    (void)installs;
    return module;
}

} // namespace tavlo::gerlo
