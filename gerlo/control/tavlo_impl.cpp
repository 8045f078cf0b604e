#include "gerlo/control/tavlo_impl.h"

#include <new>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "gerlo/adapter/variant_value.h"
#include "gerlo/common/customer_profile.h"
#include "gerlo/common/language.h"
#include "gerlo/common/log_file.h"
#include "gerlo/common/profile_image_module.h"
#include "gerlo/common/special_folders.h"
#include "gerlo/control/condition_text.h"
#include "gerlo/control/gerlo_ids.h"
#include "gerlo/control/host_key_press.h"
#include "gerlo/dialogs/detailed_view.h"
#include "gerlo/print/object_bridge.h"
#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "platform/com/com_error.h"
#include "platform/com/guard.h"
#include "platform/com/variant.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/date_edit_properties.h"
#include "platform/grid/grid_control.h"
#include "platform/system/locale_ids.h"
#include "platform/system/virtual_root.h"
#include "platform/ui/application.h"
#include "platform/ui/color.h"
#include "platform/ui/form.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/message_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/popup_menu.h"

namespace tavlo::gerlo {

using com::Bstr;
using com::ComError;

namespace {

constexpr std::string_view source = "Gerlo.Tavlo";

// Hosts of the control tell an automation error by its own code and any
// other failure (an index the grid rejects, a value it cannot convert) by
// the generic unexpected-failure code.
template <class Body> HRESULT guard(std::string_view where, Body&& body) noexcept
{
    return com::guard(where, [&] {
        try {
            return body();
        } catch (const ComError&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& error) {
            throw ComError(E_UNEXPECTED, error.what());
        }
    });
}

// The second slot of the profile image module, which destruction clears;
// the module itself stays loaded for the process.
sys::ResourceModuleHandle& profile_image_slot()
{
    static sys::ResourceModuleHandle slot;
    return slot;
}

void require(const void* pointer)
{
    if (!pointer)
        throw ComError(E_POINTER, "A result pointer is missing");
}

VARIANT_BOOL automation_bool(bool value)
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

std::string text_of(BSTR value)
{
    return com::bstr_to_utf8(value);
}

HRESULT get_bool(bool value, VARIANT_BOOL* result)
{
    return guard(source, [&] {
        require(result);
        *result = automation_bool(value);
    });
}

HRESULT get_long(std::int32_t value, LONG* result)
{
    return guard(source, [&] {
        require(result);
        *result = value;
    });
}

HRESULT get_text(const std::string& value, BSTR* result)
{
    if (result)
        *result = nullptr;
    return guard(source, [&] {
        require(result);
        *result = Bstr::from_utf8(value).detach();
    });
}

HRESULT put_text(std::string& field, BSTR value)
{
    return guard(source, [&] { field = text_of(value); });
}

// Members whose work arrives with a later part of the control: never a
// silent success.
HRESULT pending(std::string_view member)
{
    return com::set_error(E_NOTIMPL, source, std::string(member) + " is not implemented yet");
}

HRESULT pending(std::string_view member, BSTR* result)
{
    if (result)
        *result = nullptr;
    return pending(member);
}

HRESULT pending(std::string_view member, VARIANT* result)
{
    if (result)
        VariantInit(result);
    return pending(member);
}

HRESULT pending(std::string_view member, IDispatch** result)
{
    if (result)
        *result = nullptr;
    return pending(member);
}

HRESULT pending(std::string_view member, LONG*)
{
    return pending(member);
}

HRESULT pending(std::string_view member, VARIANT_BOOL*)
{
    return pending(member);
}

// The description a failing sink left as the thread's error information.
std::string sink_error_description(HRESULT code)
{
    IErrorInfo* info = nullptr;
    std::string description;
    if (GetErrorInfo(0, &info) == S_OK && info) {
        BSTR text = nullptr;
        if (SUCCEEDED(info->GetDescription(&text)))
            description = com::bstr_to_utf8(text);
        SysFreeString(text);
        info->Release();
    }
    if (description.empty())
        description = "An event handler of the host failed (" + std::to_string(code) + ")";
    return description;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

struct MenuCaption {
    const char* name;
    const char* korean;
    const char* english;
};

constexpr MenuCaption menu_captions[] = {
    { "NFilter", "검색 (&U)", "Search (&U)" },
    { "NFilterCancel", "검색취소 (&V)", "Cancel Search (&V)" },
    { "NHide", "숨기기 (&W)", "Hide (&W)" },
    { "NHideCancel", "숨기기취소 (&X)", "Cancel Hide (&X)" },
    { "NSaveShowConfig", "보기저장 (&Y)", "Save View (&Y)" },
    { "NRestoreShowConfig", "초기설정복구 (&Z)", "Restore (&Z)" },
};

constexpr int HANGEUL_CHARSET = 129;

} // namespace

TavloImpl::TavloImpl()
{
    accept_any_safety_options();
    m_events = &add_connection_point(tavlo_events_table());
    m_events->on_connect([this](DWORD cookie) {
        if (m_loaded)
            m_events->fire_to(cookie, ON_LOAD_FINISH_ID);
    });

    create_form();
    sys::set_thread_locale(sys::lcid_korean);
    m_popup_menu_enabled = true;
    bind_form_events();
    m_layout_loaded = false;

    ui::Form& form = *m_form;
    m_grid = &form.add<grid::GridControl>();
    m_grid->set_name("FGrid");
    m_grid->on_context_popup = form.on_context_popup;
    m_adapter = std::make_unique<TTavloAdapter>();
    WriteLog("Initialize GridAdapter Create");
    m_grid->set_anchors(ui::akLeft | ui::akTop | ui::akRight | ui::akBottom);
    m_grid->set_bounds(0, 0, form.client_width(), form.client_height());
    m_adapter->AttachGrid(m_grid);
    m_adapter->set_cell_click_callback([this](int record, int item) { raise_click(record, item); });
    m_adapter->set_cell_dbl_click_callback(
        [this](grid::BandedTableView&, int record, int position) { raise_dbl_click(record, position); });
    m_adapter->set_next_page_callback([this](int count) { raise_next_page(count); });

    m_print_orientation = 1;
    m_print_font_size = 10;
    m_adapter->SetupView();
    bind_menu_actions();
    set_language("kor");

    m_loaded = true;
    if (m_events->connected())
        fire(ON_LOAD_FINISH_ID);
    m_adapter->settings().itemset_view = true;
}

TavloImpl::~TavloImpl()
{
    // A host may hold the grid's wrapper longer than the control.
    if (m_grid)
        bridged_object_destroying(*m_grid);
    m_adapter.reset();
    if (profile_image_slot())
        profile_image_slot() = {};
    m_popup_menu.reset();
    m_form.reset();
}

ULONG TavloImpl::AddRef()
{
    return m_references.fetch_add(1, std::memory_order_relaxed) + 1;
}

ULONG TavloImpl::Release()
{
    const ULONG left = m_references.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left != 0)
        return left;
    // Alive again while the sinks hear OnDestroy: firing holds a reference.
    m_references.store(1);
    destroy();
    delete this;
    return 0;
}

void TavloImpl::create_form()
{
    m_form = std::make_unique<ui::Form>();
    ui::Form& form = *m_form;
    form.set_name("Tavlo");
    form.set_border_style(ui::BorderStyle::none);
    form.set_client_size(598, 383);
    form.set_caption("Tavlo");
    form.set_color(ui::rgb(255, 255, 255));
    form.font().set_charset(HANGEUL_CHARSET);
    form.font().set_height(-12);
    form.set_key_preview(true);

    ui::Panel& panel = form.add<ui::Panel>();
    panel.set_name("FWaitPanel");
    panel.set_bounds(88, 144, 401, 49);
    panel.set_caption("잠시만 기다려 주십시오.");
    panel.set_visible(false);
    m_wait_panel = &panel;

    create_popup_menu();
    WriteLog("Tavlo ActiveFormCreate START =====================");
}

void TavloImpl::create_popup_menu()
{
    m_popup_menu = std::make_unique<ui::PopupMenu>();
    ui::PopupMenu& menu = *m_popup_menu;
    // Captions are placeholders: the language switch sets them at start-up.
    menu.add("NFilter", "NFilter");
    menu.add("NFilterCancel", "NFilterCancel");
    menu.add("-", "N5");
    menu.add("NHide", "NHide");
    menu.add("NHideCancel", "NHideCancel");
    menu.add("-", "N8");
    menu.add("NSaveShowConfig", "NSaveShowConfig");
    menu.add("NRestoreShowConfig", "NRestoreShowConfig");
    // Actions are bound once the adapter exists (bind_menu_actions).
    for (const MenuCaption& caption : menu_captions)
        menu.find(caption.name)->on_click = [](ui::MenuItem&) {};
}

void TavloImpl::bind_menu_actions()
{
    // FIXME: search, cancel search and the layout items arrive with the
    // search dialog and layout persistence.
    m_popup_menu->find("NHide")->on_click = [this](ui::MenuItem&) { m_adapter->hide_focused_column(); };
    m_popup_menu->find("NHideCancel")->on_click = [this](ui::MenuItem&) { m_adapter->show_hidden_columns(); };
}

void TavloImpl::bind_form_events()
{
    ui::Form& form = *m_form;
    form.on_activate = [this](ui::Form&) {
        m_active = true;
        fire_from_form(ON_ACTIVATE_ID);
    };
    form.on_deactivate = [this](ui::Form&) {
        m_active = false;
        fire_from_form(ON_DEACTIVATE_ID);
    };
    form.on_paint = [this](ui::Form&, ui::Canvas&) { fire_from_form(ON_PAINT_ID); };
    form.on_key_press = [this](ui::Control&, char32_t& key) {
        key = host_key_press(key, [this](std::int16_t& code) {
            ui::Application::instance().guard([&] { fire(ON_KEY_PRESS_ID, &code); });
        });
    };
    // Clicks in the grid reach the host through the adapter only.
    form.on_click = [](ui::Control&) {};
    form.on_dbl_click = [](ui::Control&) {};
    form.on_context_popup = [this](ui::Control& control, ui::Point at, bool& handled) {
        if (!m_popup_menu_enabled)
            return;
        const ui::Point screen = control.to_screen(at);
        m_popup_menu->popup(screen.x, screen.y);
        handled = true;
    };
}

void TavloImpl::set_language(const std::string& language)
{
    bool english;
    if (equals_ignoring_ascii_case(language, "kor"))
        english = false;
    else if (equals_ignoring_ascii_case(language, "eng"))
        english = true;
    else
        return;
    for (const MenuCaption& caption : menu_captions)
        m_popup_menu->find(caption.name)->set_caption(english ? caption.english : caption.korean);
    // FIXME: the adapter's language switch also sets the process-wide
    // language code of the date editors ("ENG" or empty) once the grid's
    // date editor has a calendar whose buttons read it.
    set_english_flag(english);
    if (m_grid) {
        const std::string_view code = english ? ENGLISH_FONT_CODE : KOREAN_FONT_CODE;
        ApplyLanguageFont(&m_form->font(), code);
        ApplyLanguageFont(&m_grid->font(), code);
    }
}

void TavloImpl::destroy()
{
    if (m_destroyed)
        return;
    fire_from_form(ON_DESTROY_ID);
    m_destroyed = true;
    m_events->disconnect_all();
}

template <class... Args> void TavloImpl::fire(DISPID id, Args&&... args)
{
    if (m_destroyed)
        return;
    const HRESULT hr = m_events->fire(id, std::forward<Args>(args)...);
    if (FAILED(hr))
        throw ComError(hr, sink_error_description(hr));
}

void TavloImpl::fire_from_form(DISPID id)
{
    ui::Application::instance().guard([&] { fire(id); });
}

bool TavloImpl::raise_click(std::int32_t record_index, std::int32_t item_index)
{
    fire(ON_CLICK_ID, record_index, item_index);
    return m_adapter->changed();
}

bool TavloImpl::raise_dbl_click(std::int32_t record_index, std::int32_t visible_position)
{
    // The window closes before the host hears of the double click; when it
    // cannot be made, the error goes to the grid's error handler and the
    // event is not raised.
    if (m_adapter->settings().detailed_view)
        show_detailed(*m_adapter, record_index, m_form.get());
    fire(ON_DBL_CLICK_ID, record_index, visible_position);
    return m_adapter->changed();
}

void TavloImpl::raise_next_page(std::int32_t record_count)
{
    fire(ON_NEXT_PAGE_ID, record_count);
}

// --- properties of the form

HRESULT TavloImpl::get_Visible(VARIANT_BOOL* value)
{
    return get_bool(m_form->visible(), value);
}

HRESULT TavloImpl::put_Visible(VARIANT_BOOL value)
{
    return guard(source, [&] { m_form->set_visible(value != 0); });
}

HRESULT TavloImpl::get_AutoScroll(VARIANT_BOOL* value)
{
    return get_bool(m_auto_scroll, value);
}

HRESULT TavloImpl::put_AutoScroll(VARIANT_BOOL value)
{
    m_auto_scroll = value != 0;
    return S_OK;
}

HRESULT TavloImpl::get_AutoSize(VARIANT_BOOL* value)
{
    return get_bool(m_auto_size, value);
}

HRESULT TavloImpl::put_AutoSize(VARIANT_BOOL value)
{
    m_auto_size = value != 0;
    return S_OK;
}

HRESULT TavloImpl::get_AxBorderStyle(LONG* value)
{
    return get_long(m_ax_border_style, value);
}

HRESULT TavloImpl::put_AxBorderStyle(LONG value)
{
    return guard(source, [&] {
        if (value < 0 || value > 3)
            throw ComError(E_INVALIDARG, "AxBorderStyle must be 0 (afbNone) to 3 (afbRaised)");
        m_ax_border_style = value;
        // The kit draws one kind of frame; sunken and raised take it too.
        m_form->set_border_style(value == 0 ? ui::BorderStyle::none : ui::BorderStyle::single);
    });
}

HRESULT TavloImpl::get_Caption(BSTR* value)
{
    return get_text(m_form->caption(), value);
}

HRESULT TavloImpl::put_Caption(BSTR value)
{
    return guard(source, [&] { m_form->set_caption(text_of(value)); });
}

HRESULT TavloImpl::get_KeyPreview(VARIANT_BOOL* value)
{
    return get_bool(m_form->key_preview(), value);
}

HRESULT TavloImpl::put_KeyPreview(VARIANT_BOOL value)
{
    m_form->set_key_preview(value != 0);
    return S_OK;
}

HRESULT TavloImpl::get_PixelsPerInch(LONG* value)
{
    return get_long(m_pixels_per_inch, value);
}

HRESULT TavloImpl::put_PixelsPerInch(LONG value)
{
    return guard(source, [&] {
        if (value <= 0)
            throw ComError(E_INVALIDARG, "PixelsPerInch must be positive");
        m_pixels_per_inch = value;
    });
}

HRESULT TavloImpl::get_PrintScale(LONG* value)
{
    return get_long(m_print_scale, value);
}

HRESULT TavloImpl::put_PrintScale(LONG value)
{
    return guard(source, [&] {
        if (value < 0 || value > 2)
            throw ComError(E_INVALIDARG, "PrintScale must be 0 (poNone) to 2 (poPrintToFit)");
        m_print_scale = value;
    });
}

HRESULT TavloImpl::get_Scaled(VARIANT_BOOL* value)
{
    return get_bool(m_scaled, value);
}

HRESULT TavloImpl::put_Scaled(VARIANT_BOOL value)
{
    m_scaled = value != 0;
    return S_OK;
}

HRESULT TavloImpl::get_Active(VARIANT_BOOL* value)
{
    return get_bool(m_active, value);
}

HRESULT TavloImpl::get_DropTarget(VARIANT_BOOL* value)
{
    return get_bool(m_drop_target, value);
}

HRESULT TavloImpl::put_DropTarget(VARIANT_BOOL value)
{
    m_drop_target = value != 0;
    return S_OK;
}

HRESULT TavloImpl::get_HelpFile(BSTR* value)
{
    return get_text(m_help_file, value);
}

HRESULT TavloImpl::put_HelpFile(BSTR value)
{
    return put_text(m_help_file, value);
}

HRESULT TavloImpl::get_ScreenSnap(VARIANT_BOOL* value)
{
    return get_bool(m_screen_snap, value);
}

HRESULT TavloImpl::put_ScreenSnap(VARIANT_BOOL value)
{
    m_screen_snap = value != 0;
    return S_OK;
}

HRESULT TavloImpl::get_SnapBuffer(LONG* value)
{
    return get_long(m_snap_buffer, value);
}

HRESULT TavloImpl::put_SnapBuffer(LONG value)
{
    m_snap_buffer = value;
    return S_OK;
}

HRESULT TavloImpl::get_DoubleBuffered(VARIANT_BOOL* value)
{
    return get_bool(m_double_buffered, value);
}

HRESULT TavloImpl::put_DoubleBuffered(VARIANT_BOOL value)
{
    m_double_buffered = value != 0;
    return S_OK;
}

HRESULT TavloImpl::get_AlignDisabled(VARIANT_BOOL* value)
{
    return get_bool(false, value);
}

HRESULT TavloImpl::get_VisibleDockClientCount(LONG* value)
{
    // Nothing docks into the control's form.
    return get_long(0, value);
}

HRESULT TavloImpl::get_Enabled(VARIANT_BOOL* value)
{
    return get_bool(m_form->enabled(), value);
}

HRESULT TavloImpl::put_Enabled(VARIANT_BOOL value)
{
    return guard(source, [&] { m_form->set_enabled(value != 0); });
}

// --- members of the control shell

HRESULT TavloImpl::RgbColor(LONG red, LONG green, LONG blue, LONG* result)
{
    return get_long(static_cast<std::int32_t>(ui::rgb(red, green, blue)), result);
}

HRESULT TavloImpl::SetColumProperty(LONG, LONG, LONG)
{
    return S_OK;
}

HRESULT TavloImpl::GetColumProperty()
{
    return S_OK;
}

HRESULT TavloImpl::SetColumTypeProperty()
{
    return S_OK;
}

HRESULT TavloImpl::GetColumTypeProperty()
{
    return S_OK;
}

HRESULT TavloImpl::ShowPreview()
{
    return S_OK;
}

HRESULT TavloImpl::SetBandPropertie(LONG, LONG, LONG, LONG, LONG, LONG)
{
    return S_OK;
}

HRESULT TavloImpl::GetRecordColor(LONG, LONG*)
{
    return guard(source, [&] {
        ui::message_box("구현되지 않은 함수입니다. Tavlo 개발 담당자에게 문의 해주십시오", "GetRecordColor");
    });
}

HRESULT TavloImpl::GetRecordTextColor(LONG, LONG*)
{
    return guard(source, [&] {
        ui::message_box(
            "구현되지 않은 함수입니다. Tavlo 개발 담당자에게 문의 해주십시오", "GetRecordTextColor");
    });
}

HRESULT TavloImpl::get_ViewInfoFileName(BSTR* value)
{
    return get_text(m_adapter->settings().view_info_file_name, value);
}

HRESULT TavloImpl::put_ViewInfoFileName(BSTR value)
{
    return put_text(m_adapter->settings().view_info_file_name, value);
}

HRESULT TavloImpl::get_IndicatorShowSeq(VARIANT_BOOL* value)
{
    return get_bool(m_adapter->settings().indicator_shows_sequence, value);
}

HRESULT TavloImpl::put_IndicatorShowSeq(VARIANT_BOOL value)
{
    m_adapter->settings().indicator_shows_sequence = value != 0;
    return S_OK;
}

HRESULT TavloImpl::get_DefaultSeq(LONG* value)
{
    return get_long(m_adapter->settings().first_sequence_number, value);
}

HRESULT TavloImpl::put_DefaultSeq(LONG value)
{
    m_adapter->settings().first_sequence_number = value;
    return S_OK;
}

HRESULT TavloImpl::get_WaitMessage(BSTR* value)
{
    return get_text(m_wait_panel->caption(), value);
}

HRESULT TavloImpl::put_WaitMessage(BSTR value)
{
    return guard(source, [&] { m_wait_panel->set_caption(text_of(value)); });
}

HRESULT TavloImpl::get_PopupMenuShow(VARIANT_BOOL* value)
{
    return get_bool(m_popup_menu_enabled, value);
}

HRESULT TavloImpl::put_PopupMenuShow(VARIANT_BOOL value)
{
    m_popup_menu_enabled = value != 0;
    return S_OK;
}

HRESULT TavloImpl::get_RegKey(BSTR* value)
{
    return get_text(m_reg_key, value);
}

HRESULT TavloImpl::put_RegKey(BSTR value)
{
    return put_text(m_reg_key, value);
}

HRESULT TavloImpl::get_FilteredHeaderColor(LONG* value)
{
    return get_long(static_cast<std::int32_t>(m_adapter->settings().filtered_header_color), value);
}

HRESULT TavloImpl::put_FilteredHeaderColor(LONG value)
{
    m_adapter->settings().filtered_header_color = static_cast<ui::Color>(value);
    return S_OK;
}

HRESULT TavloImpl::get_DetailedView(VARIANT_BOOL* value)
{
    return get_bool(m_adapter->settings().detailed_view, value);
}

HRESULT TavloImpl::put_DetailedView(VARIANT_BOOL value)
{
    m_adapter->settings().detailed_view = value != 0;
    return S_OK;
}

HRESULT TavloImpl::get_ReportFilePath(BSTR* value)
{
    return get_text(m_adapter->settings().report_file_path, value);
}

HRESULT TavloImpl::put_ReportFilePath(BSTR value)
{
    return put_text(m_adapter->settings().report_file_path, value);
}

HRESULT TavloImpl::get_GridName(BSTR* value)
{
    return get_text(m_adapter->settings().grid_name, value);
}

HRESULT TavloImpl::put_GridName(BSTR value)
{
    return put_text(m_adapter->settings().grid_name, value);
}

HRESULT TavloImpl::get_BankName(BSTR* value)
{
    return get_text(m_adapter->settings().profile_name, value);
}

HRESULT TavloImpl::put_BankName(BSTR value)
{
    return guard(source, [&] {
        const std::string name = text_of(value);
        // The layout folder hangs below the system drive root; a system
        // directory that cannot be told fails the call with its reason.
        (void)sys::system_directory();
        m_adapter->settings().profile_name = name;
        const CustomerProfile* row = FindCustomerProfile(name);
        const CustomerProfile& profile = row ? *row : DefaultCustomerProfile();
        sys::ResourceModuleHandle module = load_profile_image_module(profile);
        profile_image_slot() = module;
        set_profile_image_module(std::move(module));
        if (row && !row->layout_folder.empty())
            m_adapter->settings().default_path = CustomerProfileLayoutPath(*row);
    });
}

HRESULT TavloImpl::get_GridEnabled(VARIANT_BOOL* value)
{
    return get_bool(m_grid && m_grid->enabled(), value);
}

HRESULT TavloImpl::put_GridEnabled(VARIANT_BOOL value)
{
    return guard(source, [&] {
        if (m_grid)
            m_grid->set_enabled(value != 0);
    });
}

HRESULT TavloImpl::get_PrintConditionTime(BSTR* value)
{
    return get_text(m_print_condition_time, value);
}

HRESULT TavloImpl::put_PrintConditionTime(BSTR value)
{
    return put_text(m_print_condition_time, value);
}

HRESULT TavloImpl::get_SearchCondition(BSTR* value)
{
    return get_text(m_search_condition, value);
}

HRESULT TavloImpl::put_SearchCondition(BSTR value)
{
    return guard(source, [&] { m_search_condition = CleanSearchCondition(text_of(value)); });
}

HRESULT TavloImpl::get_SearchCondition2(BSTR* value)
{
    return get_text(m_search_condition2, value);
}

HRESULT TavloImpl::put_SearchCondition2(BSTR value)
{
    return guard(source, [&] { m_search_condition2 = CleanConditionText(text_of(value)); });
}

HRESULT TavloImpl::get_FooterContents(BSTR* value)
{
    return get_text(m_footer_contents, value);
}

HRESULT TavloImpl::put_FooterContents(BSTR value)
{
    return guard(source, [&] { m_footer_contents = CleanConditionText(text_of(value)); });
}

HRESULT TavloImpl::get_PrintFontSize(LONG* value)
{
    return get_long(m_print_font_size, value);
}

HRESULT TavloImpl::put_PrintFontSize(LONG value)
{
    m_print_font_size = value;
    return S_OK;
}

HRESULT TavloImpl::get_PrintOrientation(LONG* value)
{
    return get_long(m_print_orientation, value);
}

HRESULT TavloImpl::put_PrintOrientation(LONG value)
{
    m_print_orientation = value;
    return S_OK;
}

HRESULT TavloImpl::get_PrintGridHeaderColor(LONG* value)
{
    return get_long(m_print_grid_header_color, value);
}

HRESULT TavloImpl::put_PrintGridHeaderColor(LONG value)
{
    m_print_grid_header_color = value;
    return S_OK;
}

HRESULT TavloImpl::get_PrintPageHeaderVisible(VARIANT_BOOL* value)
{
    return get_bool(m_page_header_visible, value);
}

HRESULT TavloImpl::put_PrintPageHeaderVisible(VARIANT_BOOL value)
{
    m_page_header_visible = value != 0;
    return S_OK;
}

HRESULT TavloImpl::get_PrintPageTitleConditionVisible(VARIANT_BOOL* value)
{
    return get_bool(m_page_title_condition_visible, value);
}

HRESULT TavloImpl::put_PrintPageTitleConditionVisible(VARIANT_BOOL value)
{
    m_page_title_condition_visible = value != 0;
    return S_OK;
}

HRESULT TavloImpl::get_PrintRepaintGridHeader(VARIANT_BOOL* value)
{
    return get_bool(m_repaint_grid_header, value);
}

HRESULT TavloImpl::put_PrintRepaintGridHeader(VARIANT_BOOL value)
{
    m_repaint_grid_header = value != 0;
    return S_OK;
}

HRESULT TavloImpl::SetAcctLineBoxInfo(LONG title, BSTR captions, BSTR delim, LONG top, LONG right_gap,
    LONG width, LONG height, LONG separator_height)
{
    return guard(source, [&] {
        AcctLineBox box;
        box.title = title;
        box.captions = text_of(captions);
        box.delimiter = text_of(delim);
        box.top = top;
        box.right_gap = right_gap;
        box.width = width;
        box.height = height;
        box.separator_height = separator_height;
        m_acct_line_box = std::move(box);
    });
}

HRESULT TavloImpl::SetLanguage(BSTR language)
{
    return guard(source, [&] { set_language(text_of(language)); });
}

HRESULT TavloImpl::get_Loaded(VARIANT_BOOL* value)
{
    return get_bool(m_loaded, value);
}

HRESULT TavloImpl::get_DefaultPath(BSTR* value)
{
    return get_text(m_adapter->settings().default_path, value);
}

HRESULT TavloImpl::put_DefaultPath(BSTR value)
{
    return put_text(m_adapter->settings().default_path, value);
}

HRESULT TavloImpl::get_Version(BSTR* value)
{
    return get_text(TAVLO_VERSION_TEXT, value);
}

HRESULT TavloImpl::get_GetVersionInfo(BSTR* value)
{
    return get_text(TAVLO_VERSION_TEXT, value);
}

HRESULT TavloImpl::put_ItemsetView(VARIANT_BOOL value)
{
    m_adapter->settings().itemset_view = value != 0;
    return S_OK;
}

HRESULT TavloImpl::get_GetSystemDirInfo(BSTR* value)
{
    if (value)
        *value = nullptr;
    return guard(source, [&] {
        require(value);
        *value = Bstr::from_utf8(sys::system_directory().string()).detach();
    });
}

HRESULT TavloImpl::get_GetProgramfilesDirInfo(BSTR* value)
{
    return get_text(GetProgramFilesFolder(), value);
}

HRESULT TavloImpl::get_GetProgramCommonDirInfo(BSTR* value)
{
    return get_text(GetCommonFilesFolder(), value);
}

HRESULT TavloImpl::get_NextPageLimit(LONG* value)
{
    return get_long(m_adapter->settings().next_page_limit, value);
}

HRESULT TavloImpl::put_NextPageLimit(LONG value)
{
    m_adapter->settings().next_page_limit = value;
    return S_OK;
}

// --- members whose work belongs to the adapter, columns, export, dialogs
// and printing issues

HRESULT TavloImpl::SetValue(LONG record_index, LONG item_index, VARIANT value)
{
    return guard(source, [&] { m_adapter->SetValue(record_index, item_index, value_from_variant(value)); });
}

HRESULT TavloImpl::InsertValues(LONG record_index)
{
    return guard(source, [&] { m_adapter->InsertValues(record_index); });
}

HRESULT TavloImpl::AddColumnHeader(BSTR type, BSTR caption, BSTR align_data_horz, BSTR align_data_vert,
    BSTR align_header_horz, BSTR align_header_vert, VARIANT_BOOL visible, VARIANT_BOOL sorting,
    VARIANT_BOOL sizing, VARIANT_BOOL ver_sizing, VARIANT_BOOL moving, VARIANT_BOOL cell_merging,
    VARIANT_BOOL disable_editor, LONG width, LONG col_index, LONG row_index, LONG line_count,
    LONG parent_band_index, VARIANT_BOOL filtering, LONG* result)
{
    return guard(source, [&] {
        require(result);
        *result = -1;
        TTavloAdapter::ColumnHeader header;
        header.type = text_of(type);
        header.caption = text_of(caption);
        header.align_data_horz = text_of(align_data_horz);
        header.align_data_vert = text_of(align_data_vert);
        header.align_header_horz = text_of(align_header_horz);
        header.align_header_vert = text_of(align_header_vert);
        WriteLog("[AType:" + header.type + "] [ACaption:" + header.caption + "] [AAlignDataHorz:"
            + header.align_data_horz + "] [AAlignDataVert:" + header.align_data_vert + "] [AAlignHeaderHorz:"
            + header.align_header_horz + "] [AAlignHeaderVert:" + header.align_header_vert + "]");
        header.visible = visible != 0;
        header.sorting = sorting != 0;
        header.sizing = sizing != 0;
        header.ver_sizing = ver_sizing != 0;
        header.moving = moving != 0;
        header.cell_merging = cell_merging != 0;
        header.disable_editor = disable_editor != 0;
        header.width = width;
        header.col_index = col_index;
        header.row_index = row_index;
        header.line_count = line_count;
        header.parent_band_index = parent_band_index;
        header.filtering = filtering != 0;
        *result = m_adapter->AddColumnHeader(header);
    });
}

HRESULT TavloImpl::AppendValues(LONG* result)
{
    return guard(source, [&] {
        require(result);
        *result = m_adapter->AppendValues();
    });
}

HRESULT TavloImpl::BeginUpdate()
{
    return guard(source, [&] { m_adapter->BeginUpdate(); });
}

HRESULT TavloImpl::EndUpdate()
{
    return guard(source, [&] { m_adapter->EndUpdate(); });
}

HRESULT TavloImpl::GetValue(LONG record_index, LONG item_index, VARIANT* result)
{
    if (result)
        VariantInit(result);
    return guard(source, [&] {
        require(result);
        *result = variant_from_value(m_adapter->GetValue(record_index, item_index));
    });
}

HRESULT TavloImpl::SetStyleProperty(LONG, LONG, VARIANT)
{
    return pending("SetStyleProperty");
}

HRESULT TavloImpl::GetNextCheckedRecord(LONG, LONG* result)
{
    return pending("GetNextCheckedRecord", result);
}

HRESULT TavloImpl::ResetCheckedRecordIndex()
{
    return pending("ResetCheckedRecordIndex");
}

HRESULT TavloImpl::GetCheckedRecordCount(LONG, LONG* result)
{
    return pending("GetCheckedRecordCount", result);
}

HRESULT TavloImpl::Clear()
{
    return guard(source, [&] { m_adapter->Clear(); });
}

HRESULT TavloImpl::GetStyleProperty(LONG, LONG, VARIANT* result)
{
    return pending("GetStyleProperty", result);
}

HRESULT TavloImpl::get_GridLineColor(LONG* result)
{
    return pending("GridLineColor", result);
}

HRESULT TavloImpl::put_GridLineColor(LONG)
{
    return pending("GridLineColor");
}

HRESULT TavloImpl::get_DetailFrameColor(LONG* result)
{
    return pending("DetailFrameColor", result);
}

HRESULT TavloImpl::put_DetailFrameColor(LONG)
{
    return pending("DetailFrameColor");
}

HRESULT TavloImpl::get_DetailFrameWidth(LONG* result)
{
    return pending("DetailFrameWidth", result);
}

HRESULT TavloImpl::put_DetailFrameWidth(LONG)
{
    return pending("DetailFrameWidth");
}

HRESULT TavloImpl::get_HeaderBorderColor(LONG* result)
{
    return pending("HeaderBorderColor", result);
}

HRESULT TavloImpl::put_HeaderBorderColor(LONG)
{
    return pending("HeaderBorderColor");
}

HRESULT TavloImpl::SetColumStyleProperty(LONG, LONG, LONG, VARIANT)
{
    return pending("SetColumStyleProperty");
}

HRESULT TavloImpl::GetColumStyleProperty(LONG, LONG, LONG, VARIANT* result)
{
    return pending("GetColumStyleProperty", result);
}

HRESULT TavloImpl::get_GridFontSize(LONG* result)
{
    return pending("GridFontSize", result);
}

HRESULT TavloImpl::put_GridFontSize(LONG)
{
    return pending("GridFontSize");
}

HRESULT TavloImpl::get_GridFontName(BSTR* result)
{
    return pending("GridFontName", result);
}

HRESULT TavloImpl::put_GridFontName(BSTR)
{
    return pending("GridFontName");
}

HRESULT TavloImpl::get_GridFontColor(LONG* result)
{
    return pending("GridFontColor", result);
}

HRESULT TavloImpl::put_GridFontColor(LONG)
{
    return pending("GridFontColor");
}

HRESULT TavloImpl::get_GridFontStyle(LONG* result)
{
    return pending("GridFontStyle", result);
}

HRESULT TavloImpl::put_GridFontStyle(LONG)
{
    return pending("GridFontStyle");
}

HRESULT TavloImpl::get_CellHeight(LONG* result)
{
    return pending("CellHeight", result);
}

HRESULT TavloImpl::put_CellHeight(LONG)
{
    return pending("CellHeight");
}

HRESULT TavloImpl::get_HeaderHeight(LONG* result)
{
    return pending("HeaderHeight", result);
}

HRESULT TavloImpl::put_HeaderHeight(LONG)
{
    return pending("HeaderHeight");
}

HRESULT TavloImpl::get_BandHeaderHeight(LONG* result)
{
    return pending("BandHeaderHeight", result);
}

HRESULT TavloImpl::put_BandHeaderHeight(LONG)
{
    return pending("BandHeaderHeight");
}

HRESULT TavloImpl::get_BandHeaderLineCount(LONG* result)
{
    return pending("BandHeaderLineCount", result);
}

HRESULT TavloImpl::put_BandHeaderLineCount(LONG)
{
    return pending("BandHeaderLineCount");
}

HRESULT TavloImpl::GetColumn(LONG, IDispatch** result)
{
    return pending("GetColumn", result);
}

HRESULT TavloImpl::get_AutoWidth(VARIANT_BOOL* value)
{
    return get_bool(view() && view()->display_options().column_auto_width, value);
}

HRESULT TavloImpl::put_AutoWidth(VARIANT_BOOL value)
{
    return guard(source, [&] {
        if (grid::BandedTableView* v = view()) {
            grid::ViewDisplayOptions options = v->display_options();
            options.column_auto_width = value != 0;
            v->set_display_options(options);
        }
    });
}

HRESULT TavloImpl::RowIndexToRecordIndex(LONG row_index, LONG* result)
{
    return guard(source, [&] {
        require(result);
        *result = m_adapter->row_index_to_record_index(row_index);
    });
}

HRESULT TavloImpl::RecordIndexToRowIndex(LONG record_index, LONG* result)
{
    return guard(source, [&] {
        require(result);
        *result = m_adapter->record_index_to_row_index(record_index);
    });
}

HRESULT TavloImpl::get_RecordCount(LONG* value)
{
    return get_long(m_adapter->record_count(), value);
}

HRESULT TavloImpl::get_RowCount(LONG* value)
{
    return get_long(m_adapter->row_count(), value);
}

HRESULT TavloImpl::get_ItemCount(LONG* value)
{
    return get_long(view() ? view()->data().item_count() : 0, value);
}

HRESULT TavloImpl::get_ColumnCount(LONG* value)
{
    return get_long(view() ? view()->column_count() : 0, value);
}

HRESULT TavloImpl::get_FocusedRowIndex(LONG* value)
{
    return get_long(view() ? view()->focused_row_index() : -1, value);
}

HRESULT TavloImpl::put_FocusedRowIndex(LONG value)
{
    return guard(source, [&] {
        if (view())
            view()->set_focused_row_index(value);
    });
}

HRESULT TavloImpl::get_FocusedRecordIndex(LONG* value)
{
    return get_long(view() ? view()->focused_record_index() : -1, value);
}

HRESULT TavloImpl::put_FocusedRecordIndex(LONG value)
{
    return guard(source, [&] {
        if (!view())
            return;
        // The view scrolls the record into the rows that fit, which it knows
        // once the grid has laid itself out; a host may focus a record before
        // the grid was ever painted.
        m_grid->visible_row_count();
        view()->set_focused_record_index(value);
    });
}

HRESULT TavloImpl::get_FocusedItemIndex(LONG* value)
{
    return guard(source, [&] {
        require(value);
        *value = -1;
        if (!view())
            return;
        if (!view()->focused_column())
            throw ComError(E_FAIL, "No column has the focus");
        *value = view()->focused_item_index();
    });
}

HRESULT TavloImpl::put_FocusedItemIndex(LONG value)
{
    return put_FocusedColumnIndex(value);
}

HRESULT TavloImpl::get_FocusedColumnIndex(LONG* value)
{
    return guard(source, [&] {
        require(value);
        const grid::BandedColumn* column = view() ? view()->focused_column() : nullptr;
        *value = column ? view()->visible_column_position(*column) : -1;
    });
}

HRESULT TavloImpl::put_FocusedColumnIndex(LONG value)
{
    return guard(source, [&] {
        if (view())
            m_grid->focus_visible_column(value);
    });
}

HRESULT TavloImpl::GetText(LONG record_index, LONG item_index, BSTR* result)
{
    if (result)
        *result = nullptr;
    return guard(source, [&] {
        require(result);
        *result = Bstr::from_utf8(m_adapter->GetText(record_index, item_index)).detach();
    });
}

HRESULT TavloImpl::get_Indicator(VARIANT_BOOL* result)
{
    return pending("Indicator", result);
}

HRESULT TavloImpl::put_Indicator(VARIANT_BOOL)
{
    return pending("Indicator");
}

HRESULT TavloImpl::put_IndicatorSelectColor(LONG)
{
    return pending("IndicatorSelectColor");
}

HRESULT TavloImpl::get_IndicatorWidth(LONG* result)
{
    return pending("IndicatorWidth", result);
}

HRESULT TavloImpl::put_IndicatorWidth(LONG)
{
    return pending("IndicatorWidth");
}

HRESULT TavloImpl::GetItemIndexFromCaption(
    BSTR caption, VARIANT_BOOL l_ike, VARIANT_BOOL match_case, LONG* result)
{
    return guard(source, [&] {
        require(result);
        *result = m_adapter->item_index_from_caption(text_of(caption), l_ike != 0, match_case != 0);
    });
}

HRESULT TavloImpl::SetRecordColor(LONG, LONG)
{
    return pending("SetRecordColor");
}

HRESULT TavloImpl::SerRecordTextColor(LONG, LONG)
{
    return pending("SerRecordTextColor");
}

HRESULT TavloImpl::get_BandHeaders(VARIANT_BOOL* value)
{
    return get_bool(view() && view()->display_options().band_headers, value);
}

HRESULT TavloImpl::put_BandHeaders(VARIANT_BOOL value)
{
    return guard(source, [&] {
        if (grid::BandedTableView* v = view()) {
            grid::ViewDisplayOptions options = v->display_options();
            options.band_headers = value != 0;
            v->set_display_options(options);
        }
    });
}

HRESULT TavloImpl::AddBandHeader(BSTR caption, LONG header_align_horz, LONG header_align_vert, LONG width,
    VARIANT_BOOL visible, VARIANT_BOOL moving, VARIANT_BOOL sizing, VARIANT_BOOL hold_own_column_only,
    BSTR fixed_kind, LONG col_index, LONG parent_band_index, LONG* result)
{
    return guard(source, [&] {
        require(result);
        TTavloAdapter::BandHeader header;
        header.caption = text_of(caption);
        header.header_align_horz = header_align_horz;
        header.header_align_vert = header_align_vert;
        header.width = width;
        header.visible = visible != 0;
        header.moving = moving != 0;
        header.sizing = sizing != 0;
        header.hold_own_column_only = hold_own_column_only != 0;
        header.fixed_kind = text_of(fixed_kind);
        header.col_index = col_index;
        header.parent_band_index = parent_band_index;
        *result = m_adapter->AddBandHeader(header);
    });
}

HRESULT TavloImpl::LoadFromInit()
{
    return pending("LoadFromInit");
}

HRESULT TavloImpl::ShowDetailed(LONG record_index)
{
    return guard(source, [&] { show_detailed(*m_adapter, record_index, m_form.get()); });
}

HRESULT TavloImpl::SetSubSummary(LONG, LONG, BSTR, VARIANT_BOOL)
{
    return pending("SetSubSummary");
}

HRESULT TavloImpl::SetSummary(LONG, LONG, BSTR, VARIANT_BOOL)
{
    return pending("SetSummary");
}

HRESULT TavloImpl::SubSummaryCancel()
{
    return pending("SubSummaryCancel");
}

HRESULT TavloImpl::AddGroupItem(LONG)
{
    return pending("AddGroupItem");
}

HRESULT TavloImpl::get_Footer(VARIANT_BOOL* result)
{
    return pending("Footer", result);
}

HRESULT TavloImpl::put_Footer(VARIANT_BOOL)
{
    return pending("Footer");
}

HRESULT TavloImpl::ShowPrint()
{
    return pending("ShowPrint");
}

HRESULT TavloImpl::GridObject(IDispatch** result)
{
    if (result)
        *result = nullptr;
    return guard(source, [&] {
        require(result);
        *result = dispatch_for_object(m_grid).detach();
    });
}

HRESULT TavloImpl::SetRecordDefaultColor(LONG)
{
    return pending("SetRecordDefaultColor");
}

HRESULT TavloImpl::get_UpdateLockCount(LONG* value)
{
    return get_long(m_adapter->update_lock_count(), value);
}

HRESULT TavloImpl::get_SelectHighLight(VARIANT_BOOL* result)
{
    return pending("SelectHighLight", result);
}

HRESULT TavloImpl::put_SelectHighLight(VARIANT_BOOL)
{
    return pending("SelectHighLight");
}

HRESULT TavloImpl::get_InvertSelect(VARIANT_BOOL* result)
{
    return pending("InvertSelect", result);
}

HRESULT TavloImpl::put_InvertSelect(VARIANT_BOOL)
{
    return pending("InvertSelect");
}

HRESULT TavloImpl::SetTopRecordIndex(LONG record_index)
{
    return guard(source, [&] {
        // Through the grid, which keeps the last page full (so the index
        // read back is the first row shown) and tells the next-page test.
        if (view())
            m_grid->set_top_row(record_index);
    });
}

HRESULT TavloImpl::GetTopRecordIndex(LONG* result)
{
    return get_long(view() ? view()->top_row_index() : -1, result);
}

HRESULT TavloImpl::ClearAllObj()
{
    return guard(source, [&] { m_adapter->ClearAllObj(); });
}

HRESULT TavloImpl::SearchRecord(LONG, VARIANT, LONG, LONG* result)
{
    return pending("SearchRecord", result);
}

HRESULT TavloImpl::DeleteRecord(LONG record_index)
{
    return guard(source, [&] { m_adapter->DeleteRecord(record_index); });
}

HRESULT TavloImpl::DeleteRow(LONG row_index)
{
    // The number is a record index, as hosts have always passed it.
    return guard(source, [&] { m_adapter->DeleteRecord(row_index); });
}

HRESULT TavloImpl::ShowSaveForm()
{
    return pending("ShowSaveForm");
}

HRESULT TavloImpl::get_CheckBoxAll(VARIANT_BOOL* result)
{
    return pending("CheckBoxAll", result);
}

HRESULT TavloImpl::put_CheckBoxAll(VARIANT_BOOL)
{
    return pending("CheckBoxAll");
}

HRESULT TavloImpl::SetCellStyleTextColorDefault(LONG, LONG)
{
    return pending("SetCellStyleTextColorDefault");
}

HRESULT TavloImpl::SetCellStyleTextColor(LONG, LONG, LONG)
{
    return pending("SetCellStyleTextColor");
}

HRESULT TavloImpl::SaveInit()
{
    return pending("SaveInit");
}

HRESULT TavloImpl::LoadInit()
{
    return pending("LoadInit");
}

HRESULT TavloImpl::LoadFromRegstry()
{
    return pending("LoadFromRegstry");
}

HRESULT TavloImpl::get_UseProcessDateTimeFormats(VARIANT_BOOL* value)
{
    return get_bool(grid::DateEditProperties::use_process_formats(), value);
}

HRESULT TavloImpl::put_UseProcessDateTimeFormats(VARIANT_BOOL value)
{
    return guard(source, [&] { grid::DateEditProperties::set_use_process_formats(value != 0); });
}

HRESULT TavloImpl::get_ShortDateFormat(BSTR* value)
{
    return get_text(m_adapter->short_date_format(), value);
}

HRESULT TavloImpl::put_ShortDateFormat(BSTR value)
{
    return guard(source, [&] { m_adapter->set_short_date_format(text_of(value)); });
}

HRESULT TavloImpl::get_DateSeparator(BSTR* value)
{
    return get_text(m_adapter->date_separator(), value);
}

HRESULT TavloImpl::put_DateSeparator(BSTR value)
{
    return guard(source, [&] { m_adapter->set_date_separator(text_of(value)); });
}

HRESULT TavloImpl::AddRecords(BSTR str)
{
    return guard(source, [&] { m_adapter->AddRecords(text_of(str)); });
}

HRESULT TavloImpl::Refresh()
{
    return guard(source, [&] { m_grid->invalidate(); });
}

HRESULT TavloImpl::DataRefresh()
{
    return guard(source, [&] {
        if (view()) {
            view()->data_view().begin_update();
            view()->data_view().end_update();
        }
    });
}

HRESULT TavloImpl::SetTextColumnSaveFielter(LONG, BSTR)
{
    return pending("SetTextColumnSaveFielter");
}

HRESULT TavloImpl::get_FooterLineColor(LONG* result)
{
    return pending("FooterLineColor", result);
}

HRESULT TavloImpl::put_FooterLineColor(LONG)
{
    return pending("FooterLineColor");
}

HRESULT TavloImpl::get_FooterFrameStyle(LONG* result)
{
    return pending("FooterFrameStyle", result);
}

HRESULT TavloImpl::put_FooterFrameStyle(LONG)
{
    return pending("FooterFrameStyle");
}

HRESULT TavloImpl::get_FooterSeparatorColor(LONG* result)
{
    return pending("FooterSeparatorColor", result);
}

HRESULT TavloImpl::put_FooterSeparatorColor(LONG)
{
    return pending("FooterSeparatorColor");
}

HRESULT TavloImpl::put_GridLine_set(BSTR)
{
    return pending("GridLine_set");
}

HRESULT TavloImpl::put_FooterBorderColor(LONG)
{
    return pending("FooterBorderColor");
}

HRESULT TavloImpl::put_defBand_del(VARIANT_BOOL)
{
    return guard(source, [&] { m_adapter->delete_default_band(); });
}

HRESULT TavloImpl::put_columHeaderView(VARIANT_BOOL value)
{
    return guard(source, [&] {
        if (grid::BandedTableView* v = view()) {
            grid::ViewDisplayOptions options = v->display_options();
            options.column_headers = value != 0;
            v->set_display_options(options);
        }
    });
}

HRESULT TavloImpl::ch_columName(LONG index, BSTR value)
{
    return guard(source, [&] { m_adapter->set_column_caption(index, text_of(value)); });
}

HRESULT TavloImpl::ch_bandname(LONG index, BSTR value)
{
    return guard(source, [&] { m_adapter->set_band_caption(index, text_of(value)); });
}

HRESULT TavloImpl::GroupExpand()
{
    return pending("GroupExpand");
}

} // namespace tavlo::gerlo
