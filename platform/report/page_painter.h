#pragma once
// Draws a prepared page on a cairo context in report units: the caller sets
// the transformation (a zoom for the screen, 72/96 for PDF points) and, where
// wanted, paints the paper first.

typedef struct _cairo cairo_t;

namespace tavlo::report {

struct PreparedPage;
struct PreparedReport;

class PagePainter {
public:
    static void paint(cairo_t* cr, const PreparedReport& report, const PreparedPage& page);
};

} // namespace tavlo::report
