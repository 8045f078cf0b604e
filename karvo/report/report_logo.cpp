/*
 * Looks up a customer's logo resource and vertical offset in a fixed table, then loads that bitmap
 * from the logo library into a named picture object of a report.
 */
#include "karvo/report/report_logo.h"

#include "platform/report/picture.h"
#include "platform/report/picture_data.h"
#include "platform/report/report.h"

namespace tavlo::karvo {

namespace {

// One table row: the exact name compared with bank_name, and the logo it selects.
struct LogoRow {
    std::string_view bank_name;
    CustomerLogo logo;
};

// The bitmaps are drawn from resources/pictures/logos.txt; a row here needs
// its bitmap there.
constexpr LogoRow logo_rows[] = {
    { "한빛은행", { "LOGO_HANBIT", 0 } },
    { "새솔증권", { "LOGO_SAESOL", 2 } },
    { "누리캐피탈", { "LOGO_NURI", 0 } },
};

constexpr CustomerLogo default_logo { "LOGO_TAVLO", 0 };

} // namespace

CustomerLogo customer_logo(std::string_view bank_name)
{
    // A linear search with exact, case-sensitive comparison; the first matching row wins.
    for (const LogoRow& row : logo_rows)
        if (row.bank_name == bank_name)
            return row.logo;
    return default_logo;
}

void set_report_logo(report::Report& report, std::string_view picture_name, std::string_view bank_name,
    const sys::ResourceModuleHandle& logo_library)
{
    report::ReportComponent* component = report.find(picture_name);
    if (!component || component->kind() != report::ComponentKind::picture || !logo_library)
        return;
    auto& picture = static_cast<report::Picture&>(*component);
    const CustomerLogo logo = customer_logo(bank_name);
    const std::vector<std::uint8_t> bytes = sys::find_resource(
        logo_library, sys::ResourceId(std::string(logo.resource)), sys::ResourceId("BMP"));
    picture.set_data(report::PictureData::from_bytes(bytes));
    // The offset is added to the current top, so calling this twice on the same picture with an
    // offset of 2 moves it down by 4.
    picture.set_top(picture.top() + logo.top_offset);
}

} // namespace tavlo::karvo
