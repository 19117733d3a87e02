#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <initializer_list>
#include <memory>
#include <thread>

#include "core/keyframes/VylFrameAnim.h"

namespace keyframes {

// An animation of float keys with one value each (the key's index), with
// the given durations in seconds.
inline VylFrameAnim* floatKeys(std::initializer_list<float> durations, uint8_t mode = VylInterpolation::Step)
{
    VylFrameAnim* animation = new VylFrameAnim();
    animation->setKeyCount(static_cast<uint32_t>(durations.size()));
    uint32_t index = 0;
    for (float duration : durations) {
        float value = static_cast<float>(index);
        VylFrameAnimKey* key = new VylFrameAnimKeyFloat(&value, 1, duration);
        key->setInterpolation(mode);
        animation->setKeyAt(index++, key);
    }
    return animation;
}

// Runs `work` on its own thread: false when it has not finished within the
// limit (the thread is then left behind, so a hang fails the test instead
// of stopping the run).
inline bool finishesWithin(std::chrono::seconds limit, std::function<void()> work)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([done, work = std::move(work)] {
        work();
        done->set_value();
    }).detach();
    return finished.wait_for(limit) == std::future_status::ready;
}

}  // namespace keyframes
