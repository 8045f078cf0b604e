#pragma once

#include <vector>

#include "platform/com/object.h"

namespace tavlo::com {

// IEnumConnections over a copy of a connection point's connections (each
// sink held by the enumerator and AddRef'd again for the caller).
class ConnectionEnumerator final : public Object<IEnumConnections> {
public:
    explicit ConnectionEnumerator(const std::vector<CONNECTDATA>& items, ULONG position = 0);
    ~ConnectionEnumerator() override;

    HRESULT STDMETHODCALLTYPE Next(ULONG count, CONNECTDATA* items, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumConnections** copy) override;

private:
    std::vector<CONNECTDATA> m_items;
    ULONG m_position;
};

} // namespace tavlo::com
