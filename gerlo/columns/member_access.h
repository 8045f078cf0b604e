#pragma once
// The one field of a column object or column-properties object: the column
// (and, for a properties object, the editor kind) it stands for, and the
// reads and writes of its members against that column or editor settings.
//
// Every member goes through here, so every member fails the same way: an
// automation error keeps its own code, any other error (the grid refusing
// a value, the column gone) reports E_UNEXPECTED, as the control's members
// do; the message becomes the error information. Without a target (an
// object a host created directly) a read gives the neutral value and a
// write does nothing; both succeed.

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "gerlo/columns/column_link.h"
#include "platform/com/bstr.h"
#include "platform/com/com.h"
#include "platform/com/com_error.h"
#include "platform/com/guard.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/editor_kind.h"

namespace tavlo::gerlo {

namespace member_access {

template <class Body> HRESULT guard(std::string_view source, Body&& body) noexcept
{
    return com::guard(source, E_UNEXPECTED, std::forward<Body>(body));
}

// Empty when the pointer is there, so a failure leaves no stale text.
void clear_text(BSTR* result);
// The editor settings of the column when they are still of the kind the
// object was made for; throws when they were replaced by another kind.
grid::EditProperties& editor_of(grid::BandedColumn& column, grid::EditorKind kind);

} // namespace member_access

// Target: grid::BandedColumn, or the editor settings class of one kind.
template <class Target> class MemberAccess {
public:
    explicit MemberAccess(std::string_view source)
        : m_source(source)
    { }

    // Set once, right after the object is made.
    void bind(ColumnLink link, grid::EditorKind kind = {})
    {
        m_link = std::move(link);
        m_kind = kind;
    }
    const ColumnLink& link() const { return m_link; }
    std::string_view source() const { return m_source; }

    // nullptr without a column; throws when the column is gone.
    Target* target() const
    {
        grid::BandedColumn* column = m_link.column();
        if constexpr (std::is_same_v<Target, grid::BandedColumn>) {
            return column;
        } else {
            return column ? &static_cast<Target&>(member_access::editor_of(*column, m_kind)) : nullptr;
        }
    }

    // read(const Target&) gives the value.
    template <class T, class Read> HRESULT read(T* result, T neutral, Read&& read) const noexcept
    {
        return member_access::guard(m_source, [&] {
            com::require_result(result);
            const Target* found = target();
            *result = found ? static_cast<T>(read(*found)) : neutral;
        });
    }
    template <class Read> HRESULT read_bool(VARIANT_BOOL* result, Read&& read) const noexcept
    {
        return member_access::guard(m_source, [&] {
            com::require_result(result);
            const Target* found = target();
            *result = found && read(*found) ? VARIANT_TRUE : VARIANT_FALSE;
        });
    }
    template <class Read> HRESULT read_text(BSTR* result, Read&& read) const noexcept
    {
        member_access::clear_text(result);
        return member_access::guard(m_source, [&] {
            com::require_result(result);
            const Target* found = target();
            *result
                = com::Bstr::from_utf8(found ? std::string_view(read(*found)) : std::string_view()).detach();
        });
    }
    // write(Target&) changes the setting.
    template <class Write> HRESULT write(Write&& write) const noexcept
    {
        return member_access::guard(m_source, [&] {
            if (Target* found = target())
                write(*found);
        });
    }

    // body(Target* found), found being nullptr without a target.
    template <class Body> HRESULT run(Body&& body) const noexcept
    {
        return member_access::guard(m_source, [&] { body(target()); });
    }

    // Members present in the interface but connected to no setting: every
    // call succeeds and touches nothing; a read gives the neutral value.
    template <class T> HRESULT inert_read(T* result) const noexcept
    {
        return member_access::guard(m_source, [&] {
            com::require_result(result);
            *result = T {};
        });
    }
    HRESULT inert_read(BSTR* result) const noexcept
    {
        member_access::clear_text(result);
        return member_access::guard(m_source, [&] { com::require_result(result); });
    }
    HRESULT inert_write() const noexcept
    {
        return member_access::guard(m_source, [] {});
    }

private:
    std::string_view m_source;
    ColumnLink m_link;
    grid::EditorKind m_kind {};
};

} // namespace tavlo::gerlo
