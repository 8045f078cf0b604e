// Painting a full-HD form full of labels and edit boxes: everything, and
// again after one edit box changed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace {

using namespace tavlo::ui;

// The loops give 44 rows and 11 columns of label and edit pairs, 484 of each: 968 controls on a
// 1920 by 1080 client area.
struct BusyForm {
    std::unique_ptr<Form> form = std::make_unique<Form>();
    // Pointers to the edit boxes, in creation order, let the repaint benchmark change one box's
    // text without looking it up.
    std::vector<Edit*> edits;

    BusyForm()
    {
        form->set_border_style(BorderStyle::none);
        form->set_client_size(1920, 1080);
        Font f("굴림", 9);
        f.set_charset(HANGEUL_CHARSET_ID);
        form->set_font(f);
        int n = 0;
        for (int y = 8; y + 22 <= 1080; y += 24) {
            for (int x = 8; x + 170 <= 1920; x += 174) {
                Label& label = form->add<Label>();
                label.set_caption("항목 " + std::to_string(n));
                label.set_bounds(x, y + 4, 0, 0);
                Edit& edit = form->add<Edit>();
                edit.set_bounds(x + 62, y, 106, 21);
                edit.set_text("값 " + std::to_string(n * 7) + " Value");
                edits.push_back(&edit);
                ++n;
            }
        }
        // The constructor shows and renders the form once, so every timed loop starts from a form
        // that has already been painted.
        form->show();
        form->render();
    }
};

void BM_PaintWholeForm(benchmark::State& state)
{
    BusyForm busy;
    int painted = 0;
    for (auto _ : state) {
        // Invalidating the whole client area makes each render repaint everything; render's return
        // value is reported as the controls counter.
        busy.form->invalidate_client(busy.form->client_rect());
        painted = busy.form->render();
    }
    state.counters["controls"] = painted;
}
BENCHMARK(BM_PaintWholeForm)->Unit(benchmark::kMillisecond);

void BM_RepaintOneEdit(benchmark::State& state)
{
    BusyForm busy;
    int i = 0;
    int painted = 0;
    for (auto _ : state) {
        ++i;
        // Unlike the whole-form benchmark, no area is invalidated here; i % 97 cycles through the
        // first 97 edit boxes, so pass 98 changes box 1 again.
        busy.edits[static_cast<std::size_t>(i % 97)]->set_text("바뀐 값 " + std::to_string(i));
        painted = busy.form->render();
    }
    state.counters["controls"] = painted;
}
BENCHMARK(BM_RepaintOneEdit)->Unit(benchmark::kMicrosecond);

void BM_ScreenshotPng(benchmark::State& state)
{
    BusyForm busy;
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = busy.form->capture().save_png().size();
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ScreenshotPng)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // An overwrite flag of 0 keeps any backend already set in the environment and makes headless
    // only the default.
    setenv("TAVLO_UI_BACKEND", "headless", 0);
    // Initialize parses the benchmark flags out of argc and argv before the registered benchmarks
    // run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
