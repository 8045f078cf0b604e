// Templates are files users hand each other. Any text reads or fails with a
// TemplateError, and a template that reads prepares or fails with a
// PreparationError; nothing else escapes.

#include <cstdint>
#include <string_view>

#include "platform/report/fixed_text_measurer.h"
#include "platform/report/preparation_error.h"
#include "platform/report/report.h"
#include "platform/report/report_preparer.h"
#include "platform/report/template_error.h"
#include "platform/report/template_reader.h"

using namespace tavlo::report;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<Report> report;
    try {
        report = TemplateReader::read(xml);
    } catch (const TemplateError&) {
        return 0;
    }
    FixedTextMeasurer measurer;
    ReportPreparer preparer(*report, measurer);
    // Enough pages to reach page breaks, splits and reprints, few enough to
    // keep each run short.
    preparer.set_max_pages(50);
    try {
        (void)preparer.prepare();
    } catch (const PreparationError&) { }
    return 0;
}
