// The control's shell: the ActiveX form's properties, the wait panel, the popup
// menu switch, language, customer profile, versions and system folders, and
// the members kept only for old hosts.

#include "gerlo/control/tavlo_impl.h"

#include "gerlo/common/customer_profile.h"
#include "gerlo/common/profile_image_module.h"
#include "gerlo/common/special_folders.h"
#include "gerlo/control/gerlo_ids.h"
#include "gerlo/control/tavlo_members.h"
#include "platform/com/bstr.h"
#include "platform/grid/grid_control.h"
#include "platform/system/virtual_root.h"
#include "platform/ui/color.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"

namespace tavlo::gerlo {

using namespace members;

// The slot is a function-local static, so every instance shares one handle; put_BankName replaces
// it.
sys::ResourceModuleHandle& TavloImpl::profile_image_slot()
{
    static sys::ResourceModuleHandle slot;
    return slot;
}

// Members that read a value or keep a field, one line each.
// clang-format off
HRESULT TavloImpl::get_Visible(VARIANT_BOOL* value) { return get_bool(m_window->form().visible(), value); }
// These members only keep a field and hand it back; nothing here passes the value on to the form.
HRESULT TavloImpl::get_AutoScroll(VARIANT_BOOL* value) { return get_bool(m_auto_scroll, value); }
HRESULT TavloImpl::put_AutoScroll(VARIANT_BOOL value) { return put_bool(m_auto_scroll, value); }
HRESULT TavloImpl::get_AutoSize(VARIANT_BOOL* value) { return get_bool(m_auto_size, value); }
HRESULT TavloImpl::put_AutoSize(VARIANT_BOOL value) { return put_bool(m_auto_size, value); }
HRESULT TavloImpl::get_AxBorderStyle(LONG* value) { return get_long(m_ax_border_style, value); }
HRESULT TavloImpl::get_Caption(BSTR* value) { return get_text(m_window->form().caption(), value); }
HRESULT TavloImpl::get_KeyPreview(VARIANT_BOOL* value) { return get_bool(m_window->form().key_preview(), value); }
HRESULT TavloImpl::get_PixelsPerInch(LONG* value) { return get_long(m_pixels_per_inch, value); }
HRESULT TavloImpl::get_PrintScale(LONG* value) { return get_long(m_print_scale, value); }
HRESULT TavloImpl::get_Scaled(VARIANT_BOOL* value) { return get_bool(m_scaled, value); }
HRESULT TavloImpl::put_Scaled(VARIANT_BOOL value) { return put_bool(m_scaled, value); }
HRESULT TavloImpl::get_Active(VARIANT_BOOL* value) { return get_bool(m_active, value); }
HRESULT TavloImpl::get_DropTarget(VARIANT_BOOL* value) { return get_bool(m_drop_target, value); }
HRESULT TavloImpl::put_DropTarget(VARIANT_BOOL value) { return put_bool(m_drop_target, value); }
HRESULT TavloImpl::get_HelpFile(BSTR* value) { return get_text(m_help_file, value); }
HRESULT TavloImpl::put_HelpFile(BSTR value) { return put_text(m_help_file, value); }
HRESULT TavloImpl::get_ScreenSnap(VARIANT_BOOL* value) { return get_bool(m_screen_snap, value); }
HRESULT TavloImpl::put_ScreenSnap(VARIANT_BOOL value) { return put_bool(m_screen_snap, value); }
HRESULT TavloImpl::get_SnapBuffer(LONG* value) { return get_long(m_snap_buffer, value); }
HRESULT TavloImpl::put_SnapBuffer(LONG value) { return put_long(m_snap_buffer, value); }
HRESULT TavloImpl::get_DoubleBuffered(VARIANT_BOOL* value) { return get_bool(m_double_buffered, value); }
HRESULT TavloImpl::put_DoubleBuffered(VARIANT_BOOL value) { return put_bool(m_double_buffered, value); }
// This always reads false, and there is no setter.
HRESULT TavloImpl::get_AlignDisabled(VARIANT_BOOL* value) { return get_bool(false, value); }
HRESULT TavloImpl::get_Enabled(VARIANT_BOOL* value) { return get_bool(m_window->form().enabled(), value); }
HRESULT TavloImpl::get_WaitMessage(BSTR* value) { return get_text(m_window->wait_panel().caption(), value); }
HRESULT TavloImpl::get_PopupMenuShow(VARIANT_BOOL* value) { return get_bool(m_window->popup_menu_enabled(), value); }
// Reads false when there is no grid.
HRESULT TavloImpl::get_GridEnabled(VARIANT_BOOL* value) { return get_bool(m_grid && m_grid->enabled(), value); }
HRESULT TavloImpl::get_Loaded(VARIANT_BOOL* value) { return get_bool(m_loaded, value); }
// Version and GetVersionInfo return the same text.
HRESULT TavloImpl::get_Version(BSTR* value) { return get_text(TAVLO_VERSION_TEXT, value); }
HRESULT TavloImpl::get_GetVersionInfo(BSTR* value) { return get_text(TAVLO_VERSION_TEXT, value); }
HRESULT TavloImpl::get_GetProgramfilesDirInfo(BSTR* value) { return get_text(GetProgramFilesFolder(), value); }
HRESULT TavloImpl::get_GetProgramCommonDirInfo(BSTR* value) { return get_text(GetCommonFilesFolder(), value); }
HRESULT TavloImpl::get_BankName(BSTR* value) { return get_text(m_adapter->settings().profile_name, value); }
HRESULT TavloImpl::get_NextPageLimit(LONG* value) { return get_long(m_adapter->settings().next_page_limit, value); }
HRESULT TavloImpl::put_NextPageLimit(LONG value) { return put_long(m_adapter->settings().next_page_limit, value); }
// These members accept their arguments, do nothing and report success.
HRESULT TavloImpl::SetColumProperty(LONG, LONG, LONG) { return S_OK; }
HRESULT TavloImpl::GetColumProperty() { return S_OK; }
HRESULT TavloImpl::SetColumTypeProperty() { return S_OK; }
HRESULT TavloImpl::GetColumTypeProperty() { return S_OK; }
HRESULT TavloImpl::SetBandPropertie(LONG, LONG, LONG, LONG, LONG, LONG) { return S_OK; }
// clang-format on

HRESULT TavloImpl::put_Visible(VARIANT_BOOL value)
{
    return guard([&] { m_window->form().set_visible(value != 0); });
}

HRESULT TavloImpl::put_AxBorderStyle(LONG value)
{
    return guard([&] {
        // Only 0 to 3 are accepted. A value of 2 is stored and reads back as 2 but draws a single
        // frame.
        if (value < 0 || value > 3)
            throw com::ComError(E_INVALIDARG, "AxBorderStyle must be 0 (afbNone) to 3 (afbRaised)");
        m_ax_border_style = value;
        // The kit draws one kind of frame; sunken and raised take it too.
        m_window->form().set_border_style(value == 0 ? ui::BorderStyle::none : ui::BorderStyle::single);
    });
}

HRESULT TavloImpl::put_Caption(BSTR value)
{
    return guard([&] { m_window->form().set_caption(text_of(value)); });
}

HRESULT TavloImpl::put_KeyPreview(VARIANT_BOOL value)
{
    // Any nonzero value turns key preview on.
    m_window->form().set_key_preview(value != 0);
    return S_OK;
}

HRESULT TavloImpl::put_PixelsPerInch(LONG value)
{
    return guard([&] {
        // Zero is rejected along with negative values, so a stored value is always at least 1.
        if (value <= 0)
            throw com::ComError(E_INVALIDARG, "PixelsPerInch must be positive");
        m_pixels_per_inch = value;
    });
}

HRESULT TavloImpl::put_PrintScale(LONG value)
{
    return guard([&] {
        // Only 0 to 2 are accepted; anything else leaves the stored value unchanged.
        if (value < 0 || value > 2)
            throw com::ComError(E_INVALIDARG, "PrintScale must be 0 (poNone) to 2 (poPrintToFit)");
        m_print_scale = value;
    });
}

HRESULT TavloImpl::get_VisibleDockClientCount(LONG* value)
{
    // Nothing docks into the control's form.
    return get_long(0, value);
}

HRESULT TavloImpl::put_Enabled(VARIANT_BOOL value)
{
    return guard([&] { m_window->form().set_enabled(value != 0); });
}

HRESULT TavloImpl::put_WaitMessage(BSTR value)
{
    return guard([&] { m_window->wait_panel().set_caption(text_of(value)); });
}

HRESULT TavloImpl::put_PopupMenuShow(VARIANT_BOOL value)
{
    m_window->set_popup_menu_enabled(value != 0);
    return S_OK;
}

HRESULT TavloImpl::put_GridEnabled(VARIANT_BOOL value)
{
    return guard([&] {
        if (m_grid)
            m_grid->set_enabled(value != 0);
    });
}

HRESULT TavloImpl::SetLanguage(BSTR language)
{
    return guard([&] { m_window->set_language(text_of(language)); });
}

HRESULT TavloImpl::get_GetSystemDirInfo(BSTR* value)
{
    // The result is set to null before guard, so a failure leaves no stale pointer.
    if (value)
        *value = nullptr;
    return guard([&] {
        require_result(value);
        *value = com::Bstr::from_utf8(sys::system_directory().string()).detach();
    });
}

HRESULT TavloImpl::put_BankName(BSTR value)
{
    return guard([&] {
        const std::string name = text_of(value);
        // The layout folder hangs below the system drive root; a system
        // directory that cannot be told fails the call with its reason.
        (void)sys::system_directory();
        // The name is stored even when no profile row matches it.
        m_adapter->settings().profile_name = name;
        const CustomerProfile* row = FindCustomerProfile(name);
        // An unknown name falls back to the default profile for the image module only.
        const CustomerProfile& profile = row ? *row : DefaultCustomerProfile();
        sys::ResourceModuleHandle module = load_profile_image_module(profile);
        // The module is copied into the shared slot before it is moved on; after std::move, module
        // could no longer be used for that copy.
        profile_image_slot() = module;
        set_profile_image_module(std::move(module));
        // default_path is replaced only by a matching row with a layout folder; otherwise the path
        // set earlier stays.
        if (row && !row->layout_folder.empty())
            m_adapter->settings().default_path = CustomerProfileLayoutPath(*row);
    });
}

HRESULT TavloImpl::RgbColor(LONG red, LONG green, LONG blue, LONG* result)
{
    // The components go to ui::rgb_colour as passed; get_long only writes the result.
    return get_long(static_cast<std::int32_t>(ui::rgb_colour(red, green, blue)), result);
}

HRESULT TavloImpl::Refresh()
{
    return guard([&] { m_grid->invalidate(); });
}

} // namespace tavlo::gerlo
