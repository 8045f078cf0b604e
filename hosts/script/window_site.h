#pragma once
// A place on one of the script's forms where an automation object's own
// window appears (`form.AddObject(object, left, top, width, height)`). The
// object's form is embedded in the site (it opens no window of its own, in
// either backend): the site sizes it to itself, paints it, and hands it the
// mouse and keyboard input it receives; the form's popups open where the
// site is on the screen. It holds a reference to the object, so the window
// cannot go while the site shows it; the form is looked up through
// NativeWindows on every use, so an object that drops its window leaves an
// empty site rather than a stale one.

#include "platform/com/com.h"
#include "platform/com/com_ptr.h"
#include "platform/ui/control.h"

namespace tavlo::ui {
class Form;
}

namespace tavlo::script {

class WindowSite : public ui::Control {
public:
    // Throws AutomationError when the object has no window or another site
    // already shows it.
    explicit WindowSite(IUnknown* object);
    ~WindowSite() override;

    // The object's form now, or null.
    ui::Form* embedded() const;

    bool can_focus() const override { return true; }
    bool wants_chars() const override { return true; }
    bool wants_key(std::uint16_t key, ui::ShiftState shift) const override;
    void paint(ui::Canvas& canvas) override;
    void mouse_down(ui::MouseButton button, ui::ShiftState shift, ui::Point p) override;
    void mouse_up(ui::MouseButton button, ui::ShiftState shift, ui::Point p) override;
    void mouse_move(ui::ShiftState shift, ui::Point p) override;
    void mouse_leave() override;
    bool mouse_wheel(ui::ShiftState shift, int delta, ui::Point p) override;
    void key_down(std::uint16_t& key, ui::ShiftState shift) override;
    void key_up(std::uint16_t& key, ui::ShiftState shift) override;
    void key_press(char32_t& key) override;
    void composition(std::string_view text) override;
    // The object is active while the site has the focus, as a control
    // activated in place is.
    void focus_changed(bool gained) override;
    // The embedded form opens its own menus.
    void context_popup(ui::Point) override { }

protected:
    void bounds_changed() override;
    void visible_changed() override;

private:
    // Embeds the object's form in the site, sizes it to the site and shows
    // it while the site is showing.
    ui::Form* attach();
    // Lets go of every form embedded here.
    void detach_all();

    com::ComPtr<IUnknown> m_object;
    bool m_shown = false;
};

} // namespace tavlo::script
