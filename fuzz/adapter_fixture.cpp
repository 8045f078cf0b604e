/*
 * Builds the fixture: a 400 by 200 form holding one grid control of the same size, with a new
 * adapter attached to that grid and then set up.
 */
#include "fuzz/adapter_fixture.h"

#include "platform/grid/grid_control.h"

namespace tavlo::fuzz {

AdapterFixture make_adapter_fixture()
{
    AdapterFixture made;
    made.form = std::make_unique<ui::Form>();
    made.form->set_client_size(400, 200);
    auto& grid = made.form->add<grid::GridControl>();
    grid.set_bounds(0, 0, 400, 200);
    made.adapter = std::make_unique<gerlo::TTavloAdapter>();
    made.adapter->AttachGrid(&grid);
    made.adapter->SetupView();
    return made;
}

} // namespace tavlo::fuzz
