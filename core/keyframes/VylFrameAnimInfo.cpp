/*
 * Writes plain-text diagnostic dumps to a caller-given stream. One lists an animation's keys with
 * their duration and frame id; the other gives a controller's animation key count, loop limit and
 * current loop. Both end with the same closing rule.
 */
#include "core/keyframes/VylFrameAnim.h"
#include "core/keyframes/VylFrameAnimController.h"

namespace {

constexpr const char* kDumpEnd = "-------------------------------------------------------\n";

// A text and a line end, as puts writes it.
void putLine(const char* text, FILE* out)
{
    std::fputs(text, out);
    std::fputc('\n', out);
}

}  // namespace

void VylFrameAnim::printInfo(FILE* out) const
{
    putLine("\n------------------- FRAME ANIM INFO -------------------", out);
    std::fprintf(out, "Number of keys: %d\n", int(keyCount_));
    if (keyCount_ > 0) {
        putLine("key: time, frame", out);
    }
    for (uint32_t i = 0; i < keyCount_; ++i) {
        // Null slots in the key table are skipped. The printed numbers still follow the table
        // index, so gaps show rather than later keys shifting down.
        if (keys_[i]) {
            std::fprintf(out, "%d: %4.3f, %d\n", int(i), double(keys_[i]->duration()), int(keys_[i]->frameId()));
        }
    }
    putLine(kDumpEnd, out);
}

void VylFrameAnimController::printInfo(FILE* out) const
{
    putLine("\n------------------- FRAME ANIM CONTROLLER INFO -------------------", out);
    if (animation_) {
        std::fprintf(out, "frameAnim                : %d\n", int(animation_->keyCount()));
    } else {
        putLine("frameAnim                : NULL", out);
    }
    std::fprintf(out, "numLoops                 : %d\n", int(loopLimit_));
    std::fprintf(out, "currentLoop              : %d\n", int(currentLoop_));
    putLine(kDumpEnd, out);
}
