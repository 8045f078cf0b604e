#pragma once
// Binds a table row to the C++ member it calls: the VARTYPE of each C++
// parameter, the thunk that unpacks prepared argument slots into a call, and
// the member's function-table slot.

#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/com/interfaces.h"

namespace tavlo::com::binding {

// A 16-bit integer is a Boolean or a SHORT; the table has to say which.
constexpr VARTYPE unresolved_16 = 0x0FFE;

template <class T> inline constexpr bool is_interface_v = std::is_class_v<T>&& std::is_base_of_v<IUnknown, T>;

template <class T> inline constexpr bool always_false_v = false;

template <class T> constexpr VARTYPE value_vt()
{
    if constexpr (std::is_same_v<T, std::int32_t>)
        return VT_I4;
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return VT_UI4;
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return unresolved_16;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return VT_UI2;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return VT_UI1;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return VT_I8;
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        return VT_UI8;
    else if constexpr (std::is_same_v<T, float>)
        return VT_R4;
    else if constexpr (std::is_same_v<T, double>)
        return VT_R8;
    else if constexpr (std::is_same_v<T, CY>)
        return VT_CY;
    else if constexpr (std::is_same_v<T, BSTR>)
        return VT_BSTR;
    else if constexpr (std::is_same_v<T, VARIANT>)
        return VT_VARIANT;
    else if constexpr (std::is_pointer_v<T> && is_interface_v<std::remove_pointer_t<T>>)
        return std::is_base_of_v<IDispatch, std::remove_pointer_t<T>> ? VT_DISPATCH : VT_UNKNOWN;
    else
        static_assert(always_false_v<T>, "this parameter type cannot cross the automation boundary");
}

// The declared type of a C++ parameter: a pointer to a value type is by reference.
template <class T> constexpr VARTYPE param_vt()
{
    if constexpr (std::is_pointer_v<
                      T> && !std::is_same_v<T, BSTR> && !is_interface_v<std::remove_pointer_t<T>>)
        return VT_BYREF | value_vt<std::remove_pointer_t<T>>();
    else
        return value_vt<T>();
}

template <class F> struct MemberTraits;

template <class C, class... A> struct MemberTraits<HRESULT (C::*)(A...)> {
    using Class = C;
    using Args = std::tuple<A...>;
    static constexpr std::size_t arity = sizeof...(A);
};

template <class C, class... A>
struct MemberTraits<HRESULT (C::*)(A...) noexcept> : MemberTraits<HRESULT (C::*)(A...)> { };

template <class F> struct VariadicTraits;

template <class C> struct VariadicTraits<HRESULT (C::*)(DISPPARAMS*, VARIANT*)> {
    using Class = C;
};

// An out-pointer to a specific interface (IXColumn** and the like): the
// member fills a pointer of its own type, stored into the result slot after
// the call (the holder lives until the end of the call expression).
template <class I> class InterfaceOut {
public:
    using Base = std::conditional_t<std::is_base_of_v<IDispatch, I>, IDispatch, IUnknown>;

    explicit InterfaceOut(void* target)
        : m_target(static_cast<Base**>(target))
    { }
    ~InterfaceOut() { *m_target = m_value; }
    InterfaceOut(const InterfaceOut&) = delete;
    InterfaceOut& operator=(const InterfaceOut&) = delete;

    operator I**() { return &m_value; }

private:
    Base** m_target;
    I* m_value = nullptr;
};

template <class T> struct SlotArg {
    static T get(VARIANT& slot)
    {
        if constexpr (std::is_same_v<T, VARIANT>) {
            return slot;
        } else if constexpr (std::is_pointer_v<T> && is_interface_v<std::remove_pointer_t<T>>) {
            using I = std::remove_pointer_t<T>;
            static_assert(std::is_same_v<I, IDispatch> || std::is_same_v<I, IUnknown>,
                "an interface argument arrives as IDispatch* or IUnknown*; query it in the member");
            if constexpr (std::is_same_v<I, IDispatch>)
                return slot.pdispVal;
            else
                return slot.punkVal;
        } else if constexpr (std::is_pointer_v<T> && !std::is_same_v<T, BSTR>) {
            return static_cast<T>(slot.byref);
        } else {
            T value;
            std::memcpy(&value, &slot.llVal, sizeof(T));
            return value;
        }
    }
};

template <class I>
requires is_interface_v<I> &&(!std::is_same_v<I, IDispatch>)&&(
    !std::is_same_v<I, IUnknown>)struct SlotArg<I**> {
    static InterfaceOut<I> get(VARIANT& slot) { return InterfaceOut<I>(slot.byref); }
};

// The object behind the IDispatch a table is called on: a plain downcast for
// the interface itself and for classes with one IDispatch base, a checked one
// otherwise.
template <class C> C* self_cast(IDispatch* self)
{
    if constexpr (requires(IDispatch * p) { static_cast<C*>(p); })
        return static_cast<C*>(self);
    else
        return dynamic_cast<C*>(self);
}

template <auto Fn> HRESULT call(IDispatch* self, VARIANT* slots)
{
    using Traits = MemberTraits<decltype(Fn)>;
    auto* object = self_cast<typename Traits::Class>(self);
    return [&]<std::size_t... I>(std::index_sequence<I...>)->HRESULT
    {
        return (object->*Fn)(SlotArg<std::tuple_element_t<I, typename Traits::Args>>::get(slots[I])...);
    }
    (std::make_index_sequence<Traits::arity> {});
}

template <auto Fn> HRESULT call_variadic(IDispatch* self, DISPPARAMS* params, VARIANT* result)
{
    using Traits = VariadicTraits<decltype(Fn)>;
    return (self_cast<typename Traits::Class>(self)->*Fn)(params, result);
}

// The function-table slot a pointer to a virtual member stands for (Itanium
// C++ ABI: the pointer holds 1 + the slot's byte offset). -1 when the member is
// not virtual or the ABI is another.
template <class F> int vtable_slot(F member)
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static_assert(sizeof(F) == 2 * sizeof(std::uintptr_t));
    std::uintptr_t words[2];
    std::memcpy(words, &member, sizeof(words));
    if ((words[0] & 1) == 0 || words[1] != 0)
        return -1;
    return static_cast<int>((words[0] - 1) / sizeof(void*));
#else
    (void)member;
    return -1;
#endif
}

template <class Args, std::size_t... I> std::vector<VARTYPE> param_types(std::index_sequence<I...>)
{
    return { param_vt<std::tuple_element_t<I, Args>>()... };
}

} // namespace tavlo::com::binding
