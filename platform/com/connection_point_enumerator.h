#pragma once

#include <vector>

#include "platform/com/object.h"

namespace tavlo::com {

// IEnumConnectionPoints over an object's connection points (each held by the
// enumerator, which keeps the object alive).
class ConnectionPointEnumerator final : public Object<IEnumConnectionPoints> {
public:
    explicit ConnectionPointEnumerator(const std::vector<IConnectionPoint*>& points, ULONG position = 0);
    ~ConnectionPointEnumerator() override;

    HRESULT STDMETHODCALLTYPE Next(ULONG count, IConnectionPoint** items, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumConnectionPoints** copy) override;

private:
    std::vector<IConnectionPoint*> m_points;
    ULONG m_position;
};

} // namespace tavlo::com
