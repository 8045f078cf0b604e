#pragma once
// A shown form with a grid of two bands for the header-drag tests: string
// columns of one width, the last of them in band 1, the others in band 0;
// record r holds cell(item, r) in each item.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/grid/banded_table_view.h"
#include "tests/support/grid_form.h"

namespace tavlo::grid {

class TwoBandGridTest : public tavlo::test::GridFormTest {
protected:
    void build(std::initializer_list<const char*> captions, int width, int records)
    {
        make(500, 300);
        view = &grid->create_view();
        view->add_band();
        view->add_band();
        for (const char* caption : captions) {
            BandedColumn& column = view->add_column(ValueType::String);
            column.set_caption(caption);
            column.set_width(width);
        }
        const int items = static_cast<int>(captions.size());
        view->column(items - 1).set_band_index(1);
        view->begin_update();
        for (int r = 0; r < records; ++r) {
            const int rec = view->data().append_record();
            for (int item = 0; item < items; ++item)
                view->data().set_value(rec, item, Value::from_text(cell(item, r)));
        }
        view->end_update();
        form->show();
        form->render();
    }

    // "a0", "b3": the item's letter and the record.
    static std::string cell(int item, int record)
    {
        return std::string(1, static_cast<char>('a' + item)) + std::to_string(record);
    }

    BandedTableView* view = nullptr;
};

} // namespace tavlo::grid
