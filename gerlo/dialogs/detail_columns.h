#pragma once
// The widths of the detail window's two table columns (captions, values),
// text margins included. Both are as wide as their widest text while the
// table fits in `available` pixels; otherwise the table takes exactly that
// width and the wider column gives way: the narrower one keeps its width as
// long as it needs no more than half, and the texts then wrap within their
// cells. Neither column becomes narrower than `least`.

namespace tavlo::gerlo {

struct DetailColumns {
    int header;
    int content;
};

DetailColumns fit_detail_columns(int header_width, int content_width, int available, int least);

} // namespace tavlo::gerlo
