#pragma once
// The colours of single records and cells, kept parallel to the records:
// entry r belongs to record r and moves with it when records are inserted
// or deleted before it (the owner reports those), so sorting, filtering and
// grouping, which never move storage, leave colours with their records.
//
// An entry is empty or covers the columns 0 … length − 1 that existed when
// the record was last coloured; a column added later takes no colour from
// it until the record is coloured again. Each cell has a background and a
// text colour, each set or not.
//
// A coloured record costs one fixed entry: its background and its text
// colour each hold for a run of cells from column 0, and only cells whose
// text colour was set one by one carry a small override. Nothing is
// allocated per cell, so colouring a million records stays cheap.
//
// Record indexes must be checked by the caller (0 ≤ record < records).

#include <cstdint>
#include <vector>

#include "platform/ui/color.h"

namespace tavlo::gerlo {

// The colours of one cell, as the content style request applies them.
struct CellColours {
    bool has_color = false;
    ui::Colour color = 0;
    bool has_text_color = false;
    ui::Colour text_color = 0;

    bool any() const { return has_color || has_text_color; }
};

class RecordStyles {
public:
    // --- following the records (entries beyond the end count as empty)
    void record_inserted(int record_index);
    void record_deleted(int record_index);
    void clear();

    // --- colouring: each first extends the record's entry to `columns`
    void set_color(int record_index, int columns, ui::Colour color);
    void reset_color(int record_index, int columns);
    void set_text_color(int record_index, int columns, ui::Colour color);
    void set_cell_text_color(int record_index, int columns, int item_index, ui::Colour color);
    void reset_cell_text_color(int record_index, int columns, int item_index);

    // --- reading
    // 0 for a record without an entry.
    int length(int record_index) const;
    // Nothing set for cells outside the entry.
    CellColours cell(int record_index, int item_index) const;

    // Heap bytes held (benchmarks).
    std::size_t memory_bytes() const;

private:
    struct CellOverride {
        std::int32_t item;
        bool has_text_color;
        ui::Colour text_color;
    };
    // 24 bytes, nothing on the heap until a cell gets its own text colour.
    struct Entry {
        std::int32_t length = 0;
        // Cells [0, color_length) have the background, [0, text_length)
        // the text colour, unless an override says otherwise.
        std::int32_t color_length = 0;
        std::int32_t text_length = 0;
        ui::Colour color = 0;
        ui::Colour text_color = 0;
        // 0 for none, otherwise 1 + the slot of its list of overrides.
        std::uint32_t overrides = 0;
    };

    // The record's entry, made and extended to `columns` cells.
    Entry& ensure(int record_index, int columns);
    const Entry* find(int record_index) const;
    // The entry's overrides, made on first use.
    std::vector<CellOverride>& overrides_of(Entry& entry);
    void drop_overrides(Entry& entry);
    void set_override(Entry& entry, const CellOverride& cell);

    // Per record: 0 for none, otherwise 1 + the entry's slot.
    std::vector<std::uint32_t> m_slot_of_record;
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_free_slots;
    std::vector<std::vector<CellOverride>> m_override_lists;
    std::vector<std::uint32_t> m_free_override_lists;
};

} // namespace tavlo::gerlo
