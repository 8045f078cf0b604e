#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/grid/bit_vector.h"
#include "platform/grid/text_arena.h"
#include "platform/grid/value_type.h"
#include "platform/grid/value_view.h"
#include "platform/grid/variant_cells.h"

namespace tavlo::grid {

// Overloads for ItemStorage::visit: one lambda a storage form.
template <typename... F> struct Overloaded : F... {
    using F::operator()...;
};
template <typename... F> Overloaded(F...) -> Overloaded<F...>;

// How an item's cells are laid out in memory.
enum class StorageKind : std::uint8_t {
    Boolean, // one byte per cell, 0 or 1
    Int16, // Smallint
    UInt16, // Word
    Int32, // Integer
    Int64, // LargeInt, and Currency scaled by 10,000
    Double, // Float, FMTBcd; DateTime and SQLTimeStamp as serials
    Text, // String, WideString: one arena
    Variant, // Variant, Object: tagged small values
};

// The cells of one item: one typed array (or text arena) plus a null bitmap.
// A null cell holds zero (or the empty text) in the array, so the data view
// may scan the arrays without branching on nulls and then consult the bitmap.
class ItemStorage {
public:
    explicit ItemStorage(ValueType type);

    ValueType value_type() const { return m_type; }
    StorageKind storage_kind() const { return m_storage; }
    std::size_t size() const { return m_nulls.size(); }

    bool is_null(std::size_t i) const { return m_nulls[i]; }
    const BitVector& nulls() const { return m_nulls; }

    // The cell's value; a text view lives until the storage changes.
    ValueView get(std::size_t i) const;

    // Each value must be in the stored form of the type (ValueConverter).
    void push_back(const ValueView& value);
    void pop_back();
    void insert(std::size_t i, const ValueView& value);
    void set(std::size_t i, const ValueView& value);
    void erase(std::size_t i);
    void clear();
    void reserve(std::size_t cells, std::size_t text_bytes = 0);

    // The typed array behind Boolean (uint8_t), Int16, UInt16, Int32, Int64
    // and Double storage.
    template <typename T> std::span<const T> values() const { return std::get<std::vector<T>>(m_data); }
    const TextArena& texts() const { return std::get<TextArena>(m_data); }
    const VariantCells& variants() const { return std::get<VariantCells>(m_data); }

    // Calls `f` once with the cells in their stored form: a std::span<const T>
    // of the typed array (std::uint8_t for Boolean), the TextArena or the
    // VariantCells; returns what `f` returns. The one place that dispatches on
    // the storage kind, so a scan over cells costs one branch, not one a cell.
    template <typename F> decltype(auto) visit(F&& f) const
    {
        return std::visit(
            [&](const auto& data) -> decltype(auto) {
                using T = std::decay_t<decltype(data)>;
                if constexpr (std::is_same_v<T, TextArena> || std::is_same_v<T, VariantCells>)
                    return f(data);
                else
                    return f(std::span<const typename T::value_type>(data));
            },
            m_data);
    }

    std::size_t memory_bytes() const;

private:
    using Data = std::variant<std::vector<std::uint8_t>, std::vector<std::int16_t>,
        std::vector<std::uint16_t>, std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<double>,
        TextArena, VariantCells>;

    ValueType m_type;
    StorageKind m_storage;
    ValueKind m_kind;
    BitVector m_nulls;
    Data m_data;
};

} // namespace tavlo::grid
