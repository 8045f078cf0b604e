#pragma once
// The values a cross tab shows: rows and columns keyed by value (kept in the
// order first seen), and per cell the values given for it, aggregated.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/report/value.h"

namespace tavlo::report {

// none: a cell shows the last value it was given.
enum class CrossTabAggregate : std::uint8_t { none, sum, count, min, max, average };

class CrossTabData {
public:
    void clear();
    void add(const Value& row_key, const Value& column_key, const Value& value);

    std::size_t row_count() const { return m_rows.size(); }
    std::size_t column_count() const { return m_columns.size(); }
    const Value& row_key(std::size_t row) const { return m_rows.at(row); }
    const Value& column_key(std::size_t column) const { return m_columns.at(column); }

    // Empty for a cell that was never given a value.
    Value cell(std::size_t row, std::size_t column, CrossTabAggregate aggregate) const;
    Value row_total(std::size_t row, CrossTabAggregate aggregate) const;
    Value column_total(std::size_t column, CrossTabAggregate aggregate) const;
    Value grand_total(CrossTabAggregate aggregate) const;

    // Row or column positions ordered by key: numbers by value before texts,
    // texts in byte order.
    std::vector<std::size_t> sorted_rows() const;
    std::vector<std::size_t> sorted_columns() const;

private:
    struct Accumulator {
        Value last;
        double sum = 0;
        double min = 0;
        double max = 0;
        std::int64_t count = 0;
        std::int64_t numbers = 0;

        void add(const Value& value);
        void merge(const Accumulator& other);
        Value result(CrossTabAggregate aggregate) const;
    };

    static std::string key_of(const Value& value);
    static std::size_t intern(
        const Value& key, std::vector<Value>& keys, std::unordered_map<std::string, std::size_t>& index);
    static std::vector<std::size_t> sorted(const std::vector<Value>& keys);

    std::vector<Value> m_rows;
    std::vector<Value> m_columns;
    std::unordered_map<std::string, std::size_t> m_row_index;
    std::unordered_map<std::string, std::size_t> m_column_index;
    std::unordered_map<std::uint64_t, Accumulator> m_cells;
};

} // namespace tavlo::report
