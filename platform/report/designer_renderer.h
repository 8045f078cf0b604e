#pragma once
// Draws the objects of a design page as they will print, through the same
// layout and painter as prepared pages, placed where the designer shows them.
// Memos show their text as written (expressions unevaluated, a field binding
// as "[Dataset.Field]"), hidden objects show too, and nothing stretches.
#include <memory>

namespace tavlo::report {

class DesignerLayout;
class ReportPage;
struct PreparedReport;

class DesignerRenderer {
public:
    // One prepared page as large as the layout's page.
    static std::unique_ptr<PreparedReport> render(const ReportPage& page, const DesignerLayout& layout);
};

} // namespace tavlo::report
