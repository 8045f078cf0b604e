/*
 * Keeps one item's values as a column. The constructor picks a container from the value type: a
 * vector of fixed-width numbers, a text arena or variant cells. A bit vector beside it marks
 * nulls. Every edit changes the container and the null bits together, so their sizes stay equal. A
 * null still takes a cell, holding zero or an empty text, and reads check the null bit first.
 */
#include "platform/grid/item_storage.h"

#include <cassert>
#include <type_traits>

#include "platform/grid/value_converter.h"

namespace tavlo::grid {

namespace {

// Currency shares Int64 with LargeInt, and dates and BCD are held as doubles. A type the switch
// does not list falls back to Variant.
StorageKind storage_of(ValueType type)
{
    switch (type) {
    case ValueType::Boolean:
        return StorageKind::Boolean;
    case ValueType::Smallint:
        return StorageKind::Int16;
    case ValueType::Word:
        return StorageKind::UInt16;
    case ValueType::Integer:
        return StorageKind::Int32;
    case ValueType::LargeInt:
    case ValueType::Currency:
        return StorageKind::Int64;
    case ValueType::Float:
    case ValueType::FMTBcd:
    case ValueType::DateTime:
    case ValueType::SQLTimeStamp:
        return StorageKind::Double;
    case ValueType::String:
    case ValueType::WideString:
        return StorageKind::Text;
    case ValueType::Object:
    case ValueType::Variant:
        return StorageKind::Variant;
    }
    return StorageKind::Variant;
}

// True for the std::vector alternatives, whose element type element_of converts to.
template <typename T>
constexpr bool is_array = !std::is_same_v<T, TextArena> && !std::is_same_v<T, VariantCells>;

// The raw array element of a value (zero for null).
template <typename Element> Element element_of(const ValueView& value)
{
    // Values other than doubles are cast from the 64-bit integer down to the element type, e.g.
    // std::int16_t for Smallint.
    if constexpr (std::is_same_v<Element, double>)
        return value.is_null() ? 0.0 : value.real;
    else
        return value.is_null() ? Element(0) : static_cast<Element>(value.integer);
}

// What a text arena or variant cells take for a value.
template <typename Container> auto cell_of(const ValueView& value)
{
    if constexpr (std::is_same_v<Container, TextArena>)
        return value.is_null() ? std::string_view() : value.text;
    else
        return value;
}

} // namespace

ItemStorage::ItemStorage(ValueType type)
    : m_type(type)
    , m_storage(storage_of(type))
    , m_kind(ValueConverter::stored_kind(type))
{
    // The alternative emplaced here sets m_data's type. No other member in this file changes it,
    // and each later std::visit dispatches on it.
    switch (m_storage) {
    case StorageKind::Boolean:
        m_data.emplace<std::vector<std::uint8_t>>();
        break;
    case StorageKind::Int16:
        m_data.emplace<std::vector<std::int16_t>>();
        break;
    case StorageKind::UInt16:
        m_data.emplace<std::vector<std::uint16_t>>();
        break;
    case StorageKind::Int32:
        m_data.emplace<std::vector<std::int32_t>>();
        break;
    case StorageKind::Int64:
        m_data.emplace<std::vector<std::int64_t>>();
        break;
    case StorageKind::Double:
        m_data.emplace<std::vector<double>>();
        break;
    case StorageKind::Text:
        m_data.emplace<TextArena>();
        break;
    case StorageKind::Variant:
        m_data.emplace<VariantCells>();
        break;
    }
}

ValueView ItemStorage::get(std::size_t i) const
{
    assert(i < size());
    // Tested first, so the zero or empty placeholder that a null leaves in the data is never
    // returned.
    if (m_nulls[i])
        return ValueView::null();
    return std::visit(
        [&](const auto& data) -> ValueView {
            using T = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<T, TextArena>) {
                return ValueView::string(data.at(i));
            } else if constexpr (std::is_same_v<T, VariantCells>) {
                return data.at(i);
            } else if constexpr (std::is_same_v<T, std::vector<double>>) {
                ValueView v;
                v.kind = m_kind;
                v.real = data[i];
                return v;
            } else {
                // Integer arrays, Boolean's bytes included, widen to std::int64_t and carry the
                // item's stored kind.
                ValueView v;
                v.kind = m_kind;
                v.integer = static_cast<std::int64_t>(data[i]);
                return v;
            }
        },
        m_data);
}

