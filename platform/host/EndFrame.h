#pragma once

namespace host {

// The GL library's end-of-frame entry: every presented frame ends with it,
// after its last drawing and before the platform presents the buffers.
void endFrame();

}  // namespace host
