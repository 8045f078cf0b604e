/*
 * Connects the script engine to the UI kit. The constructor stores a pointer to this object in the
 * engine's heap stash, so static entry points can find it through from(). It also registers the
 * TavloUI global and routes sleeps and modal windows here. Script wrappers and event handlers live
 * in stash tables keyed by registry number, so a control always maps to the same script object and
 * a handler is found by name when an event fires. Every call that may re-enter the script or the
 * UI kit holds a Depth; forms freed meanwhile wait in m_freed until the outermost Depth ends. Once
 * the host is quitting, after_script_call cancels open modal loops so the engine can unwind.
 */
#include "hosts/script/script_ui.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "hosts/script/automation_error.h"
#include "hosts/script/js_text.h"
#include "hosts/script/script_host.h"
#include "hosts/script/ui_members.h"
#include "hosts/script/ui_wrapper.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"

namespace tavlo::script {

namespace {

// Hidden keys of the heap stash.
constexpr const char* self_key = "\xFF"
                                 "tavloUi";
constexpr const char* wrappers_key = "\xFF"
                                     "tavloUiWrappers";
constexpr const char* handlers_key = "\xFF"
                                     "tavloUiHandlers";
constexpr const char* driver_key = "\xFF"
                                   "tavloUiDriver";

// These are the events set_handler can hook; forget deletes a handler under each of these names
// for every id it drops, so an event added to set_handler must also be listed here.
constexpr const char* event_names[] = { "OnClick", "OnDblClick", "OnChange", "OnClose" };

// Pushes the stash's table of that name, creating it on first use.
void push_table(duk_context* ctx, const char* key)
{
    duk_push_heap_stash(ctx);
    // The function always leaves exactly one value, the table, above what was there before. When
    // the table is missing, a new object is pushed, a copy is stored in the stash, and the stash
    // itself is then removed from under the table.
    if (!duk_get_prop_string(ctx, -1, key)) {
        duk_pop(ctx);
        duk_push_object(ctx);
        duk_dup(ctx, -1);
        duk_put_prop_string(ctx, -3, key);
    }
    duk_remove(ctx, -2);
}

std::string handler_name(UiObjectRegistry::Id id, const std::string& event)
{
    // Handler keys read like "7.OnClick" for control number 7; forget rebuilds the same keys to
    // delete them.
    return std::to_string(id) + "." + event;
}

std::string result_name(ui::ModalResult result)
{
    switch (result) {
    case ui::mrOk:
        return "OK";
    case ui::mrCancel:
        return "Cancel";
    case ui::mrAbort:
        return "Abort";
    case ui::mrRetry:
        return "Retry";
    case ui::mrIgnore:
        return "Ignore";
    case ui::mrYes:
        return "Yes";
    case ui::mrNo:
        return "No";
    case ui::mrClose:
        return "Close";
    default:
        // A result with no name is logged as its number, so 42 gives "42".
        return std::to_string(result);
    }
}

// "the message box "Caption" ("text")" for the log.
std::string describe_window(const ui::Form& form)
{
    std::string kind = form.modal_kind();
    // Underscores become spaces, so the kind message_box reads "message box"; the message text is
    // added only for message boxes that have one.
    for (char& c : kind)
        if (c == '_')
            c = ' ';
    std::string text = "the " + kind + " \"" + form.caption() + "\"";
    if (form.modal_kind() == "message_box" && !form.modal_text().empty())
        text += " (\"" + form.modal_text() + "\")";
    return text;
}

void log_line(const std::string& line)
{
    // stdout is flushed first, so the script's own output printed earlier comes before this line
    // when both streams end up in the same place.
    std::fflush(stdout);
    std::fprintf(stderr, "tavlo-script: %s\n", line.c_str());
    std::fflush(stderr);
}

} // namespace

ScriptUi::ScriptUi(ScriptHost& host)
    : m_host(host)
    , m_objects(std::make_unique<UiObjectRegistry>())
{
    duk_context* ctx = host.context();
    // The stash holds a raw pointer for from(); the destructor deletes it, so a later from()
    // throws instead of reaching a destroyed object.
    duk_push_heap_stash(ctx);
    duk_push_pointer(ctx, this);
    duk_put_prop_string(ctx, -2, self_key);
    duk_pop(ctx);

    // TavloUI is a wrapper with id 0 and kind ukGlobal; control_at rejects ids of 0 or less, so
    // the global is never taken for a control.
    host.register_global("TavloUI", [](ScriptHost&, duk_context* c) { UiWrapper::push(c, 0, ukGlobal); });
    host.set_wait_handler([this](int milliseconds) { wait(milliseconds); });
    // Every modal window of the process comes here: the script's own, its
    // boxes and dialogs, and those of the controls it created.
    ui::Application::instance().set_modal_driver([this](ui::Form& form) { drive_modal(form); });
}

ScriptUi::~ScriptUi()
{
    // m_closing is set first so that fire and drive_modal, if reached during teardown, call no
    // script: fire returns and drive_modal answers Cancel.
    m_closing = true;
    ui::Application::instance().clear_modal_driver();
    // Sleeps return to a plain thread sleep, since the handler installed by the constructor
    // captures this.
    m_host.set_wait_handler(
        [](int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); });
    // Pending freed forms go first, then the registry with the script's remaining forms, before
    // the stash entry is removed.
    m_freed.clear();
    m_objects.reset();
    duk_context* ctx = m_host.context();
    if (ctx != nullptr) {
        duk_push_heap_stash(ctx);
        duk_del_prop_string(ctx, -1, self_key);
        duk_pop(ctx);
    }
}

