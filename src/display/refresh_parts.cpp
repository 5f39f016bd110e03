// Parts of the refresh not built yet: each draws nothing until it is.
#include "display/refresh_parts.h"

