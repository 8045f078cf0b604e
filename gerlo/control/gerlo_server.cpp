// The four entry points of the server library libgerlo.so.

#include "gerlo/control/gerlo_library.h"
#include "platform/com/server_entry_points.h"

TAVLO_SERVER_ENTRY_POINTS(tavlo::gerlo::gerlo_server_module)
