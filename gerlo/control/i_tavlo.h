/*
 * Declares the control's automation surface as pure virtual members placed after IDispatch's, one
 * for each getter, setter or method in the ITavlo table except the late-bound NextPageLimit. Every
 * member returns an HRESULT. Getters and results write through a trailing pointer, and setters
 * take the value itself. Booleans travel as VARIANT_BOOL, text as BSTR, numbers and colours as
 * LONG, and values of any type as VARIANT. A member's vtable position comes from its place in this
 * list, so existing members cannot be moved or dropped without shifting every later slot.
 */
#pragma once
// The control's dual automation interface. The members follow IDispatch's in
// exactly the order of the table in gerlo_library.cpp, so a caller reaching a
// member by its slot lands on the right one. A trailing pointer parameter is
// the member's result.

#include "platform/com/com.h"

namespace tavlo::gerlo {

// An implementation must override every member, or it stays abstract and cannot be instantiated. A
// member it does not support still needs a body. Where a property has both sides, its getter comes
// directly before its setter, as in the table.
struct ITavlo : IDispatch {
    // First slot after IDispatch's seven (three from IUnknown, four of its own).
    virtual HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AutoScroll(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AutoScroll(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AutoSize(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AutoSize(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AxBorderStyle(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AxBorderStyle(LONG value) = 0;
    // Caption, and Enabled further on, carry negative dispatch ids in the table, but their slots
    // still follow the table order like the rest.
    virtual HRESULT STDMETHODCALLTYPE get_Caption(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Caption(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_KeyPreview(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_KeyPreview(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PixelsPerInch(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_PixelsPerInch(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PrintScale(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_PrintScale(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Scaled(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Scaled(VARIANT_BOOL value) = 0;
    // Read-only: the table has only prop_get for Active, so there is no put_Active slot and
    // DropTarget's getter comes next.
    virtual HRESULT STDMETHODCALLTYPE get_Active(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DropTarget(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DropTarget(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_HelpFile(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_HelpFile(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ScreenSnap(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ScreenSnap(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SnapBuffer(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_SnapBuffer(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DoubleBuffered(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DoubleBuffered(VARIANT_BOOL value) = 0;
    // AlignDisabled and VisibleDockClientCount are read-only as well; Enabled's getter and setter
    // follow them.
    virtual HRESULT STDMETHODCALLTYPE get_AlignDisabled(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_VisibleDockClientCount(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Enabled(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Enabled(VARIANT_BOOL value) = 0;
    // The value arrives as a VARIANT by value, so the caller's variant type reaches the
    // implementation as sent; GetValue returns one through its result pointer.
    virtual HRESULT STDMETHODCALLTYPE SetValue(LONG record_index, LONG item_index, VARIANT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE InsertValues(LONG record_index) = 0;
    // Nineteen parameters, in the order of the table's arg and opt list, then the LONG result.
    // Only type and caption are required. Late-bound callers that omit the rest get the table
    // defaults: "left" and "top" alignments, width 0, col_index and row_index -1, line_count 1 and
    // parent_band_index 0. Reordering either list would feed values into the wrong parameters.
    virtual HRESULT STDMETHODCALLTYPE AddColumnHeader(BSTR type, BSTR caption, BSTR align_data_horz,
        BSTR align_data_vert, BSTR align_header_horz, BSTR align_header_vert, VARIANT_BOOL visible,
        VARIANT_BOOL sorting, VARIANT_BOOL sizing, VARIANT_BOOL ver_sizing, VARIANT_BOOL moving,
        VARIANT_BOOL cell_merging, VARIANT_BOOL disable_editor, LONG width, LONG col_index, LONG row_index,
        LONG line_count, LONG parent_band_index, VARIANT_BOOL filtering, LONG* result)
        = 0;
    // Takes no arguments; its only parameter is the LONG result.
    virtual HRESULT STDMETHODCALLTYPE AppendValues(LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE BeginUpdate() = 0;
    virtual HRESULT STDMETHODCALLTYPE EndUpdate() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetValue(LONG record_index, LONG item_index, VARIANT* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetStyleProperty(LONG style_type, LONG property, VARIANT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNextCheckedRecord(LONG item_index, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ResetCheckedRecordIndex() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCheckedRecordCount(LONG item_index, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Clear() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetStyleProperty(LONG style_type, LONG property, VARIANT* result) = 0;
    // Three LONG components in, one LONG out through result.
    virtual HRESULT STDMETHODCALLTYPE RgbColor(LONG red, LONG green, LONG blue, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_GridLineColor(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_GridLineColor(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DetailFrameColor(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DetailFrameColor(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DetailFrameWidth(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DetailFrameWidth(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_HeaderBorderColor(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_HeaderBorderColor(LONG value) = 0;
    // The per-column forms of the style pair: the item index comes first, then the same
    // style_type, property and value that SetStyleProperty takes.
    virtual HRESULT STDMETHODCALLTYPE SetColumStyleProperty(
        LONG item_index, LONG style_type, LONG property, VARIANT value)
        = 0;
    virtual HRESULT STDMETHODCALLTYPE GetColumStyleProperty(
        LONG item_index, LONG style_type, LONG property, VARIANT* result)
        = 0;
    virtual HRESULT STDMETHODCALLTYPE get_GridFontSize(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_GridFontSize(LONG value) = 0;
    // Slot order and id order differ here. GridFontName's id 0xe2 is lower than the 0xef of
    // GridFontSize before it, and CellHeight (0xe0) comes after GridFontStyle. The slot follows
    // this list; the id comes from the table.
    virtual HRESULT STDMETHODCALLTYPE get_GridFontName(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_GridFontName(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_GridFontColor(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_GridFontColor(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_GridFontStyle(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_GridFontStyle(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CellHeight(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_CellHeight(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_HeaderHeight(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_HeaderHeight(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_BandHeaderHeight(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_BandHeaderHeight(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_BandHeaderLineCount(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_BandHeaderLineCount(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetColumProperty(LONG item_index, LONG colum_property, LONG value) = 0;
    // GetColumProperty, SetColumTypeProperty and GetColumTypeProperty take no parameters and
    // return only the HRESULT, and the table lists no arguments for them. Their slots still count:
    // removing one would shift GetColumn and every member after it.
    virtual HRESULT STDMETHODCALLTYPE GetColumProperty() = 0;
    virtual HRESULT STDMETHODCALLTYPE SetColumTypeProperty() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetColumTypeProperty() = 0;
    // Hands back an IDispatch through result.
    virtual HRESULT STDMETHODCALLTYPE GetColumn(LONG item_index, IDispatch** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AutoWidth(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AutoWidth(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE RowIndexToRecordIndex(LONG row_index, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE RecordIndexToRowIndex(LONG record_index, LONG* result) = 0;
    // The four counts are read-only; the table registers them with prop_get, so no setter slots
    // follow.
    virtual HRESULT STDMETHODCALLTYPE get_RecordCount(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowCount(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ItemCount(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnCount(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FocusedRowIndex(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_FocusedRowIndex(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FocusedRecordIndex(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_FocusedRecordIndex(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FocusedItemIndex(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_FocusedItemIndex(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FocusedColumnIndex(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_FocusedColumnIndex(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ViewInfoFileName(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ViewInfoFileName(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetText(LONG record_index, LONG item_index, BSTR* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Indicator(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Indicator(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IndicatorShowSeq(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IndicatorShowSeq(VARIANT_BOOL value) = 0;
    // Write-only: the table has only prop_put here, so there is no get_IndicatorSelectColor slot,
    // and IndicatorWidth's pair comes next although its id 0x10a is lower.
    virtual HRESULT STDMETHODCALLTYPE put_IndicatorSelectColor(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IndicatorWidth(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IndicatorWidth(LONG value) = 0;
    // l_ike is the table's ALIke argument. Both flags are optional for late-bound callers, so a
    // call with only the caption passes l_ike false and match_case true.
    virtual HRESULT STDMETHODCALLTYPE GetItemIndexFromCaption(
        BSTR caption, VARIANT_BOOL l_ike, VARIANT_BOOL match_case, LONG* result)
        = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRecordColor(LONG record_index, LONG color) = 0;
    // Hosts call this member by the table's name string "SerRecordTextColor", so that string must
    // keep its spelling even if this member is renamed.
    virtual HRESULT STDMETHODCALLTYPE SerRecordTextColor(LONG record_index, LONG text_color) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRecordColor(LONG record_index, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRecordTextColor(LONG record_index, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DefaultSeq(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DefaultSeq(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_BandHeaders(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_BandHeaders(VARIANT_BOOL value) = 0;
    // Eleven optional parameters, then the LONG result. The late-bound defaults are: caption, a
    // text of two apostrophes rather than an empty one; both alignments 0; width 80; visible,
    // moving and sizing true; hold_own_column_only false; fixed_kind "none"; col_index and
    // parent_band_index -1.
    virtual HRESULT STDMETHODCALLTYPE AddBandHeader(BSTR caption, LONG header_align_horz,
        LONG header_align_vert, LONG width, VARIANT_BOOL visible, VARIANT_BOOL moving, VARIANT_BOOL sizing,
        VARIANT_BOOL hold_own_column_only, BSTR fixed_kind, LONG col_index, LONG parent_band_index,
        LONG* result)
        = 0;
    virtual HRESULT STDMETHODCALLTYPE get_WaitMessage(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_WaitMessage(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PopupMenuShow(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_PopupMenuShow(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE LoadFromInit() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RegKey(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_RegKey(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FilteredHeaderColor(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_FilteredHeaderColor(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE ShowDetailed(LONG record_index) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DetailedView(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DetailedView(VARIANT_BOOL value) = 0;
    // SetSubSummary and SetSummary share one signature; footer_visible is the argument the table
    // declares with flag rather than arg.
    virtual HRESULT STDMETHODCALLTYPE SetSubSummary(
        LONG item_index, LONG kind, BSTR format, VARIANT_BOOL footer_visible)
        = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSummary(
        LONG item_index, LONG kind, BSTR format, VARIANT_BOOL footer_visible)
        = 0;
    virtual HRESULT STDMETHODCALLTYPE SubSummaryCancel() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddGroupItem(LONG item_index) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Footer(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Footer(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE ShowPrint() = 0;
    // Hands back an IDispatch through result.
    virtual HRESULT STDMETHODCALLTYPE GridObject(IDispatch** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ShowPreview() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ReportFilePath(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ReportFilePath(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRecordDefaultColor(LONG record_index) = 0;
    // Read-only, with id 0x116, yet its slot sits between SetRecordDefaultColor (0x127) and
    // SelectHighLight (0x128) because the table lists it there.
    virtual HRESULT STDMETHODCALLTYPE get_UpdateLockCount(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SelectHighLight(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_SelectHighLight(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_InvertSelect(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_InvertSelect(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_GridName(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_GridName(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_BankName(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_BankName(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetTopRecordIndex(LONG record_index) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTopRecordIndex(LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ClearAllObj() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_GridEnabled(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_GridEnabled(VARIANT_BOOL value) = 0;
    // first_record_index is optional and defaults to 0 for late-bound callers; value is a VARIANT,
    // like SetValue's.
    virtual HRESULT STDMETHODCALLTYPE SearchRecord(
        LONG item_index, VARIANT value, LONG first_record_index, LONG* result)
        = 0;
    virtual HRESULT STDMETHODCALLTYPE DeleteRecord(LONG record_index) = 0;
    virtual HRESULT STDMETHODCALLTYPE DeleteRow(LONG row_index) = 0;
    virtual HRESULT STDMETHODCALLTYPE ShowSaveForm() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PrintConditionTime(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_PrintConditionTime(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CheckBoxAll(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_CheckBoxAll(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetCellStyleTextColorDefault(LONG record_index, LONG item_index) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetCellStyleTextColor(
        LONG record_index, LONG item_index, LONG text_color)
        = 0;
    virtual HRESULT STDMETHODCALLTYPE SaveInit() = 0;
    virtual HRESULT STDMETHODCALLTYPE LoadInit() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SearchCondition(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_SearchCondition(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PrintFontSize(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_PrintFontSize(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PrintOrientation(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_PrintOrientation(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE LoadFromRegstry() = 0;
    // band_index plus five LONGs that the table names only Param2 to Param6; all six are required.
    virtual HRESULT STDMETHODCALLTYPE SetBandPropertie(
        LONG band_index, LONG param2, LONG param3, LONG param4, LONG param5, LONG param6)
        = 0;
    virtual HRESULT STDMETHODCALLTYPE get_UseProcessDateTimeFormats(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_UseProcessDateTimeFormats(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ShortDateFormat(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ShortDateFormat(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DateSeparator(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DateSeparator(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PrintGridHeaderColor(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_PrintGridHeaderColor(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PrintPageHeaderVisible(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_PrintPageHeaderVisible(VARIANT_BOOL value) = 0;
    // title is a LONG, not text. top, right_gap, width, height and separator_height are optional,
    // defaulting to 0, 0, 47, 48 and 17.
    virtual HRESULT STDMETHODCALLTYPE SetAcctLineBoxInfo(LONG title, BSTR captions, BSTR delim, LONG top,
        LONG right_gap, LONG width, LONG height, LONG separator_height)
        = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PrintPageTitleConditionVisible(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_PrintPageTitleConditionVisible(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PrintRepaintGridHeader(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_PrintRepaintGridHeader(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLanguage(BSTR language) = 0;
    // All the records arrive in one BSTR, which SplitText cuts into records and fields.
    virtual HRESULT STDMETHODCALLTYPE AddRecords(BSTR str) = 0;
    // Read-only; there is no put_Loaded slot.
    virtual HRESULT STDMETHODCALLTYPE get_Loaded(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE Refresh() = 0;
    virtual HRESULT STDMETHODCALLTYPE DataRefresh() = 0;
    virtual HRESULT STDMETHODCALLTYPE SetTextColumnSaveFielter(LONG column_index, BSTR fielter_str) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DefaultPath(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DefaultPath(BSTR value) = 0;
    // Read-only, reporting TAVLO_VERSION_TEXT.
    virtual HRESULT STDMETHODCALLTYPE get_Version(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FooterLineColor(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_FooterLineColor(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FooterFrameStyle(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_FooterFrameStyle(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FooterSeparatorColor(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_FooterSeparatorColor(LONG value) = 0;
    // GridLine_set, FooterBorderColor, defBand_del and columHeaderView are write-only. The table
    // registers each of them with prop_put, so none has a getter slot.
    virtual HRESULT STDMETHODCALLTYPE put_GridLine_set(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_FooterBorderColor(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_defBand_del(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_columHeaderView(VARIANT_BOOL value) = 0;
    // ch_columName and ch_bandname each take an index and a text value; both arguments are
    // required.
    virtual HRESULT STDMETHODCALLTYPE ch_columName(LONG index, BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE ch_bandname(LONG index, BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GroupExpand() = 0;
    // Write-only, and out of id order: ItemsetView has id 0x155, but its slot follows
    // GroupExpand's 0x156 because the table lists it there.
    virtual HRESULT STDMETHODCALLTYPE put_ItemsetView(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SearchCondition2(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_SearchCondition2(BSTR value) = 0;
    // The four Get*Info members are read-only BSTR properties, not methods, despite their names;
    // the table registers them with prop_get.
    virtual HRESULT STDMETHODCALLTYPE get_GetVersionInfo(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_GetSystemDirInfo(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_GetProgramfilesDirInfo(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_GetProgramCommonDirInfo(BSTR* value) = 0;
    // FooterContents holds the last slots. The late-bound NextPageLimit has no slot, so a member
    // added to the slot-ordered part of the table goes after this pair.
    virtual HRESULT STDMETHODCALLTYPE get_FooterContents(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_FooterContents(BSTR value) = 0;

protected:
    // Protected and non-virtual: code holding an ITavlo pointer cannot delete the object through
    // it, so the object's lifetime is left to IUnknown's AddRef and Release.
    ~ITavlo() = default;
};

} // namespace tavlo::gerlo
