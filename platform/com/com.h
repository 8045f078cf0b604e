#pragma once
// Everything a host or server needs of the automation runtime.

#include "platform/com/api.h"
#include "platform/com/interfaces.h"
#include "platform/com/types.h"
