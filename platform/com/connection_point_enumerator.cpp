/*
 * Walks a snapshot of connection point pointers with a cursor. Each pointer is AddRef'd when the
 * enumerator is built and Released when it is destroyed. Clone copies both the snapshot and the
 * cursor, so the copy continues from the same place.
 */
#include "platform/com/connection_point_enumerator.h"

namespace tavlo::com {

ConnectionPointEnumerator::ConnectionPointEnumerator(
    const std::vector<IConnectionPoint*>& points, ULONG position)
    : m_points(points)
    , m_position(position)
{
    for (IConnectionPoint* point : m_points)
        point->AddRef();
}

ConnectionPointEnumerator::~ConnectionPointEnumerator()
{
    for (IConnectionPoint* point : m_points)
        point->Release();
}

HRESULT ConnectionPointEnumerator::Next(ULONG count, IConnectionPoint** items, ULONG* fetched)
{
    // One item may be asked for without a fetched count; for more than one, the count is needed to
    // report a partial result.
    if (!items || (count > 1 && !fetched))
        return E_POINTER;
    ULONG done = 0;
    while (done < count && m_position < m_points.size()) {
        items[done] = m_points[m_position++];
        items[done]->AddRef();
        ++done;
    }
    if (fetched)
        *fetched = done;
    // Example: with three points and the position at 2, Next(2) hands out one item, sets fetched
    // to 1 and returns S_FALSE.
    return done == count ? S_OK : S_FALSE;
}

HRESULT ConnectionPointEnumerator::Skip(ULONG count)
{
    // Skip stops at the end: with 3 points at position 1, Skip(5) moves to 3 and returns S_FALSE.
    const ULONG left = static_cast<ULONG>(m_points.size()) - m_position;
    m_position += count < left ? count : left;
    return count <= left ? S_OK : S_FALSE;
}

HRESULT ConnectionPointEnumerator::Reset()
{
    m_position = 0;
    return S_OK;
}

HRESULT ConnectionPointEnumerator::Clone(IEnumConnectionPoints** copy)
{
    if (!copy)
        return E_POINTER;
    *copy = make_object<ConnectionPointEnumerator>(m_points, m_position);
    return S_OK;
}

} // namespace tavlo::com
