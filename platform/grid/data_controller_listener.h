#pragma once

namespace tavlo::grid {

class DataController;

// Hears that records, values or items changed: once per change, or once at
// the end of an update bracket in which anything changed.
class DataControllerListener {
public:
    virtual void data_changed(DataController& controller) = 0;

protected:
    ~DataControllerListener() = default;
};

} // namespace tavlo::grid