ScriptUi& ScriptUi::from(duk_context* ctx)
{
    duk_push_heap_stash(ctx);
    duk_get_prop_string(ctx, -1, self_key);
    auto* ui = static_cast<ScriptUi*>(duk_get_pointer(ctx, -1));
    duk_pop_2(ctx);
    // A null pointer means no ScriptUi is alive on this context, either because none was built or
    // because its destructor already removed the entry.
    if (ui == nullptr)
        throw AutomationError(E_UNEXPECTED, "The script host has no windows");
    return *ui;
}

void ScriptUi::push_wrapper(ui::Control& control)
{
    duk_context* ctx = m_host.context();
    const UiObjectRegistry::Id id = m_objects->id_of(control);
    const std::string key = std::to_string(id);
    // Wrappers are cached in the stash by id, so the same control yields the same script object on
    // every call; only the first request creates and stores one.
    push_table(ctx, wrappers_key);
    if (!duk_get_prop_lstring(ctx, -1, key.data(), key.size())) {
        duk_pop(ctx);
        UiWrapper::push(ctx, id, UiMembers::kind_of(control));
        duk_dup(ctx, -1);
        duk_put_prop_lstring(ctx, -3, key.data(), key.size());
    }
    duk_remove(ctx, -2);
}

ui::Control& ScriptUi::control_at(duk_idx_t index, const char* what)
{
    duk_context* ctx = m_host.context();
    const std::int64_t id = UiWrapper::id_of(ctx, index);
    // An id of 0 or less, such as the global's 0, does not name a control.
    if (id <= 0)
        throw AutomationError(DISP_E_TYPEMISMATCH,
            std::string("Type mismatch: ") + what + " must be a form or control of TavloUI");
    // A wrapper can outlive its control; once the registry has forgotten the id, find gives null
    // and the script gets an error instead.
    ui::Control* control = m_objects->find(id);
    if (control == nullptr)
        throw AutomationError(E_UNEXPECTED, "The window or control no longer exists");
    return *control;
}

ui::Form& ScriptUi::form_at(duk_idx_t index, const char* what)
{
    auto* form = dynamic_cast<ui::Form*>(&control_at(index, what));
    if (form == nullptr)
        throw AutomationError(DISP_E_TYPEMISMATCH, std::string("Type mismatch: ") + what + " must be a form");
    return *form;
}

// --- events

