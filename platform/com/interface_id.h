#pragma once

#include "platform/com/interfaces.h"

namespace tavlo::com {

// The IID of an ABI interface, for objects that list it as a base. Specialize
// for interfaces of your own:
//     template <> struct InterfaceId<IrwNativeObject> { static constexpr const IID& value =
//     IID_IrwNativeObject; };
template <class I> struct InterfaceId;

#define TAVLO_INTERFACE_ID(type)                                                                             \
    template <> struct InterfaceId<type> {                                                                   \
        static constexpr const IID& value = IID_##type;                                                      \
    }

TAVLO_INTERFACE_ID(IUnknown);
TAVLO_INTERFACE_ID(IDispatch);
TAVLO_INTERFACE_ID(ITypeInfo);
TAVLO_INTERFACE_ID(IClassFactory);
TAVLO_INTERFACE_ID(IErrorInfo);
TAVLO_INTERFACE_ID(ICreateErrorInfo);
TAVLO_INTERFACE_ID(ISupportErrorInfo);
TAVLO_INTERFACE_ID(IProvideClassInfo);
TAVLO_INTERFACE_ID(IConnectionPointContainer);
TAVLO_INTERFACE_ID(IConnectionPoint);
TAVLO_INTERFACE_ID(IEnumConnections);
TAVLO_INTERFACE_ID(IEnumConnectionPoints);
TAVLO_INTERFACE_ID(IObjectSafety);
TAVLO_INTERFACE_ID(IEnumVARIANT);

#undef TAVLO_INTERFACE_ID

} // namespace tavlo::com
