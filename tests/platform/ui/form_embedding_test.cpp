// A form embedded in a control of another form (as an in-place control
// shows in its host): damage, screen position, input, activation and
// letting go.
#include <gtest/gtest.h>

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/key.h"
#include "tests/platform/ui/ui_test_fixture.h"

namespace tavlo::ui {
namespace {

using test::UiTest;

// A site that hands its clicks and keys to the embedded form, as a host's
// would.
class Site : public Control {
public:
    Form* embedded = nullptr;
    bool can_focus() const override { return true; }
    bool wants_chars() const override { return true; }
    bool wants_key(std::uint16_t, ShiftState) const override { return true; }
    void key_down(std::uint16_t& key, ShiftState shift) override { embedded->dispatch_key_down(key, shift); }
    void key_press(char32_t& key) override { embedded->dispatch_key_press(key); }
    void mouse_down(MouseButton button, ShiftState shift, Point p) override
    {
        embedded->dispatch_mouse_down(p, button, shift);
    }
    void mouse_up(MouseButton button, ShiftState shift, Point p) override
    {
        embedded->dispatch_mouse_up(p, button, shift);
    }
};

struct Embedding {
    Embedding()
    {
        host.set_border_style(BorderStyle::single);
        host.set_bounds(100, 50, 400, 300);
        site.set_bounds(30, 40, 200, 120);
        site.embedded = &inner;
        inner.set_border_style(BorderStyle::none);
        inner.set_client_size(200, 120);
        button.set_bounds(10, 10, 80, 24);
        button.on_click = [this](Control&) { ++clicks; };
        inner.on_activate = [this](Form&) { ++activations; };
        inner.on_deactivate = [this](Form&) { ++deactivations; };
    }
    ~Embedding() { inner.embed_in(nullptr); }

    Form host;
    Site& site = host.add<Site>();
    Form inner;
    Button& button = inner.add<Button>();
    int clicks = 0;
    int activations = 0;
    int deactivations = 0;
};

TEST_F(UiTest, AnEmbeddedFormLivesInItsSite)
{
    Embedding e;
    e.inner.embed_in(&e.site);
    EXPECT_EQ(e.inner.owner(), &e.host);
    EXPECT_EQ(&e.inner.top_level(), &e.host);
    e.host.show();
    e.inner.show();
    EXPECT_EQ(Application::instance().active_form(), &e.host) << "showing it leaves the host active";

    // On the screen it is where the site is.
    EXPECT_EQ(e.inner.client_to_screen(Point { 5, 6 }), e.site.to_screen(Point { 5, 6 }));
    EXPECT_EQ(e.inner.screen_to_client(e.site.to_screen(Point { 7, 8 })), (Point { 7, 8 }));

    // Its damage is the host's, at the site.
    e.host.render();
    ASSERT_TRUE(e.host.damage().empty());
    e.button.invalidate();
    const Rect at_site = Rect::from_size(10, 10, 80, 24).offset(30, 40);
    EXPECT_TRUE(e.host.damage().intersects(at_site));
    EXPECT_FALSE(e.host.damage().intersects(Rect::from_size(300, 200, 10, 10)));

    // A click through the site reaches its button and activates it once;
    // a second click on the site does not take the activation back first.
    InputSimulator::click_at(e.site, Point { 20, 20 });
    InputSimulator::click_at(e.site, Point { 20, 20 });
    EXPECT_EQ(e.clicks, 2);
    EXPECT_EQ(e.activations, 1);
    EXPECT_EQ(e.deactivations, 0);
    EXPECT_TRUE(e.host.contains_form(Application::instance().active_form()));

    // Letting go hides it and forgets the host.
    e.inner.embed_in(nullptr);
    EXPECT_FALSE(e.inner.visible());
    EXPECT_EQ(e.inner.owner(), nullptr);
    EXPECT_EQ(e.deactivations, 1);
    EXPECT_EQ(e.inner.client_to_screen(Point { 0, 0 }), e.inner.bounds().top_left());
}

TEST_F(UiTest, AHiddenEmbeddedFormTakesNoInput)
{
    Embedding e;
    e.inner.embed_in(&e.site);
    e.host.show();
    InputSimulator::click_at(e.site, Point { 20, 20 });
    EXPECT_EQ(e.clicks, 0) << "not shown yet";
    e.inner.show();
    InputSimulator::click_at(e.site, Point { 20, 20 });
    EXPECT_EQ(e.clicks, 1);
}

// A control of the embedded form keeps its focus while the host's focus
// moves to another control, but shows it only while the site has it.
TEST_F(UiTest, AnEmbeddedFormShowsItsFocusOnlyWhileTheSiteHasIt)
{
    Embedding e;
    Edit& other = e.host.add<Edit>();
    other.set_bounds(250, 40, 100, 21);
    e.inner.embed_in(&e.site);
    e.host.show();
    e.inner.show();
    e.site.set_focus();
    e.button.set_focus();
    EXPECT_TRUE(e.button.shows_focus());

    other.set_focus();
    EXPECT_TRUE(e.button.focused()) << "the embedded form keeps its focused control";
    EXPECT_FALSE(e.button.shows_focus());
    EXPECT_TRUE(other.shows_focus());

    e.site.set_focus();
    EXPECT_TRUE(e.button.shows_focus());
}

// One key press is one character, whether the embedded form or its host
// turns the key into it: Backspace deletes one character and Ctrl+letter
// arrives once.
TEST_F(UiTest, AKeyThroughASiteIsOneCharacter)
{
    Embedding e;
    Edit& edit = e.inner.add<Edit>();
    edit.set_bounds(10, 40, 150, 21);
    std::u32string heard;
    e.inner.set_key_preview(true);
    e.inner.on_key_press = [&](Control&, char32_t& key) { heard.push_back(key); };
    e.inner.embed_in(&e.site);
    e.host.show();
    e.inner.show();
    e.site.set_focus();
    edit.set_focus();

    InputSimulator::type(e.site, "abc");
    InputSimulator::press_key(e.site, vk::back);
    InputSimulator::press_key(e.site, 'B', ssCtrl);
    EXPECT_EQ(edit.text(), "ab");
    EXPECT_EQ(heard, U"abc\x08\x02");

    // On its own the form makes the characters itself.
    e.inner.embed_in(nullptr);
    e.inner.show();
    edit.set_focus();
    edit.set_sel_start(2);
    InputSimulator::press_key(edit, vk::back);
    EXPECT_EQ(edit.text(), "a");
}

} // namespace
} // namespace tavlo::ui