void ItemStorage::push_back(const ValueView& value)
{
    // Variant storage takes any kind; every other storage takes only its own kind or null.
    assert(value.is_null() || m_storage == StorageKind::Variant || value.kind == m_kind);
    std::visit(
        [&](auto& data) {
            using T = std::decay_t<decltype(data)>;
            if constexpr (is_array<T>)
                data.push_back(element_of<typename T::value_type>(value));
            else
                data.push_back(cell_of<T>(value));
        },
        m_data);
    // The data has already grown. If the null bit cannot be added, the value is popped again so
    // both stay the same length before the error propagates.
    try {
        m_nulls.push_back(value.is_null());
    } catch (...) {
        std::visit([](auto& data) { data.pop_back(); }, m_data);
        throw;
    }
}

void ItemStorage::pop_back()
{
    assert(size() > 0);
    std::visit([](auto& data) { data.pop_back(); }, m_data);
    m_nulls.pop_back();
}

void ItemStorage::insert(std::size_t i, const ValueView& value)
{
    assert(i <= size());
    assert(value.is_null() || m_storage == StorageKind::Variant || value.kind == m_kind);
    std::visit(
        [&](auto& data) {
            using T = std::decay_t<decltype(data)>;
            if constexpr (is_array<T>)
                data.insert(
                    data.begin() + static_cast<std::ptrdiff_t>(i), element_of<typename T::value_type>(value));
            else
                data.insert(i, cell_of<T>(value));
        },
        m_data);
    // As in push_back, a failed null insert erases the cell just inserted at i.
    try {
        m_nulls.insert(i, value.is_null());
    } catch (...) {
        std::visit(
            [&](auto& data) {
                using T = std::decay_t<decltype(data)>;
                if constexpr (is_array<T>)
                    data.erase(data.begin() + static_cast<std::ptrdiff_t>(i));
                else
                    data.erase(i);
            },
            m_data);
        throw;
    }
}

void ItemStorage::set(std::size_t i, const ValueView& value)
{
    assert(i < size());
    assert(value.is_null() || m_storage == StorageKind::Variant || value.kind == m_kind);
    std::visit(
        [&](auto& data) {
            using T = std::decay_t<decltype(data)>;
            if constexpr (is_array<T>)
                data[i] = element_of<typename T::value_type>(value);
            else
                data.set(i, cell_of<T>(value));
        },
        m_data);
    // A null written here leaves a zero or empty placeholder in the data.
    m_nulls.set(i, value.is_null());
}

void ItemStorage::erase(std::size_t i)
{
    assert(i < size());
    std::visit(
        [&](auto& data) {
            using T = std::decay_t<decltype(data)>;
            if constexpr (is_array<T>)
                data.erase(data.begin() + static_cast<std::ptrdiff_t>(i));
            else
                data.erase(i);
        },
        m_data);
    m_nulls.erase(i);
}

void ItemStorage::clear()
{
    std::visit([](auto& data) { data.clear(); }, m_data);
    m_nulls.clear();
}

// Only the text arena also takes a byte count for its texts. Every container and the null bits
// reserve `cells`.
void ItemStorage::reserve(std::size_t cells, std::size_t text_bytes)
{
    std::visit(
        [&](auto& data) {
            using T = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<T, TextArena>)
                data.reserve(cells, text_bytes);
            else
                data.reserve(cells);
        },
        m_data);
    m_nulls.reserve(cells);
}

// Counts capacity rather than size for the vectors, plus the null bits and whatever the arena or
// variant cells report.
std::size_t ItemStorage::memory_bytes() const
{
    std::size_t bytes = m_nulls.memory_bytes();
    std::visit(
        [&](const auto& data) {
            using T = std::decay_t<decltype(data)>;
            if constexpr (is_array<T>)
                bytes += data.capacity() * sizeof(typename T::value_type);
            else
                bytes += data.memory_bytes();
        },
        m_data);
    return bytes;
}

} // namespace tavlo::grid
