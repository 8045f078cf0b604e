// A form in a real SDL window on a private X server, driven by xdotool.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_box_form.h"
#include "platform/ui/picture.h"

namespace tavlo::ui {
namespace {

pid_t g_xvfb = 0;

void stop_xvfb()
{
    if (g_xvfb > 0) {
        kill(g_xvfb, SIGTERM);
        waitpid(g_xvfb, nullptr, 0);
        g_xvfb = 0;
    }
}

bool on_path(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t colon = dirs.find(':', start);
        const std::string dir
            = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!dir.empty() && access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0)
            return true;
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return false;
}

// Starts Xvfb on a display number it picks itself; returns that number or -1.
int start_xvfb()
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        close(fds[0]);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 2);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
            static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    g_xvfb = pid;
    std::string number;
    pollfd p { fds[0], POLLIN, 0 };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        if (poll(&p, 1, 200) <= 0)
            continue;
        char c = 0;
        if (read(fds[0], &c, 1) != 1)
            break;
        if (c == '\n')
            break;
        number += c;
    }
    close(fds[0]);
    return number.empty() ? -1 : std::atoi(number.c_str());
}

template <class Done> bool pump_until(Done done, int milliseconds)
{
    auto& app = Application::instance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
        app.backend().process_events(true);
        if (done())
            return true;
    }
    return done();
}

TEST(UiWindowed, RealWindowTakesMouseKeysAndModalBoxes)
{
    if (!on_path("Xvfb") || !on_path("xdotool"))
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    const int display = start_xvfb();
    ASSERT_GE(display, 0) << "Xvfb did not start";
    // Registered before the application exists, so the X server outlives it.
    std::atexit(stop_xvfb);
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
    setenv("TAVLO_UI_BACKEND", "windowed", 1);

    auto& app = Application::instance();
    ASSERT_STREQ(app.backend().name(), "windowed");
    EXPECT_EQ(app.screen_size(), (Size { 1024, 768 }));

    Form form;
    form.set_caption("Tavlo smoke");
    form.set_border_style(BorderStyle::dialog);
    form.set_position(FormPosition::screen_center);
    form.set_client_size(320, 200);
    Button& button = form.add<Button>();
    button.set_caption("누르기");
    button.set_bounds(110, 80, 100, 30);
    int clicks = 0;
    button.on_click = [&](Control&) { ++clicks; };
    form.show();
    pump_until([] { return false; }, 500);
    // On a busy machine the window may be mapped later still; a click sent
    // before that would be lost.
    ASSERT_EQ(
        std::system("timeout 20 xdotool search --sync --onlyvisible --name 'Tavlo smoke' >/dev/null 2>&1"),
        0);
    pump_until([] { return false; }, 200);

    const Point target = button.to_screen(Point { 50, 15 });
    const std::string command = "xdotool mousemove --sync " + std::to_string(target.x) + " "
        + std::to_string(target.y) + " click 1 >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(pump_until([&] { return clicks == 1; }, 5000)) << "the click did not arrive";

    // The window shows the form's own rendering.
    if (on_path("import")) {
        const auto shot = std::filesystem::temp_directory_path()
            / ("tavlo-windowed-" + std::to_string(getpid()) + ".png");
        const std::string grab = "import -display :" + std::to_string(display) + " -window root "
            + shot.string() + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(grab.c_str()), 0);
        Picture screen;
        screen.load_from_file(shot);
        std::filesystem::remove(shot);
        const Point face = form.client_to_screen(Point { 10, 10 });
        EXPECT_EQ(screen.pixel(face.x, face.y), resolve_color(clBtnFace));
        const Point border = button.to_screen(Point { 0, 15 });
        EXPECT_NE(screen.pixel(border.x, border.y), resolve_color(clBtnFace));
    }
    // A modal box runs a nested loop that a real click on its OK ends. The
    // driver only schedules that click and leaves the box open.
    ModalResult answer = mrNone;
    button.on_click = [&](Control&) {
        answer = message_box("계속하시겠습니까?", "확인", MessageButtons::ok_cancel, &form);
    };
    app.set_modal_driver([](Form& f) {
        auto* box = dynamic_cast<MessageBoxForm*>(&f);
        if (!box)
            return;
        const Point ok = box->button(mrOk)->to_screen(Point { 30, 11 });
        const std::string later = "(sleep 0.3; xdotool mousemove --sync " + std::to_string(ok.x) + " "
            + std::to_string(ok.y) + " click 1) >/dev/null 2>&1 &";
        std::system(later.c_str());
    });
    // The pointer is already there: --sync would wait for a move that never comes.
    const std::string again = "xdotool click 1 >/dev/null 2>&1";
    ASSERT_EQ(std::system(again.c_str()), 0);
    EXPECT_TRUE(pump_until([&] { return answer != mrNone; }, 5000));
    EXPECT_EQ(answer, mrOk);
    app.clear_modal_driver();
    ASSERT_FALSE(app.modal_log().empty());
    EXPECT_TRUE(app.modal_log().back().driven);

    // Real keys and committed text reach the focused edit box.
    Edit& edit = form.add<Edit>();
    edit.set_bounds(20, 20, 200, 21);
    pump_until([] { return false; }, 200);
    const Point field = edit.to_screen(Point { 100, 10 });
    // In the background, so this process reads each key while xdotool's
    // temporary key mapping for Hangul is still in place.
    const std::string type = "(xdotool mousemove --sync " + std::to_string(field.x) + " "
        + std::to_string(field.y)
        + " click 1 type --delay 40 'abc한글'; xdotool key BackSpace) >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(type.c_str()), 0);
    EXPECT_TRUE(pump_until([&] { return edit.text() == "abc한"; }, 5000)) << "typed: " << edit.text();

    // The clipboard is the desktop's.
    app.set_clipboard_text("복사 copy");
    EXPECT_EQ(app.clipboard_text(), "복사 copy");

    form.hide();
    pump_until([] { return false; }, 100);
}

} // namespace
} // namespace tavlo::ui
