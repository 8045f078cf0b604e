#include "gerlo/export/content_walk.h"

#include <vector>

namespace tavlo::gerlo {

namespace {

struct OpenGroup {
    int level = 0;
    int row = 0;
};

// Closes the `count` innermost groups (all of them for a count of 0 or less).
void close_groups(std::vector<OpenGroup>& open, int count, int current_row, ContentVisitor& visitor)
{
    while (!open.empty()) {
        const OpenGroup group = open.back();
        open.pop_back();
        visitor.summary_row(group.level, group.row, current_row);
        if (--count == 0)
            break;
    }
}

} // namespace

int walk_content(const ContentRows& rows, ContentVisitor& visitor)
{
    const int count = rows.row_count();
    if (count <= 0)
        return -1;
    std::vector<OpenGroup> open;
    int current = -1;
    for (int k = 0; k < count; ++k) {
        current = k;
        const ExportRowShape shape = rows.row_shape(k);
        if (!shape.is_group) {
            visitor.data_row(k);
            continue;
        }
        const int size = static_cast<int>(open.size());
        if (shape.level < size)
            close_groups(open, size - shape.level, current, visitor);
        open.push_back({ shape.level, k });
    }
    // Every group still open ends with the file, also when the last row is
    // a collapsed group row, whose enclosing groups would otherwise never
    // get their summaries.
    close_groups(open, 0, current, visitor);
    return current;
}

} // namespace tavlo::gerlo
