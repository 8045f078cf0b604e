/*
 * Declares the COM object behind the Tavlo control and the state it keeps between host calls. It
 * owns two parts that its constructor builds, the window and the grid adapter, and it keeps a raw
 * pointer to the grid that the window created. Because the adapter holds that grid, the adapter
 * must be dropped before the window. Events from the form, the adapter's callbacks and the menu
 * all leave through fire, which stops once destroy has run. The reference count, not the host,
 * decides when destroy and the destructor run.
 */
#pragma once
// The control object "Tavlo": implements ITavlo and raises ITavloEvents over
// its window (TavloForm: form, grid, popup menu) and its grid adapter. Every
// member is a short call into the adapter, a dialog or a field here. The
// members live in one file per area they serve (tavlo_columns.cpp,
// tavlo_records.cpp, tavlo_look.cpp, ...); tavlo_members.h holds what they
// share.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/control/gerlo_library.h"
#include "gerlo/control/i_tavlo.h"
#include "gerlo/control/tavlo_form.h"
#include "platform/com/connection_point.h"
#include "platform/com/connection_point_container_impl.h"
#include "platform/com/dispatch_impl.h"
#include "platform/com/interface_id.h"
#include "platform/com/native_form_provider.h"
#include "platform/com/object.h"
#include "platform/com/object_safety_impl.h"
#include "platform/com/provide_class_info_impl.h"
#include "platform/com/support_error_info_impl.h"
#include "platform/system/resource_module.h"

namespace tavlo::ui {
class Form;
}

namespace tavlo::grid {
// The type view() returns and the adapter's double-click callback receives.
class BandedTableView;
class GridControl;
}

namespace tavlo::com {
// Gives the platform's interface lookup the IID for INativeFormProvider, one of TavloImpl's bases.
// value is a reference to the IID constant.
template <> struct InterfaceId<INativeFormProvider> {
    static constexpr const IID& value = IID_INativeFormProvider;
};
}

