#pragma once
// A counted reference to an automation interface. Constructing from a raw
// pointer shares it (AddRef); adopt() and attach() take over a reference the
// caller already holds, as returned by QueryInterface or a creation call.

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/com/interfaces.h"

namespace tavlo::com {

template <typename T> class ComPtr {
public:
    ComPtr() noexcept = default;
    ComPtr(std::nullptr_t) noexcept { }
    explicit ComPtr(T* object) noexcept
        : m_object(object)
    {
        add_ref();
    }
    ComPtr(const ComPtr& other) noexcept
        : m_object(other.m_object)
    {
        add_ref();
    }
    ComPtr(ComPtr&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    { }
    template <typename U>
    requires std::is_convertible_v<U*, T*> ComPtr(const ComPtr<U>& other)
    noexcept
        : m_object(other.get())
    {
        add_ref();
    }
    ~ComPtr() { reset(); }

    ComPtr& operator=(const ComPtr& other) noexcept
    {
        ComPtr(other).swap(*this);
        return *this;
    }
    ComPtr& operator=(ComPtr&& other) noexcept
    {
        ComPtr(std::move(other)).swap(*this);
        return *this;
    }
    ComPtr& operator=(std::nullptr_t) noexcept
    {
        reset();
        return *this;
    }

    static ComPtr adopt(T* object) noexcept
    {
        ComPtr result;
        result.m_object = object;
        return result;
    }
    void attach(T* object) noexcept
    {
        reset();
        m_object = object;
    }
    T* detach() noexcept { return std::exchange(m_object, nullptr); }
    // Released after the slot is cleared, so a destructor that reaches back here sees null.
    void reset() noexcept
    {
        if (T* old = std::exchange(m_object, nullptr))
            old->Release();
    }
    void swap(ComPtr& other) noexcept { std::swap(m_object, other.m_object); }

    T* get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

    // Releases the current object and hands out the slot for an out-parameter.
    T** put() noexcept
    {
        reset();
        return &m_object;
    }
    void** put_void() noexcept { return reinterpret_cast<void**>(put()); }

    // Asks the object for another of its interfaces.
    template <typename U> HRESULT query(REFIID iid, ComPtr<U>* out) const noexcept
    {
        if (!out)
            return E_POINTER;
        if (!m_object) {
            out->reset();
            return E_POINTER;
        }
        return m_object->QueryInterface(iid, out->put_void());
    }

    friend bool operator==(const ComPtr& a, const ComPtr& b) noexcept { return a.m_object == b.m_object; }
    friend bool operator==(const ComPtr& a, std::nullptr_t) noexcept { return a.m_object == nullptr; }

private:
    void add_ref() noexcept
    {
        if (m_object)
            m_object->AddRef();
    }

    T* m_object = nullptr;
};

} // namespace tavlo::com