void ScriptUi::set_handler(ui::Control& control, const std::string& event, duk_idx_t value)
{
    duk_context* ctx = m_host.context();
    const bool clear = duk_is_null_or_undefined(ctx, value);
    if (!clear && !duk_is_function(ctx, value))
        throw AutomationError(DISP_E_TYPEMISMATCH, "Type mismatch: " + event + " must be a function or null");
    // Only controls on forms the registry owns may be hooked; windows the script sees only through
    // the modal driver are refused.
    ui::Form* form = control.form();
    if (form == nullptr || !m_objects->owns(*form))
        throw AutomationError(E_ACCESSDENIED,
            "Events can be hooked only on the script's own forms and controls (" + event + ")");

    const std::string key = handler_name(m_objects->id_of(control), event);
    // The index is made absolute before push_table moves the stack top, so a negative index still
    // names the script's value afterwards.
    value = duk_normalize_index(ctx, value);
    push_table(ctx, handlers_key);
    if (clear)
        duk_del_prop_lstring(ctx, -1, key.data(), key.size());
    else {
        duk_dup(ctx, value);
        duk_put_prop_lstring(ctx, -2, key.data(), key.size());
    }
    duk_pop(ctx);

    // The control's event calls fire(), which finds the function by name; a
    // cleared handler leaves the hook in place, and fire() finds nothing.
    if (event == "OnClick")
        control.on_click = [this](ui::Control& sender) { fire(sender, "OnClick"); };
    else if (event == "OnDblClick")
        control.on_dbl_click = [this](ui::Control& sender) { fire(sender, "OnDblClick"); };
    else if (event == "OnChange") {
        // OnChange is hooked only on edits and OnClose only on forms; on other controls the
        // function is stored but no event will call it.
        if (auto* edit = dynamic_cast<ui::Edit*>(&control))
            edit->on_change = [this](ui::Control& sender) { fire(sender, "OnChange"); };
    } else if (event == "OnClose") {
        if (auto* target = dynamic_cast<ui::Form*>(&control))
            target->on_close = [this](ui::Form& sender, ui::CloseAction& action) {
                // fire sets keep_open when the handler returns false; CloseAction::none then
                // cancels the close.
                bool keep_open = false;
                fire(sender, "OnClose", &keep_open);
                if (keep_open)
                    action = ui::CloseAction::none;
            };
    }
}

void ScriptUi::push_handler(ui::Control& control, const std::string& event)
{
    duk_context* ctx = m_host.context();
    const std::string key = handler_name(m_objects->id_of(control), event);
    push_table(ctx, handlers_key);
    if (!duk_get_prop_lstring(ctx, -1, key.data(), key.size())) {
        duk_pop(ctx);
        duk_push_null(ctx);
    }
    duk_remove(ctx, -2);
}

void ScriptUi::fire(ui::Control& control, const std::string& event, bool* keep_open)
{
    // Events that arrive during teardown or after a quit request are dropped without calling the
    // script.
    if (m_closing || m_host.quitting())
        return;
    duk_context* ctx = m_host.context();
    // The saved top lets every path after the first push, including a caught error, restore the
    // stack exactly.
    const duk_idx_t top = duk_get_top(ctx);
    try {
        ui::Form* form = control.form();
        // A form the script freed is gone for it, even while it still exists.
        if (form == nullptr || !m_objects->owns(*form))
            return;
        push_handler(control, event);
        if (!duk_is_function(ctx, -1)) {
            duk_set_top(ctx, top);
            return;
        }
        // The wrapper is pushed twice after the function: the first copy sits where drive_modal
        // pushes undefined, and the second is the one argument that call_from_outside(1) passes.
        push_wrapper(control);
        push_wrapper(control);
        bool called = false;
        {
            // The Depth covers only the call, so a form the handler frees, even the sender's own,
            // is kept until the UI kit's event code has returned.
            const Depth depth(*this);
            called = m_host.call_from_outside(1);
        }
        // An OnClose handler that returns false keeps its form open.
        if (called && keep_open != nullptr && duk_is_boolean(ctx, -1) && !duk_get_boolean(ctx, -1))
            *keep_open = true;
    } catch (const std::exception& error) {
        // Any error while reaching or running the handler is logged and requests a quit with 1;
        // the exception does not travel back into the UI kit.
        log_line(std::string("the ") + event + " handler could not run: " + error.what());
        m_host.request_quit(1);
    }
    duk_set_top(ctx, top);
    // The stack is restored first, then after_script_call cancels modal loops if the handler made
    // the host quit.
    after_script_call();
}

void ScriptUi::after_script_call()
{
    if (!m_host.quitting())
        return;
    // The script is ending: every modal loop, the script's and the controls',
    // must return so that the engine can unwind.
    for (ui::Form* form : ui::Application::instance().forms())
        if (form->modal() && form->modal_result() == ui::mrNone)
            form->set_modal_result(ui::mrCancel);
}

