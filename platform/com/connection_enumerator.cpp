/*
 * Enumerates a private copy of a connection list and holds one reference per sink for its own
 * lifetime. Each item returned through Next carries an extra reference for the caller. Clone
 * copies both the items and the current position.
 */
#include "platform/com/connection_enumerator.h"

namespace tavlo::com {

ConnectionEnumerator::ConnectionEnumerator(const std::vector<CONNECTDATA>& items, ULONG position)
    : m_items(items)
    , m_position(position)
{
    for (const CONNECTDATA& item : m_items)
        item.pUnk->AddRef();
}

ConnectionEnumerator::~ConnectionEnumerator()
{
    for (const CONNECTDATA& item : m_items)
        item.pUnk->Release();
}

HRESULT ConnectionEnumerator::Next(ULONG count, CONNECTDATA* items, ULONG* fetched)
{
    // fetched may be omitted only when asking for a single item.
    if (!items || (count > 1 && !fetched))
        return E_POINTER;
    ULONG done = 0;
    while (done < count && m_position < m_items.size()) {
        items[done] = m_items[m_position++];
        items[done].pUnk->AddRef();
        ++done;
    }
    if (fetched)
        *fetched = done;
    // Asking for 3 with 2 left copies 2, sets fetched to 2 and returns S_FALSE.
    return done == count ? S_OK : S_FALSE;
}

HRESULT ConnectionEnumerator::Skip(ULONG count)
{
    // Cannot underflow, because Next stops at the end and Skip clamps, so the position never
    // passes the size.
    const ULONG left = static_cast<ULONG>(m_items.size()) - m_position;
    m_position += count < left ? count : left;
    return count <= left ? S_OK : S_FALSE;
}

HRESULT ConnectionEnumerator::Reset()
{
    m_position = 0;
    return S_OK;
}

HRESULT ConnectionEnumerator::Clone(IEnumConnections** copy)
{
    if (!copy)
        return E_POINTER;
    *copy = make_object<ConnectionEnumerator>(m_items, m_position);
    return S_OK;
}

} // namespace tavlo::com
