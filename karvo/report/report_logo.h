#pragma once
// The customer's logo on a report: a picture object of the template gets
// the logo bitmap of the customer profile from the logo library.

#include <string>
#include <string_view>

#include "platform/system/resource_module.h"

namespace tavlo::report {
class Report;
}

namespace tavlo::karvo {

struct CustomerLogo {
    // The bitmap's resource name in the logo library (type "BMP").
    std::string_view resource;
    // Added to the picture's top (report units): some logos sit lower.
    double top_offset = 0;
};

// The logo of a customer profile ("한빛은행"); every other name, the empty
// one included, gets our own.
CustomerLogo customer_logo(std::string_view bank_name);

// Nothing when no picture object carries `picture_name` or the library is
// not loaded; a logo the library lacks throws the resource-not-found error.
void set_report_logo(report::Report& report, std::string_view picture_name, std::string_view bank_name,
    const sys::ResourceModuleHandle& logo_library);

} // namespace tavlo::karvo