// --- forms

ui::Form& ScriptUi::create_form(const std::string& caption, int client_width, int client_height)
{
    auto form = std::make_unique<ui::Form>();
    form->set_caption(caption);
    form->set_border_style(ui::BorderStyle::single);
    form->set_position(ui::FormPosition::screen_center);
    form->set_client_size(client_width, client_height);
    // The registry takes ownership; the returned reference lasts until free_form or the
    // destruction of ScriptUi.
    return m_objects->adopt(std::move(form));
}

void ScriptUi::forget(const ui::Form& form)
{
    duk_context* ctx = m_host.context();
    // Each id the registry drops loses its cached wrapper and its handlers under all four event
    // names, so the stash keeps no script objects for controls that are gone.
    const std::vector<UiObjectRegistry::Id> gone = m_objects->forget(form);
    push_table(ctx, wrappers_key);
    push_table(ctx, handlers_key);
    for (const UiObjectRegistry::Id id : gone) {
        const std::string key = std::to_string(id);
        // With both tables pushed, -2 is the wrapper table and -1 the handler table.
        duk_del_prop_lstring(ctx, -2, key.data(), key.size());
        for (const char* event : event_names) {
            const std::string name = handler_name(id, event);
            duk_del_prop_lstring(ctx, -1, name.data(), name.size());
        }
    }
    duk_pop_2(ctx);
}

void ScriptUi::free_form(ui::Form& form)
{
    if (!m_objects->owns(form))
        throw AutomationError(E_ACCESSDENIED, "Only the script's own forms can be freed");
    // A modal loop on the form ends first; it is destroyed once it returned.
    if (form.modal() && form.modal_result() == ui::mrNone)
        form.set_modal_result(ui::mrCancel);
    else if (form.visible() && !form.modal())
        form.hide();
    // The stash entries are removed before the registry releases the form, while its ids are still
    // known to the registry.
    forget(form);
    std::unique_ptr<ui::Form> owned = m_objects->release(form);
    // Inside a UI call or script callback the form is parked in m_freed; at depth 0 owned goes out
    // of scope here and destroys the form at once.
    if (m_depth > 0)
        m_freed.push_back(std::move(owned));
}

void ScriptUi::flush_freed()
{
    // Destroying a form runs no script code, so nothing is added meanwhile.
    std::vector<std::unique_ptr<ui::Form>> freed = std::move(m_freed);
    // clear() leaves the moved-from member in a known empty state before the local vector destroys
    // the forms at the end of the function.
    m_freed.clear();
}

// --- loops

void ScriptUi::pump(bool wait)
{
    // Depth is held while messages are handled, because the event handlers they dispatch may free
    // forms.
    const Depth depth(*this);
    ui::Application::instance().backend().process_events(wait);
}

void ScriptUi::run()
{
    ui::Application& app = ui::Application::instance();
    if (app.headless())
        return;
    const Depth depth(*this);
    for (;;) {
        if (m_host.quitting())
            return;
        bool open = false;
        // The loop goes on while any script form is visible; each turn waits in pump(true) for
        // messages, so a quit request or the last form closing ends it after the next turn.
        for (const ui::Form* form : m_objects->forms())
            open = open || form->visible();
        if (!open)
            return;
        pump(true);
    }
}

