/*
 * Splits a caption text into separate captions. Then, on every page of a report, adds a
 * right-aligned row of boxes with caption memos to each band of the kind chosen by the title
 * number. Each box pairs a Shape with a Memo that shares its left edge and top. Both are tagged
 * with account_line_box_tag and named uniquely within the report.
 */
#include "karvo/report/account_line_boxes.h"

#include <memory>

#include "platform/report/band.h"
#include "platform/report/memo.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/shape.h"

namespace tavlo::karvo {

std::vector<std::string> split_account_captions(std::string_view captions, std::string_view separator)
{
    std::vector<std::string> result;
    if (captions.empty())
        return result;
    // A separator of any other length never matches, so the whole text becomes one caption: "A|B"
    // with "|" gives A and B, but with "||" it gives just A|B.
    const bool splits = separator.size() == 1;
    std::string current;
    for (char c : captions) {
        if (splits && c == separator.front()) {
            result.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    // The text's last character ends the last caption; a separator there
    // leaves one more, empty, caption.
    result.push_back(std::move(current));
    return result;
}

void add_account_line_boxes(report::Report& report, int title, const std::vector<std::string>& captions,
    const AccountLineBoxGeometry& geometry, const std::string& font_name)
{
    report::BandKind kind;
    // Only 1 and 2 select a band kind; any other title returns before the report is touched.
    if (title == 1)
        kind = report::BandKind::report_title;
    else if (title == 2)
        kind = report::BandKind::page_header;
    else
        return;
    const int count = static_cast<int>(captions.size());
    for (report::ReportPage* page : report.pages()) {
        const double right = page->printable_width();
        for (report::Band* band : page->bands()) {
            if (band->band_kind() != kind)
                continue;
            for (int k = 0; k < count; ++k) {
                // Boxes are counted leftward from each page's printable width. With a width of 190
                // and a box width of 34, box 0 starts at 156 and box 1 at 122.
                const double left = right - (k + 1) * geometry.width;
                auto box = std::make_unique<report::Shape>();
                box->set_name(report.unique_name("AcctLineBoxShape"));
                box->set_bounds(left, geometry.top, geometry.width, geometry.height);
                box->set_tag(std::string(account_line_box_tag));
                box->set_shift_when_stretched(false);
                band->add(std::move(box));

                auto caption = std::make_unique<report::Memo>();
                caption->set_name(report.unique_name("AcctLineBoxMemo"));
                caption->font().name = font_name;
                // Only the bottom side is framed, which draws the line between the caption strip
                // and the rest of the box.
                caption->frame().sides = report::frame_bottom;
                caption->set_bounds(left, geometry.top, geometry.width, geometry.separator_height);
                caption->set_tag(std::string(account_line_box_tag));
                caption->set_shift_when_stretched(false);
                caption->set_horizontal_alignment(report::HorizontalAlignment::center);
                caption->set_vertical_alignment(report::VerticalAlignment::center);
                caption->set_word_wrap(false);
                caption->set_allow_expressions(false);
                // Box 0, the rightmost, takes the last caption, so the captions read left to right
                // in their given order.
                caption->set_text(captions[static_cast<std::size_t>(count - 1 - k)]);
                band->add(std::move(caption));
            }
        }
    }
}

} // namespace tavlo::karvo
