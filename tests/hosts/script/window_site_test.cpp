// An automation object's window shown in a script's form: the site sizes it,
// paints it into the form and hands it the clicks it receives.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>

#include "hosts/script/active_x_object.h"
#include "hosts/script/native_windows.h"
#include "hosts/script/script_host.h"
#include "hosts/script/script_ui.h"
#include "hosts/script/window_site.h"
#include "platform/com/com_ptr.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/picture.h"
#include "tests/support/temp_root.h"

namespace tavlo::script {
namespace {

// An object with nothing but an identity, standing for a control.
class BareObject final : public IDispatch {
public:
    // QueryInterface answers only IUnknown and IDispatch, both with the same pointer, and adds a
    // reference on success so the caller owns one. Any other interface gets a null pointer and
    // E_NOINTERFACE.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch) {
            *object = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The count starts at 1 (see m_references), and the fixture adopts that first reference into
    // its ComPtr.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    // Release deletes the object when the count reaches zero, which is why the destructor is
    // private.
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override
    {
        *info = nullptr;
        return E_NOTIMPL;
    }
    // Every name is unknown: each requested id is set to DISPID_UNKNOWN before the failure is
    // returned.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override
    {
        for (UINT i = 0; i < count; ++i)
            ids[i] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(
        DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }
    // The test reads this at the end to check that the site let go of every reference it took,
    // leaving only the fixture's own.
    ULONG references() const { return m_references; }

private:
    // Private, so the object can only be destroyed through Release.
    ~BareObject() = default;
    std::atomic<ULONG> m_references { 1 };
};

class WindowSiteTest : public ::testing::Test {
protected:
    // Each test runs on the headless UI backend, so forms lay out and paint without a display.
    void SetUp() override { setenv("TAVLO_UI_BACKEND", "headless", 1); }

    // Runs the script text with `control` (a window) and `plain` (no window) as globals.
    int run(const std::string& source)
    {
        // Each run writes the script text into the fixture's temporary folder before running it.
        const auto script = m_folder.path() / "embed.js";
        std::ofstream(script) << source;
        ScriptHost host;
        ScriptUi windows(host);
        // Both globals wrap the fixture's objects. `control` has a window registered by the test,
        // while `plain` never gets one.
        host.register_global("control", [this](ScriptHost&, duk_context* ctx) {
            ActiveXObject::push(ctx, com::ComPtr<IDispatch>(m_control.get()));
        });
        host.register_global("plain", [this](ScriptHost&, duk_context* ctx) {
            ActiveXObject::push(ctx, com::ComPtr<IDispatch>(m_plain.get()));
        });
        // The output folder is set only for this run, so the script's Screenshot lands in the
        // temporary folder and later tests do not inherit the variable.
        setenv("TAVLO_OUTPUT_DIR", m_folder.path().c_str(), 1);
        const int code = host.run(script, {});
        unsetenv("TAVLO_OUTPUT_DIR");
        return code;
    }

    test::TempDir m_folder { "tavlo-site" };
    com::ComPtr<BareObject> m_control = com::ComPtr<BareObject>::adopt(new BareObject);
    com::ComPtr<BareObject> m_plain = com::ComPtr<BareObject>::adopt(new BareObject);
};

TEST_F(WindowSiteTest, TheObjectsFormIsSizedPaintedAndClickedInsideTheHostForm)
{
    // This form is the object's own window. Registering it under m_control is what lets
    // AddObject(control) build a site, while AddObject(plain) must fail.
    ui::Form window;
    window.set_border_style(ui::BorderStyle::none);
    window.set_color(ui::rgb_colour(0, 128, 255));
    ui::Button& button = window.add<ui::Button>();
    button.set_bounds(0, 0, 60, 24);
    int clicks = 0;
    button.on_click = [&](ui::Control&) { ++clicks; };
    int activations = 0;
    int deactivations = 0;
    window.on_activate = [&](ui::Form&) { ++activations; };
    window.on_deactivate = [&](ui::Form&) { ++deactivations; };
    NativeWindows::register_window(m_control.get(), window);

    // Each failed check quits with its own code (2, 3 or 4), so the exit code tells which one
    // failed. An exit code of 0 means all of them passed.
    const int code = run(R"(
        var form = TavloUI.CreateForm("Host", 300, 200);
        form.BorderStyle = "none";
        var site = form.AddObject(control, 40, 30, 200, 120);
        if (site.Kind != "site" || site.Width != 200) WScript.Quit(2);
        var edit = form.AddEdit(250, 10, 40, 20);
        form.Show();
        TavloUI.Click(site, 30, 12);
        TavloUI.Click(site, 30, 12);
        TavloUI.Screenshot(form, "host.png");
        TavloUI.Click(edit);
        var refused = "";
        try { form.AddObject(plain, 0, 0, 10, 10); } catch (e) { refused = e.message; }
        if (!/has no window/.test(refused)) WScript.Quit(3);
        try { form.AddObject(control, 0, 0, 10, 10); } catch (e) { refused = e.message; }
        if (!/already shown/.test(refused)) WScript.Quit(4);
    )");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(clicks, 2) << "the clicks on the site reached the object's button";
    // Two clicks on the site give one activation. The click on the host's edit afterwards gives
    // the one deactivation.
    EXPECT_EQ(activations, 1) << "activated by the first click, kept by the second";
    EXPECT_EQ(deactivations, 1) << "deactivated when the focus went to the host's edit";
    // The object's form was resized to the site's 200 by 120.
    EXPECT_EQ(window.client_width(), 200);
    EXPECT_EQ(window.client_height(), 120);

    ui::Picture shot;
    shot.load_from_file(m_folder.path() / "host.png");
    // The point (190, 130) lies inside the site, which spans x 40..240 and y 30..150. The point
    // (20, 20) lies outside it, on the host form.
    EXPECT_EQ(shot.pixel(40 + 150, 30 + 100), ui::rgb_colour(0, 128, 255))
        << "the object's form shows in the site";
    EXPECT_NE(shot.pixel(20, 20), ui::rgb_colour(0, 128, 255))
        << "the host form around it keeps its own colour";

    // The site let go of the object and its window when the host ended.
    EXPECT_FALSE(window.visible());
    // Once the host has ended, the form has no owner and the fixture again holds the only
    // reference.
    EXPECT_EQ(window.owner(), nullptr);
    EXPECT_EQ(m_control->references(), 1u);
    // The registration is removed before the fixture releases the object.
    NativeWindows::unregister_window(m_control.get());
}

// The site is built directly here, without a script, to see what it paints once its object's
// window is gone.
TEST_F(WindowSiteTest, AnObjectThatDropsItsWindowLeavesAnEmptySite)
{
    auto window = std::make_unique<ui::Form>();
    window->set_color(ui::rgb_colour(255, 0, 0));
    NativeWindows::register_window(m_control.get(), *window);
    ui::Form host;
    host.set_border_style(ui::BorderStyle::none);
    host.set_client_size(100, 100);
    auto& site = host.adopt(std::make_unique<WindowSite>(m_control.get()));
    site.set_bounds(0, 0, 100, 100);
    // While the window exists, the middle of the site shows its red.
    EXPECT_EQ(host.capture().pixel(50, 50), ui::rgb_colour(255, 0, 0));

    // The form is unregistered first and destroyed second, so no destroyed form is ever
    // registered. After that, the site paints the application workspace colour.
    NativeWindows::unregister_window(m_control.get());
    window.reset();
    EXPECT_EQ(host.capture().pixel(50, 50), ui::resolve_color(ui::clAppWorkSpace));
}

} // namespace
} // namespace tavlo::script