void ScriptUi::wait(int milliseconds)
{
    using clock = std::chrono::steady_clock;
    ui::Application& app = ui::Application::instance();
    if (app.headless()) {
        // Headless, there is no message loop to serve, so the wait is a plain sleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    const Depth depth(*this);
    const auto deadline = clock::now() + std::chrono::milliseconds(milliseconds);
    while (!m_host.quitting()) {
        // For example, with 120 ms asked, turns wait on messages while 50 ms or more remain; when
        // 30 ms remain, pending messages are handled and the thread sleeps those 30 ms, after
        // which left is 0 or less and the loop returns.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
        if (left.count() <= 0)
            return;
        // A message wait takes up to 50 ms; a shorter rest sleeps instead.
        if (left.count() >= 50) {
            pump(true);
        } else {
            pump(false);
            std::this_thread::sleep_for(left);
        }
    }
}

// --- modal windows

void ScriptUi::set_modal_driver(duk_idx_t value)
{
    duk_context* ctx = m_host.context();
    // The index is made absolute before the stash is pushed, so duk_dup still finds the script's
    // value.
    value = duk_normalize_index(ctx, value);
    const bool clear = duk_is_null_or_undefined(ctx, value);
    if (!clear && !duk_is_function(ctx, value))
        throw AutomationError(DISP_E_TYPEMISMATCH, "Type mismatch: ModalDriver must be a function or null");
    duk_push_heap_stash(ctx);
    if (clear)
        duk_del_prop_string(ctx, -1, driver_key);
    else {
        duk_dup(ctx, value);
        duk_put_prop_string(ctx, -2, driver_key);
    }
    duk_pop(ctx);
}

void ScriptUi::push_modal_driver()
{
    duk_context* ctx = m_host.context();
    duk_push_heap_stash(ctx);
    if (!duk_get_prop_string(ctx, -1, driver_key)) {
        duk_pop(ctx);
        duk_push_null(ctx);
    }
    duk_remove(ctx, -2);
}

void ScriptUi::drive_modal(ui::Form& form)
{
    if (m_closing || m_host.quitting()) {
        // No script may run now, so the window is answered with Cancel and its modal loop can
        // return.
        form.set_modal_result(ui::mrCancel);
        return;
    }
    ui::Application& app = ui::Application::instance();
    // Only headless runs go on to the report at the end; otherwise the window stays up for a
    // person to answer.
    const bool still_open_ends_it = app.headless();
    duk_context* ctx = m_host.context();
    const duk_idx_t top = duk_get_top(ctx);
    bool driven = false;
    try {
        push_modal_driver();
        if (duk_is_function(ctx, -1)) {
            driven = true;
            // Undefined takes the first place and the window's wrapper is the one argument, so the
            // driver sees every modal window, the script's own and foreign ones alike.
            duk_push_undefined(ctx);
            push_wrapper(form);
            // This Depth ends with the if block, so a form freed by the driver is destroyed before
            // the stack is reset.
            const Depth depth(*this);
            m_host.call_from_outside(1);
        }
    } catch (const std::exception& error) {
        log_line(std::string("the modal driver could not run: ") + error.what());
        m_host.request_quit(1);
    }
    duk_set_top(ctx, top);
    // The driver's view of a window that is not the script's ends with its run.
    if (!m_objects->owns(form))
        forget(form);
    after_script_call();
    // A quit request has already cancelled the window through after_script_call, so there is
    // nothing left to report.
    if (m_host.quitting() || !still_open_ends_it)
        return;
    if (form.visible() && form.modal_result() == ui::mrNone) {
        // The UI kit closes it with its default answer; say so, since the
        // script's flow continues as if someone had chosen it.
        const std::string result = result_name(form.default_modal_result());
        if (driven)
            log_line("the modal driver left " + describe_window(form) + " open; it closes with " + result);
        else
            log_line("no modal driver answered " + describe_window(form) + "; it closes with " + result);
    }
}

// --- paths

std::string ScriptUi::output_path(const std::string& path) const
{
    const std::filesystem::path given = std::filesystem::path(path);
    // Absolute paths come back unchanged. An empty path returns the base folder itself, which is
    // what OutputDir shows. If current_path fails, the base is empty and the relative path is
    // returned as given; for example, with TAVLO_OUTPUT_DIR set to out, "a.png" becomes out/a.png.
    if (given.is_absolute())
        return path;
    const char* folder = std::getenv("TAVLO_OUTPUT_DIR");
    std::error_code ignored;
    const std::filesystem::path base = folder != nullptr && *folder != '\0'
        ? std::filesystem::path(folder)
        : std::filesystem::current_path(ignored);
    const std::filesystem::path full = path.empty() ? base : base / given;
    return full.string();
}

std::string ScriptUi::input_path(const std::string& path) const
{
    const std::filesystem::path given = std::filesystem::path(path);
    // A relative path is joined to the folder of the script file; if absolute() fails, the folder
    // is empty and the path stays relative to the current folder.
    if (given.is_absolute())
        return path;
    std::error_code ignored;
    const std::filesystem::path folder
        = std::filesystem::absolute(m_host.script_path(), ignored).parent_path();
    return (folder / given).string();
}

} // namespace tavlo::script
