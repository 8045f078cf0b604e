// Saving to files and printing: the save and print windows, the grid handed
// to the report library, and the settings of the printed page.

#include "gerlo/control/tavlo_impl.h"

#include "gerlo/control/tavlo_members.h"
#include "gerlo/dialogs/t_print_form.h"
#include "gerlo/dialogs/t_save_form.h"
#include "gerlo/print/object_bridge.h"
#include "platform/grid/grid_control.h"

namespace tavlo::gerlo {

using namespace members;

// Members that read a value or keep a field, one line each.
// clang-format off
HRESULT TavloImpl::ShowPreview() { return S_OK; }
// The report file path goes into the adapter's settings. The print fields that follow live on
// TavloImpl and are read only when ShowPrint builds its settings.
HRESULT TavloImpl::put_ReportFilePath(BSTR value) { return put_text(m_adapter->settings().report_file_path, value); }
HRESULT TavloImpl::get_PrintConditionTime(BSTR* value) { return get_text(m_print_condition_time, value); }
HRESULT TavloImpl::put_PrintConditionTime(BSTR value) { return put_text(m_print_condition_time, value); }
HRESULT TavloImpl::get_PrintFontSize(LONG* value) { return get_long(m_print_font_size, value); }
HRESULT TavloImpl::put_PrintFontSize(LONG value) { return put_long(m_print_font_size, value); }
HRESULT TavloImpl::get_PrintOrientation(LONG* value) { return get_long(m_print_orientation, value); }
HRESULT TavloImpl::put_PrintOrientation(LONG value) { return put_long(m_print_orientation, value); }
HRESULT TavloImpl::get_PrintGridHeaderColor(LONG* value) { return get_long(m_print_grid_header_color, value); }
HRESULT TavloImpl::put_PrintGridHeaderColor(LONG value) { return put_long(m_print_grid_header_color, value); }
HRESULT TavloImpl::get_PrintPageHeaderVisible(VARIANT_BOOL* value) { return get_bool(m_page_header_visible, value); }
HRESULT TavloImpl::put_PrintPageHeaderVisible(VARIANT_BOOL value) { return put_bool(m_page_header_visible, value); }
HRESULT TavloImpl::get_PrintRepaintGridHeader(VARIANT_BOOL* value) { return get_bool(m_repaint_grid_header, value); }
HRESULT TavloImpl::put_PrintRepaintGridHeader(VARIANT_BOOL value) { return put_bool(m_repaint_grid_header, value); }
// clang-format on

HRESULT TavloImpl::ShowSaveForm()
{
    // Hands both search conditions to the save window, along with the adapter and the window's
    // form as parent.
    return guard(
        [&] { show_save_form(*m_adapter, &m_window->form(), m_search_condition, m_search_condition2); });
}

HRESULT TavloImpl::ShowPrint()
{
    return guard([&] {
        // With no adapter, the call returns before any settings are built or any window is shown.
        if (!m_adapter)
            return;
        // Copies the current conditions, footer and page flags into one PrintJobSettings value, so
        // the print window works from the values as they stand at this call.
        PrintJobSettings settings;
        settings.condition = m_search_condition;
        settings.condition2 = m_search_condition2;
        settings.footer = m_footer_contents;
        settings.orientation = m_print_orientation;
        settings.page_header_visible = m_page_header_visible;
        settings.title_condition_visible = m_page_title_condition_visible;
        settings.reprint_grid_header = m_repaint_grid_header;
        settings.grid_header_colour = m_print_grid_header_color;
        // Reads the box stored by SetAcctLineBoxInfo.
        const AcctLineBox& box = m_acct_line_box;
        // The integer geometry is widened to double for AccountLineInfo, so a top of 12 becomes
        // 12.0.
        settings.account_line = AccountLineInfo { box.title, box.captions, box.delimiter, double(box.top),
            double(box.right_gap), double(box.width), double(box.height), double(box.separator_height) };
        // Font size and condition time travel as separate arguments, not inside settings.
        show_print_form(*m_adapter, &m_window->form(), settings, m_print_font_size, m_print_condition_time);
    });
}

HRESULT TavloImpl::GridObject(IDispatch** result)
{
    // Nulls the out pointer first, so a failed call leaves null rather than a stale interface.
    if (result)
        *result = nullptr;
    return guard([&] {
        // detach hands the reference to the caller, who then owns it.
        require_result(result);
        *result = dispatch_for_object(m_grid).detach();
    });
}

HRESULT TavloImpl::get_ReportFilePath(BSTR* value)
{
    return get_text(m_adapter->settings().report_file_path, value);
}

HRESULT TavloImpl::get_PrintPageTitleConditionVisible(VARIANT_BOOL* value)
{
    return get_bool(m_page_title_condition_visible, value);
}

HRESULT TavloImpl::put_PrintPageTitleConditionVisible(VARIANT_BOOL value)
{
    return put_bool(m_page_title_condition_visible, value);
}

HRESULT TavloImpl::SetAcctLineBoxInfo(LONG title, BSTR captions, BSTR delim, LONG top, LONG right_gap,
    LONG width, LONG height, LONG separator_height)
{
    return guard([&] {
        // Builds the box in a local and moves it into m_acct_line_box at the end, so the stored
        // box is replaced in one assignment after every field is set.
        AcctLineBox box;
        box.title = title;
        // captions and delimiter are stored as text, and nothing here splits captions by delim.
        box.captions = text_of(captions);
        box.delimiter = text_of(delim);
        // Geometry stays as LONG here and becomes double only when ShowPrint builds
        // AccountLineInfo.
        box.top = top;
        box.right_gap = right_gap;
        box.width = width;
        box.height = height;
        box.separator_height = separator_height;
        m_acct_line_box = std::move(box);
    });
}

} // namespace tavlo::gerlo
