/*
 * Collects cross tab values into a sparse grid keyed by row and column positions. add() gives each
 * key the next position the first time its kind-and-text key appears. The value then goes into
 * that cell's Accumulator, which keeps the count, the last value, and the numeric sum, min and
 * max. Cells, totals and the grand total are read by merging accumulators and asking for one
 * aggregate. sorted() gives a display order without moving the stored positions.
 */
#include "platform/report/cross_tab_data.h"

#include <algorithm>
#include <numeric>

namespace tavlo::report {

namespace {

// Row fills the high 32 bits and column the low 32, so row 2, column 5 gives 0x0000000200000005;
// column keeps only its low 32 bits.
std::uint64_t cell_key(std::size_t row, std::size_t column)
{
    return (static_cast<std::uint64_t>(row) << 32) | static_cast<std::uint32_t>(column);
}

} // namespace

// Every value is counted and becomes the last. Only values try_number accepts feed min, max and
// sum. numbers == 0 marks the first such value, so min and max start from it rather than from 0.
void CrossTabData::Accumulator::add(const Value& value)
{
    last = value;
    ++count;
    double number = 0;
    if (!value.try_number(number))
        return;
    if (numbers == 0 || number < min)
        min = number;
    if (numbers == 0 || number > max)
        max = number;
    sum += number;
    ++numbers;
}

// Merges another cell as if its values came after this one's: its last wins and the counts add. An
// empty other changes nothing.
void CrossTabData::Accumulator::merge(const Accumulator& other)
{
    if (other.count == 0)
        return;
    last = other.last;
    count += other.count;
    if (other.numbers > 0) {
        if (numbers == 0 || other.min < min)
            min = other.min;
        if (numbers == 0 || other.max > max)
            max = other.max;
        sum += other.sum;
        numbers += other.numbers;
    }
}

// A cell without values is empty for every aggregate. Sum, min, max and average are also empty
// when no value was numeric. Values 2, "x", 4 give count 3, sum 6 and average 3.
Value CrossTabData::Accumulator::result(CrossTabAggregate aggregate) const
{
    if (count == 0)
        return {};
    switch (aggregate) {
    case CrossTabAggregate::none:
        return last;
    case CrossTabAggregate::count:
        return Value(static_cast<long long>(count));
    case CrossTabAggregate::sum:
        return numbers ? Value(sum) : Value();
    case CrossTabAggregate::min:
        return numbers ? Value(min) : Value();
    case CrossTabAggregate::max:
        return numbers ? Value(max) : Value();
    case CrossTabAggregate::average:
        return numbers ? Value(sum / static_cast<double>(numbers)) : Value();
    }
    return {};
}

void CrossTabData::clear()
{
    m_rows.clear();
    m_columns.clear();
    m_row_index.clear();
    m_column_index.clear();
    m_cells.clear();
}

std::string CrossTabData::key_of(const Value& value)
{
    // Kind first, so the number 1 and the text "1" stay two keys.
    std::string key(1, static_cast<char>('a' + static_cast<int>(value.kind())));
    key += value.to_text();
    return key;
}

// Returns the key's position and appends it only when its kind-and-text key is new; a duplicate
// keeps the first Value.
std::size_t CrossTabData::intern(
    const Value& key, std::vector<Value>& keys, std::unordered_map<std::string, std::size_t>& index)
{
    auto [it, added] = index.emplace(key_of(key), keys.size());
    if (added)
        keys.push_back(key);
    return it->second;
}

void CrossTabData::add(const Value& row_key, const Value& column_key, const Value& value)
{
    const std::size_t row = intern(row_key, m_rows, m_row_index);
    const std::size_t column = intern(column_key, m_columns, m_column_index);
    m_cells[cell_key(row, column)].add(value);
}

Value CrossTabData::cell(std::size_t row, std::size_t column, CrossTabAggregate aggregate) const
{
    auto it = m_cells.find(cell_key(row, column));
    return it == m_cells.end() ? Value() : it->second.result(aggregate);
}

// none is read as sum for every total, so a totals row or column still adds up.
Value CrossTabData::row_total(std::size_t row, CrossTabAggregate aggregate) const
{
    Accumulator total;
    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        if (auto it = m_cells.find(cell_key(row, column)); it != m_cells.end())
            total.merge(it->second);
    }
    return total.result(aggregate == CrossTabAggregate::none ? CrossTabAggregate::sum : aggregate);
}

Value CrossTabData::column_total(std::size_t column, CrossTabAggregate aggregate) const
{
    Accumulator total;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (auto it = m_cells.find(cell_key(row, column)); it != m_cells.end())
            total.merge(it->second);
    }
    return total.result(aggregate == CrossTabAggregate::none ? CrossTabAggregate::sum : aggregate);
}

// Merges cells in the map's unspecified order; because none becomes sum, the last value that order
// picks is never shown.
Value CrossTabData::grand_total(CrossTabAggregate aggregate) const
{
    Accumulator total;
    for (const auto& [key, cell] : m_cells)
        total.merge(cell);
    return total.result(aggregate == CrossTabAggregate::none ? CrossTabAggregate::sum : aggregate);
}

// Positions, stably ordered: non-text keys that convert to numbers come first by value, the rest
// by to_text bytes. Keys "b", 10, "a", 2 give positions 3, 1, 2, 0.
std::vector<std::size_t> CrossTabData::sorted(const std::vector<Value>& keys)
{
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const Value& key : keys)
        texts.push_back(key.to_text());
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        double x = 0;
        double y = 0;
        const bool a_number = keys[a].kind() != Value::Kind::text && keys[a].try_number(x);
        const bool b_number = keys[b].kind() != Value::Kind::text && keys[b].try_number(y);
        if (a_number != b_number)
            return a_number;
        if (a_number)
            return x < y;
        return texts[a] < texts[b];
    });
    return order;
}

std::vector<std::size_t> CrossTabData::sorted_rows() const
{
    return sorted(m_rows);
}
std::vector<std::size_t> CrossTabData::sorted_columns() const
{
    return sorted(m_columns);
}

} // namespace tavlo::report
