/*
 * Builds and tears down the control object and carries its events to the host. The constructor
 * registers the event connection point and builds the window and grid. It then attaches the
 * adapter with callbacks that fire OnClick, OnDblClick and OnNextPage, binds the menu actions,
 * switches to Korean and announces OnLoadFinish. The last Release runs destroy, which fires
 * OnDestroy once and disconnects the sinks, and then the object deletes itself. Every event passes
 * through fire, which goes quiet after destruction and turns a sink's failure into a ComError.
 */
#include "gerlo/control/tavlo_impl.h"

#include <string>
#include <utility>

#include "gerlo/common/log_file.h"
#include "gerlo/control/gerlo_ids.h"
#include "gerlo/control/host_key_press.h"
#include "gerlo/control/tavlo_members.h"
#include "gerlo/dialogs/detailed_view.h"
#include "gerlo/dialogs/search_dialog.h"
#include "gerlo/print/object_bridge.h"
#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "platform/grid/grid_control.h"
#include "platform/system/locale_ids.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace tavlo::gerlo {

namespace {

// The description a failing sink left as the thread's error information.
std::string sink_error_description(HRESULT code)
{
    IErrorInfo* info = nullptr;
    std::string description;
    // GetErrorInfo hands over and clears the thread's error object; S_FALSE means none was set, so
    // only S_OK with a non-null pointer is read.
    if (GetErrorInfo(0, &info) == S_OK && info) {
        BSTR text = nullptr;
        if (SUCCEEDED(info->GetDescription(&text)))
            description = com::bstr_to_utf8(text);
        // Freed even when GetDescription failed; SysFreeString ignores null.
        SysFreeString(text);
        info->Release();
    }
    // With no description, the message carries the raw HRESULT. It is signed, so failure codes
    // print as negative numbers.
    if (description.empty())
        description = "An event handler of the host failed (" + std::to_string(code) + ")";
    return description;
}

} // namespace

TavloImpl::TavloImpl()
{
    accept_any_safety_options();
    m_events = &add_connection_point(tavlo_events_table());
    // A sink that connects after construction finished gets OnLoadFinish sent to its own cookie
    // only, so it does not miss the event that earlier sinks received.
    m_events->on_connect([this](DWORD cookie) {
        if (m_loaded)
            m_events->fire_to(cookie, ON_LOAD_FINISH_ID);
    });

    m_window = std::make_unique<TavloForm>();
    sys::set_thread_locale(sys::lcid_korean);
    bind_form_events();
    m_layout_loaded = false;

    m_grid = &m_window->create_grid();
    m_adapter = std::make_unique<TTavloAdapter>();
    WriteLog("Initialize GridAdapter Create");
    m_adapter->AttachGrid(m_grid);
    m_adapter->set_cell_click_callback([this](int record, int item) { raise_click(record, item); });
    m_adapter->set_cell_dbl_click_callback(
        [this](grid::BandedTableView&, int record, int position) { raise_dbl_click(record, position); });
    m_adapter->set_next_page_callback([this](int count) { raise_next_page(count); });

    m_print_orientation = 1;
    m_print_font_size = 10;
    m_adapter->SetupView();
    bind_menu_actions();
    // Runs after create_grid, so the Korean fonts reach both the form and the grid, not only the
    // captions.
    m_window->set_language("kor");

    // Set before the check so that each sink gets OnLoadFinish once: a sink connected now gets it
    // from this fire, and a later one gets it from on_connect.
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
    // The adapter is attached to the grid inside the form, so it goes before the window.
    m_adapter.reset();
    if (profile_image_slot())
        profile_image_slot() = {};
    m_window.reset();
}

ULONG TavloImpl::AddRef()
{
    return m_references.fetch_add(1, std::memory_order_relaxed) + 1;
}

ULONG TavloImpl::Release()
{
    // Acquire-release ordering makes other threads' earlier use visible before the object is torn
    // down.
    const ULONG left = m_references.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left != 0)
        return left;
    // Alive again while the sinks hear OnDestroy: firing holds a reference.
    m_references.store(1);
    destroy();
    delete this;
    return 0;
}

void TavloImpl::bind_menu_actions()
{
    m_window->on_menu_item("NFilter", [this] { show_search(*m_adapter, &m_window->form()); });
    m_window->on_menu_item("NFilterCancel", [this] { m_adapter->ClearSearchFilters(); });
    m_window->on_menu_item("NSaveShowConfig", [this] { save_view_config(); });
    m_window->on_menu_item("NRestoreShowConfig", [this] { restore_view_config(); });
    m_window->on_menu_item("NHide", [this] { m_adapter->hide_focused_column(); });
    m_window->on_menu_item("NHideCancel", [this] { m_adapter->show_hidden_columns(); });
}

void TavloImpl::bind_form_events()
{
    ui::Form& form = m_window->form();
    form.on_activate = [this](ui::Form&) {
        m_active = true;
        // m_active changes before the host hears the event.
        fire_from_form(ON_ACTIVATE_ID);
    };
    form.on_deactivate = [this](ui::Form&) {
        m_active = false;
        fire_from_form(ON_DEACTIVATE_ID);
    };
    form.on_paint = [this](ui::Form&, ui::Canvas&) { fire_from_form(ON_PAINT_ID); };
    form.on_key_press = [this](ui::Control&, char32_t& key) {
        // The sinks get the key as a 16-bit code by reference, inside the application's guard.
        // Whatever host_key_press returns becomes the form's key.
        key = host_key_press(key, [this](std::int16_t& code) {
            ui::Application::instance().guard([&] { fire(ON_KEY_PRESS_ID, &code); });
        });
    };
    // Clicks in the grid reach the host through the adapter only.
    form.on_click = [](ui::Control&) {};
    form.on_dbl_click = [](ui::Control&) {};
}

void TavloImpl::destroy()
{
    if (m_destroyed)
        return;
    // Fired before the flag is set, because fire drops every event once m_destroyed is true.
    fire_from_form(ON_DESTROY_ID);
    m_destroyed = true;
    m_events->disconnect_all();
}

template <class... Args> void TavloImpl::fire(DISPID id, Args&&... args)
{
    if (m_destroyed)
        return;
    const HRESULT hr = m_events->fire(id, std::forward<Args>(args)...);
    // The ComError carries the description the sink left, or the fallback text with the code.
    if (FAILED(hr))
        throw com::ComError(hr, sink_error_description(hr));
}

void TavloImpl::fire_from_form(DISPID id)
{
    ui::Application::instance().guard([&] { fire(id); });
}

bool TavloImpl::raise_click(std::int32_t record_index, std::int32_t item_index)
{
    fire(ON_CLICK_ID, record_index, item_index);
    // Read after the sinks return, so the result reflects what their handlers did through the
    // adapter.
    return m_adapter->changed();
}

bool TavloImpl::raise_dbl_click(std::int32_t record_index, std::int32_t visible_position)
{
    // The window closes before the host hears of the double click; when it
    // cannot be made, the error goes to the grid's error handler and the
    // event is not raised.
    if (m_adapter->settings().detailed_view)
        show_detailed(*m_adapter, record_index, &m_window->form());
    fire(ON_DBL_CLICK_ID, record_index, visible_position);
    return m_adapter->changed();
}

void TavloImpl::raise_next_page(std::int32_t record_count)
{
    fire(ON_NEXT_PAGE_ID, record_count);
}

} // namespace tavlo::gerlo
