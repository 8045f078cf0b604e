#pragma once
// A control's grid and adapter with the profile's pictures, and a driver that
// plays the control's windows in turn: each step acts on the window the
// driver is handed (and must close it). Every step must be played.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/common/customer_profile.h"
#include "gerlo/common/language.h"
#include "gerlo/common/profile_image_module.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "tests/support/grid_form.h"

namespace tavlo::test {

class ControlWindowsTest : public testing::Test, protected GridForm {
protected:
    using Step = std::function<void(ui::Form&)>;

    void SetUp() override
    {
        reset();
        make(600, 300);
        adapter = std::make_unique<gerlo::TTavloAdapter>();
        adapter->AttachGrid(grid);
        adapter->SetupView();
        adapter->settings().itemset_view = true;
        gerlo::set_profile_image_module(gerlo::load_profile_image_module(gerlo::DefaultCustomerProfile()));
        ui::Application::instance().set_modal_driver([this](ui::Form& window) {
            if (steps.empty()) {
                ADD_FAILURE() << "no step left for " << window.modal_kind() << " " << window.caption();
                window.close();
                return;
            }
            Step step = std::move(steps.front());
            steps.pop_front();
            step(window);
        });
    }

    void TearDown() override
    {
        EXPECT_TRUE(steps.empty()) << steps.size() << " steps were not played";
        adapter.reset();
        form.reset();
        gerlo::set_profile_image_module(nullptr);
        reset();
    }

    static void reset()
    {
        ui::Application& app = ui::Application::instance();
        app.clear_modal_driver();
        app.clear_modal_log();
        app.set_on_exception(nullptr);
        gerlo::set_english_flag(false);
    }

    std::unique_ptr<gerlo::TTavloAdapter> adapter;
    std::deque<Step> steps;
};

} // namespace tavlo::test
