#pragma once

#include <cstdint>
#include <string_view>

namespace tavlo::report {

class Band;
class Dataset;

// What the get-value hook is asked: a name the engine could not resolve, the
// band being printed and that band's dataset (null when it has none).
struct ValueRequest {
    std::string_view name;
    const Band* band = nullptr;
    Dataset* dataset = nullptr;
};

} // namespace tavlo::report
