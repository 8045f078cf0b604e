/*
 * Lists the pointer shapes a control can request, such as the Edit's ibeam.
 */
#pragma once

namespace tavlo::ui {

enum class Cursor { standard, hand, ibeam, wait, size_we, size_ns };

} // namespace tavlo::ui
