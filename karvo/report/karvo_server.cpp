// The four entry points of the report library (libkarvo.so).

#include "karvo/report/karvo_library.h"
#include "platform/com/server_entry_points.h"

using tavlo::karvo::karvo_server_module;

TAVLO_SERVER_ENTRY_POINTS(karvo_server_module)
