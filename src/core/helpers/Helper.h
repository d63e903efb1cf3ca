#pragma once

#include <functional>
#include <string>

#include "engine/data/Assets.h"
#include "engine/data/TimeValues.h"
#include "engine/scene/Log.h"

namespace soulstride {

enum class RarityStars;

namespace Helper {

/// Runs `action` `count` times in game time: after `initialDelay` seconds, and then every `delay`. Nothing can cancel
/// it, so it must not capture what may be gone by then.
void RepeatAction(float initialDelay, float delay, int count, std::function<void()> action);

std::string GetLocalizedRarityName(RarityStars rarity);
/// "1 day 2 hours 5 seconds": the parts that are not 0, in the selected language.
std::string GetLocalizedDuration(TimeSpan duration);

/// Every data asset under a resource path. It is an error for there to be none.
template <class T>
std::vector<T*> GetResources(const std::string& path) {
    std::vector<T*> assets = Assets().LoadAll<T>(path);
    if (assets.empty()) {
        Log::Error("No assets found under path: " + path);
    }
    return assets;
}

}  // namespace Helper

}  // namespace soulstride
