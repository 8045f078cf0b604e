/*
 * Gives the abstract measurer its out-of-line virtual destructor and nothing else.
 */
#include "platform/report/text_measurer.h"

namespace tavlo::report {

TextMeasurer::~TextMeasurer() = default;

} // namespace tavlo::report
