// One approach-path definition: an AppPath line and the approach-monitoring
// lines that follow it. The approach-path reader fills in its fields.
#pragma once

struct ApproachPath {};
