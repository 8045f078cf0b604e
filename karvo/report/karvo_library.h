#pragma once
// The report library's type library ("XQuarnRPT") and server module: the
// report object "XQuarnRPT.Report" and the user dataset
// "XQuarnRPT.UserDataSet", both apartment-threaded.

#include "platform/com/server_module.h"
#include "platform/com/type_library.h"

namespace tavlo::karvo {

const com::TypeLibrary& karvo_type_library();
com::ServerModule& karvo_server_module();

} // namespace tavlo::karvo
