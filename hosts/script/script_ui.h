#pragma once
// Windows for host scripts: the global object `TavloUI`, through which a
// script builds forms of the UI kit (labels, edits, buttons, list boxes,
// check boxes, images, panels and sites for automation objects' windows),
// hooks their events to script functions, shows them modelessly or modally
// and runs the message loop. Headless it also takes screenshots, injects
// clicks and typing, and calls the script's modal driver for every modal
// window, so that no modal loop waits for a person in a batch run.
//
// The name is the host's own: Windows Script Host has no such global, so a
// script can test `typeof TavloUI` and still run there. The members are
// described in the README's "Windows" section.
//
// Lifetime: the forms a script creates belong to this object and last until
// the script frees them or the host ends; ScriptUi must be destroyed before
// the ScriptHost it was built on.

#include <duktape.h>

#include <memory>
#include <string>
#include <vector>

#include "hosts/script/ui_object_registry.h"

namespace tavlo::ui {
class Control;
class Form;
}

namespace tavlo::script {

class ScriptHost;

class ScriptUi {
public:
    // Registers `TavloUI` on the host and takes over WScript.Sleep's wait.
    explicit ScriptUi(ScriptHost& host);
    ~ScriptUi();
    ScriptUi(const ScriptUi&) = delete;
    ScriptUi& operator=(const ScriptUi&) = delete;

    static ScriptUi& from(duk_context* ctx);
    ScriptHost& host() { return m_host; }
    UiObjectRegistry& objects() { return *m_objects; }

    // Pushes the script object of a control (the same object every time).
    void push_wrapper(ui::Control& control);
    // The control behind a script value; throws when it is not one or its
    // window is gone.
    ui::Control& control_at(duk_idx_t index, const char* what);
    ui::Form& form_at(duk_idx_t index, const char* what);

    // --- events: script functions by control number and event name
    // Stores the function at `value` (or removes the handler for null or
    // undefined) and hooks the control's event to it.
    void set_handler(ui::Control& control, const std::string& event, duk_idx_t value);
    // Pushes the handler, or null.
    void push_handler(ui::Control& control, const std::string& event);

    // --- forms
    ui::Form& create_form(const std::string& caption, int client_width, int client_height);
    // Destroys one of the script's forms now, or, while the UI kit may be
    // inside one of its controls, as soon as it has returned.
    void free_form(ui::Form& form);

    // --- loops
    // Handles pending window messages (and waits briefly for some).
    void pump(bool wait);
    // The message loop until every form of the script is closed; headless
    // it returns at once, since nobody could close them.
    void run();
    // WScript.Sleep: keeps handling messages while it waits.
    void wait(int milliseconds);

    // --- modal windows
    void set_modal_driver(duk_idx_t value);
    void push_modal_driver();

    // Runs a call into the UI kit that may come back into the script; a form
    // freed meanwhile is destroyed once the outermost such call is over.
    template <typename Action> auto call_ui(Action&& action);

    // Where relative paths of screenshots go (TAVLO_OUTPUT_DIR or the
    // current folder), and relative picture paths start (the script's folder).
    std::string output_path(const std::string& path) const;
    std::string input_path(const std::string& path) const;

private:
    struct Depth;
    void drive_modal(ui::Form& form);
    void fire(ui::Control& control, const std::string& event, bool* keep_open = nullptr);
    void after_script_call();
    void flush_freed();
    void forget(const ui::Form& form);

    ScriptHost& m_host;
    std::unique_ptr<UiObjectRegistry> m_objects;
    std::vector<std::unique_ptr<ui::Form>> m_freed;
    int m_depth = 0;
    bool m_closing = false;
};

struct ScriptUi::Depth {
    explicit Depth(ScriptUi& ui)
        : m_ui(ui)
    {
        ++m_ui.m_depth;
    }
    ~Depth()
    {
        if (--m_ui.m_depth == 0)
            m_ui.flush_freed();
    }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
    ScriptUi& m_ui;
};

template <typename Action> auto ScriptUi::call_ui(Action&& action)
{
    const Depth depth(*this);
    return action();
}

} // namespace tavlo::script
