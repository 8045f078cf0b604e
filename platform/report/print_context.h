#pragma once

#include <cstdint>

namespace tavlo::report {

class Band;
class Dataset;

// Where an expression is being evaluated.
struct PrintContext {
    const Band* band = nullptr;
    Dataset* dataset = nullptr; // the band's own dataset (master data only)
    std::int64_t line = 0; // 1-based row of the master data band; else 0
};

} // namespace tavlo::report
