#pragma once
// The grid control on a form with its adapter attached and set up, as a host
// gets it: the fuzz targets of the control's outside input start from one
// made once per process (making a form per input would dwarf the work).

#include <memory>

#include "gerlo/adapter/tavlo_adapter.h"
#include "platform/ui/form.h"

namespace tavlo::fuzz {

struct AdapterFixture {
    std::unique_ptr<ui::Form> form;
    std::unique_ptr<gerlo::TTavloAdapter> adapter;
};

AdapterFixture make_adapter_fixture();

} // namespace tavlo::fuzz
