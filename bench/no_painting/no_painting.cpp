// Preloaded in place of the drawing layer's rasteriser (LD_PRELOAD): its two
// entry points do nothing, so that a frame's time is its own work alone,
// without painting and without the cache lines that painting evicts. How to
// preload it: docs/performance.md.
#include "platform/surface.h"
#include "platform/types.h"

namespace platform {

struct Target;

void PaintRecord(Target&, const DrawRecord&) {}
void CopyPixels(Target&, const Target&, const RECT&, POINT, bool, const RECT&) {}

}  // namespace platform