namespace tavlo::gerlo {

// Marked final, so Release's delete this always destroys a TavloImpl. The bases supply IDispatch
// over ITavlo's table, error info, class info from tavlo_class, the connection-point container and
// object safety; the constructor makes the last of these accept any options.
class TavloImpl final : public com::Object<com::DispatchImpl<ITavlo, &tavlo_table>, com::SupportErrorInfoImpl,
                            com::ProvideClassInfoImpl<&tavlo_class>, com::ConnectionPointContainerImpl,
                            com::ObjectSafetyImpl, INativeFormProvider> {
public:
    // Builds the window, the grid and the adapter in a fixed order and fires OnLoadFinish to any
    // sink already connected. The count starts at zero, so the creator's first AddRef makes it
    // one.
    TavloImpl();
    // Tears down in a fixed order: the grid's bridge, then the adapter, the profile image slot and
    // finally the window.
    ~TavloImpl() override;

    // The last release runs the destruction sequence (OnDestroy reaches the
    // sinks) while the object is still whole.
    ULONG STDMETHODCALLTYPE AddRef() override;
    // At zero the count goes back to 1 for the length of destroy, and then the object deletes
    // itself.
    ULONG STDMETHODCALLTYPE Release() override;

    // Valid as long as this object lives, since it owns the window that owns the form.
    ui::Form* STDMETHODCALLTYPE native_form() override { return &m_window->form(); }
    // Never empty between construction and destruction.
    TavloForm& window() { return *m_window; }

    // Raised by the adapter's callbacks (cell click, cell double click, next
    // page). OnClick reports whether the host changed data in its handler.
    bool raise_click(std::int32_t record_index, std::int32_t item_index);
    // When the adapter's detailed_view setting is on, opens the detailed view first. After that
    // view closes it raises OnDblClick and, like raise_click, returns changed().
    bool raise_dbl_click(std::int32_t record_index, std::int32_t visible_position);
    // Raises OnNextPage with the count the adapter passes in; it returns nothing.
    void raise_next_page(std::int32_t record_count);

    // By the usual COM naming, get_ and put_ are the read and write sides of one property. A get_
    // with no put_, such as Active, AlignDisabled, VisibleDockClientCount, RecordCount or
    // UpdateLockCount, is read-only.
    HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_AutoScroll(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_AutoScroll(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_AutoSize(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_AutoSize(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_AxBorderStyle(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_AxBorderStyle(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_Caption(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_Caption(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_KeyPreview(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_KeyPreview(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_PixelsPerInch(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_PixelsPerInch(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_PrintScale(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_PrintScale(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_Scaled(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_Scaled(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_Active(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE get_DropTarget(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_DropTarget(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_HelpFile(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_HelpFile(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_ScreenSnap(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_ScreenSnap(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_SnapBuffer(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_SnapBuffer(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_DoubleBuffered(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_DoubleBuffered(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_AlignDisabled(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE get_VisibleDockClientCount(LONG* value) override;
    HRESULT STDMETHODCALLTYPE get_Enabled(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_Enabled(VARIANT_BOOL value) override;
    // Cells are named by a record_index and an item_index, the same pair that raise_click passes
    // to OnClick.
    HRESULT STDMETHODCALLTYPE SetValue(LONG record_index, LONG item_index, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE InsertValues(LONG record_index) override;
    // Here and in every method ending in a pointer named result, the value comes back through that
    // pointer, and the HRESULT only reports success or failure.
    HRESULT STDMETHODCALLTYPE AddColumnHeader(BSTR type, BSTR caption, BSTR align_data_horz,
        BSTR align_data_vert, BSTR align_header_horz, BSTR align_header_vert, VARIANT_BOOL visible,
        VARIANT_BOOL sorting, VARIANT_BOOL sizing, VARIANT_BOOL ver_sizing, VARIANT_BOOL moving,
        VARIANT_BOOL cell_merging, VARIANT_BOOL disable_editor, LONG width, LONG col_index, LONG row_index,
        LONG line_count, LONG parent_band_index, VARIANT_BOOL filtering, LONG* result) override;
    HRESULT STDMETHODCALLTYPE AppendValues(LONG* result) override;
    HRESULT STDMETHODCALLTYPE BeginUpdate() override;
    HRESULT STDMETHODCALLTYPE EndUpdate() override;
    HRESULT STDMETHODCALLTYPE GetValue(LONG record_index, LONG item_index, VARIANT* result) override;
    HRESULT STDMETHODCALLTYPE SetStyleProperty(LONG style_type, LONG property, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE GetNextCheckedRecord(LONG item_index, LONG* result) override;
    HRESULT STDMETHODCALLTYPE ResetCheckedRecordIndex() override;
    HRESULT STDMETHODCALLTYPE GetCheckedRecordCount(LONG item_index, LONG* result) override;
    HRESULT STDMETHODCALLTYPE Clear() override;
    HRESULT STDMETHODCALLTYPE GetStyleProperty(LONG style_type, LONG property, VARIANT* result) override;
    HRESULT STDMETHODCALLTYPE RgbColor(LONG red, LONG green, LONG blue, LONG* result) override;
    HRESULT STDMETHODCALLTYPE get_GridLineColor(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_GridLineColor(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_DetailFrameColor(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_DetailFrameColor(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_DetailFrameWidth(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_DetailFrameWidth(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_HeaderBorderColor(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_HeaderBorderColor(LONG value) override;
    HRESULT STDMETHODCALLTYPE SetColumStyleProperty(
        LONG item_index, LONG style_type, LONG property, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE GetColumStyleProperty(
        LONG item_index, LONG style_type, LONG property, VARIANT* result) override;
    HRESULT STDMETHODCALLTYPE get_GridFontSize(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_GridFontSize(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_GridFontName(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_GridFontName(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_GridFontColor(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_GridFontColor(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_GridFontStyle(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_GridFontStyle(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_CellHeight(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_CellHeight(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_HeaderHeight(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_HeaderHeight(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_BandHeaderHeight(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_BandHeaderHeight(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_BandHeaderLineCount(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_BandHeaderLineCount(LONG value) override;
    HRESULT STDMETHODCALLTYPE SetColumProperty(LONG item_index, LONG colum_property, LONG value) override;
    // This one and the next two take no arguments and return only a status.
    HRESULT STDMETHODCALLTYPE GetColumProperty() override;
    HRESULT STDMETHODCALLTYPE SetColumTypeProperty() override;
    HRESULT STDMETHODCALLTYPE GetColumTypeProperty() override;
    HRESULT STDMETHODCALLTYPE GetColumn(LONG item_index, IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE get_AutoWidth(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_AutoWidth(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE RowIndexToRecordIndex(LONG row_index, LONG* result) override;
    HRESULT STDMETHODCALLTYPE RecordIndexToRowIndex(LONG record_index, LONG* result) override;
    HRESULT STDMETHODCALLTYPE get_RecordCount(LONG* value) override;
    HRESULT STDMETHODCALLTYPE get_RowCount(LONG* value) override;
    HRESULT STDMETHODCALLTYPE get_ItemCount(LONG* value) override;
    HRESULT STDMETHODCALLTYPE get_ColumnCount(LONG* value) override;
    HRESULT STDMETHODCALLTYPE get_FocusedRowIndex(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_FocusedRowIndex(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_FocusedRecordIndex(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_FocusedRecordIndex(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_FocusedItemIndex(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_FocusedItemIndex(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_FocusedColumnIndex(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_FocusedColumnIndex(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_ViewInfoFileName(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_ViewInfoFileName(BSTR value) override;
    HRESULT STDMETHODCALLTYPE GetText(LONG record_index, LONG item_index, BSTR* result) override;
    HRESULT STDMETHODCALLTYPE get_Indicator(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_Indicator(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_IndicatorShowSeq(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_IndicatorShowSeq(VARIANT_BOOL value) override;
    // Write-only: there is no matching get_.
    HRESULT STDMETHODCALLTYPE put_IndicatorSelectColor(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_IndicatorWidth(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_IndicatorWidth(LONG value) override;
    HRESULT STDMETHODCALLTYPE GetItemIndexFromCaption(
        BSTR caption, VARIANT_BOOL l_ike, VARIANT_BOOL match_case, LONG* result) override;
    HRESULT STDMETHODCALLTYPE SetRecordColor(LONG record_index, LONG color) override;
    HRESULT STDMETHODCALLTYPE SerRecordTextColor(LONG record_index, LONG text_color) override;
    HRESULT STDMETHODCALLTYPE GetRecordColor(LONG record_index, LONG* result) override;
    HRESULT STDMETHODCALLTYPE GetRecordTextColor(LONG record_index, LONG* result) override;
    HRESULT STDMETHODCALLTYPE get_DefaultSeq(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_DefaultSeq(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_BandHeaders(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_BandHeaders(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE AddBandHeader(BSTR caption, LONG header_align_horz, LONG header_align_vert,
        LONG width, VARIANT_BOOL visible, VARIANT_BOOL moving, VARIANT_BOOL sizing,
        VARIANT_BOOL hold_own_column_only, BSTR fixed_kind, LONG col_index, LONG parent_band_index,
        LONG* result) override;
    HRESULT STDMETHODCALLTYPE get_WaitMessage(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_WaitMessage(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_PopupMenuShow(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_PopupMenuShow(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE LoadFromInit() override;
    HRESULT STDMETHODCALLTYPE get_RegKey(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_RegKey(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_FilteredHeaderColor(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_FilteredHeaderColor(LONG value) override;
    HRESULT STDMETHODCALLTYPE ShowDetailed(LONG record_index) override;
    HRESULT STDMETHODCALLTYPE get_DetailedView(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_DetailedView(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE SetSubSummary(
        LONG item_index, LONG kind, BSTR format, VARIANT_BOOL footer_visible) override;
    HRESULT STDMETHODCALLTYPE SetSummary(
        LONG item_index, LONG kind, BSTR format, VARIANT_BOOL footer_visible) override;
    HRESULT STDMETHODCALLTYPE SubSummaryCancel() override;
    HRESULT STDMETHODCALLTYPE AddGroupItem(LONG item_index) override;
    HRESULT STDMETHODCALLTYPE get_Footer(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_Footer(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE ShowPrint() override;
    HRESULT STDMETHODCALLTYPE GridObject(IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE ShowPreview() override;
    HRESULT STDMETHODCALLTYPE get_ReportFilePath(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_ReportFilePath(BSTR value) override;
    HRESULT STDMETHODCALLTYPE SetRecordDefaultColor(LONG record_index) override;
    HRESULT STDMETHODCALLTYPE get_UpdateLockCount(LONG* value) override;
    HRESULT STDMETHODCALLTYPE get_SelectHighLight(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_SelectHighLight(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_InvertSelect(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_InvertSelect(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_GridName(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_GridName(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_BankName(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_BankName(BSTR value) override;
    HRESULT STDMETHODCALLTYPE SetTopRecordIndex(LONG record_index) override;
    HRESULT STDMETHODCALLTYPE GetTopRecordIndex(LONG* result) override;
    HRESULT STDMETHODCALLTYPE ClearAllObj() override;
    HRESULT STDMETHODCALLTYPE get_GridEnabled(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_GridEnabled(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE SearchRecord(
        LONG item_index, VARIANT value, LONG first_record_index, LONG* result) override;
    HRESULT STDMETHODCALLTYPE DeleteRecord(LONG record_index) override;
    HRESULT STDMETHODCALLTYPE DeleteRow(LONG row_index) override;
    HRESULT STDMETHODCALLTYPE ShowSaveForm() override;
    HRESULT STDMETHODCALLTYPE get_PrintConditionTime(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_PrintConditionTime(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_CheckBoxAll(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_CheckBoxAll(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE SetCellStyleTextColorDefault(LONG record_index, LONG item_index) override;
    HRESULT STDMETHODCALLTYPE SetCellStyleTextColor(
        LONG record_index, LONG item_index, LONG text_color) override;
    HRESULT STDMETHODCALLTYPE SaveInit() override;
    HRESULT STDMETHODCALLTYPE LoadInit() override;
    HRESULT STDMETHODCALLTYPE get_SearchCondition(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_SearchCondition(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_PrintFontSize(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_PrintFontSize(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_PrintOrientation(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_PrintOrientation(LONG value) override;
    HRESULT STDMETHODCALLTYPE LoadFromRegstry() override;
    HRESULT STDMETHODCALLTYPE SetBandPropertie(
        LONG band_index, LONG param2, LONG param3, LONG param4, LONG param5, LONG param6) override;
    HRESULT STDMETHODCALLTYPE get_UseProcessDateTimeFormats(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_UseProcessDateTimeFormats(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_ShortDateFormat(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_ShortDateFormat(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_DateSeparator(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_DateSeparator(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_PrintGridHeaderColor(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_PrintGridHeaderColor(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_PrintPageHeaderVisible(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_PrintPageHeaderVisible(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE SetAcctLineBoxInfo(LONG title, BSTR captions, BSTR delim, LONG top,
        LONG right_gap, LONG width, LONG height, LONG separator_height) override;
    HRESULT STDMETHODCALLTYPE get_PrintPageTitleConditionVisible(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_PrintPageTitleConditionVisible(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_PrintRepaintGridHeader(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_PrintRepaintGridHeader(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE SetLanguage(BSTR language) override;
    HRESULT STDMETHODCALLTYPE AddRecords(BSTR str) override;
    HRESULT STDMETHODCALLTYPE get_Loaded(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE Refresh() override;
    HRESULT STDMETHODCALLTYPE DataRefresh() override;
    HRESULT STDMETHODCALLTYPE SetTextColumnSaveFielter(LONG column_index, BSTR fielter_str) override;
    HRESULT STDMETHODCALLTYPE get_DefaultPath(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_DefaultPath(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_Version(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_FooterLineColor(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_FooterLineColor(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_FooterFrameStyle(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_FooterFrameStyle(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_FooterSeparatorColor(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_FooterSeparatorColor(LONG value) override;
    // Write-only, like the three puts that follow.
    HRESULT STDMETHODCALLTYPE put_GridLine_set(BSTR value) override;
    HRESULT STDMETHODCALLTYPE put_FooterBorderColor(LONG value) override;
    HRESULT STDMETHODCALLTYPE put_defBand_del(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE put_columHeaderView(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE ch_columName(LONG index, BSTR value) override;
    HRESULT STDMETHODCALLTYPE ch_bandname(LONG index, BSTR value) override;
    HRESULT STDMETHODCALLTYPE GroupExpand() override;
    // Write-only. The constructor's last step turns the adapter's itemset_view setting on before
    // any host call.
    HRESULT STDMETHODCALLTYPE put_ItemsetView(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_SearchCondition2(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_SearchCondition2(BSTR value) override;
    // Read-only, like the three properties that follow.
    HRESULT STDMETHODCALLTYPE get_GetVersionInfo(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_GetSystemDirInfo(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_GetProgramfilesDirInfo(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_GetProgramCommonDirInfo(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_FooterContents(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_FooterContents(BSTR value) override;

    // Late-bound only.
    HRESULT get_NextPageLimit(LONG* value);
    HRESULT put_NextPageLimit(LONG value);

private:
    // Sets the form's activate, deactivate, paint, key and click handlers. The constructor calls
    // it right after creating the window, before the grid exists.
    void bind_form_events();
    // The user's layout file, read by EndUpdate until one read succeeds.
    void load_layout_file_once();
    // The popup menu's "보기저장" and "초기설정복구".
    void save_view_config();
    // bind_menu_actions binds these two to NSaveShowConfig and NRestoreShowConfig.
    void restore_view_config();
    // Binds the six commands to the adapter, the search dialog and the two methods above. Each
    // action reads m_adapter only when it is clicked, so binding needs only m_window; the
    // constructor calls it after SetupView.
    void bind_menu_actions();
    // Null before the constructor creates the adapter and after the destructor resets it.
    grid::BandedTableView* view() const { return m_adapter ? m_adapter->view() : nullptr; }
    // Runs once; later calls return at m_destroyed. It fires OnDestroy and then disconnects every
    // sink.
    void destroy();
    // The second slot of the profile image module, which destruction clears;
    // the module itself stays loaded for the process.
    static sys::ResourceModuleHandle& profile_image_slot();
    // Fires an event; a failing sink becomes an error of the control.
    template <class... Args> void fire(DISPID id, Args&&... args);
    // Wraps fire in ui::Application::guard for the form's handlers. raise_click and the other
    // adapter callbacks call fire without a guard, so a ComError from them propagates into the
    // adapter's callback.
    void fire_from_form(DISPID id);

    // Starts at zero. AddRef increments with relaxed ordering because only the count matters,
    // while Release orders its decrement against the teardown that may follow.
    std::atomic<ULONG> m_references { 0 };
    // The one connection point, added in the constructor. on_connect sends OnLoadFinish to late
    // sinks, and destroy empties it.
    com::ConnectionPoint* m_events = nullptr;

    // Owns the form, wait panel, grid and popup menu; it is released last in the destructor.
    std::unique_ptr<TavloForm> m_window;
    // Attached to m_grid and holding callbacks into this object, so the destructor releases it
    // before the window.
    std::unique_ptr<TTavloAdapter> m_adapter;
    // Points into the window; it is set once, by create_grid in the constructor.
    grid::GridControl* m_grid = nullptr;

    // Fields of the form.
    std::string m_print_condition_time;
    // The constructor assigns 1 and 10 again, so these defaults and the constructor must change
    // together.
    std::int32_t m_print_orientation = 1;
    std::int32_t m_print_font_size = 10;
    // The constructor clears it again before the grid is created.
    bool m_layout_loaded = false;
    bool m_page_header_visible = false;
    bool m_page_title_condition_visible = false;
    std::int32_t m_print_grid_header_color = 0;
    // Becomes true only at the end of the constructor. on_connect reads it to decide whether a new
    // sink is owed OnLoadFinish.
    bool m_loaded = false;
    // Mirrors the eight parameters of SetAcctLineBoxInfo, with delim named delimiter. The numbers
    // start at zero and both strings start empty.
    struct AcctLineBox {
        std::int32_t title = 0;
        std::string captions;
        std::string delimiter;
        std::int32_t top = 0;
        std::int32_t right_gap = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::int32_t separator_height = 0;
    } m_acct_line_box;
    bool m_repaint_grid_header = false;
    std::string m_search_condition;
    std::string m_search_condition2;
    std::string m_footer_contents;
    std::string m_reg_key;
    // Written by the form's activate and deactivate handlers.
    bool m_active = false;
    // Set by destroy after OnDestroy is fired. From then on, fire returns without reaching any
    // sink.
    bool m_destroyed = false;

    // Properties of the platform's ActiveX form that the UI kit's form has
    // no use for: stored and returned.
    std::int32_t m_ax_border_style = 0;
    bool m_auto_scroll = false;
    bool m_auto_size = false;
    std::int32_t m_pixels_per_inch = 96;
    std::int32_t m_print_scale = 1;
    bool m_scaled = false;
    bool m_drop_target = false;
    std::string m_help_file;
    bool m_screen_snap = false;
    std::int32_t m_snap_buffer = 10;
    bool m_double_buffered = false;
};

} // namespace tavlo::gerlo
