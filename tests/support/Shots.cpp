#include "support/Shots.h"

#include <algorithm>

#include "engine/text/Localization.h"

namespace soulstride {

namespace {
std::vector<const Shot*>& Registered() {
    static std::vector<const Shot*> shots;
    return shots;
}
}  // namespace

Shot::Shot(std::string shotName, std::function<void(Rig&)> arrangeShot, Rig::Start from, bool withTutorial)
    : name(std::move(shotName)), arrange(std::move(arrangeShot)), start(from), tutorial(withTutorial) {
    Registered().push_back(this);
}

std::vector<const Shot*> Shot::All() {
    std::ranges::sort(Registered(), {}, &Shot::name);
    return Registered();
}

std::unique_ptr<Rig> Shot::Stage(Rig::Options options, const std::string& locale) const {
    options.start = start;
    options.tutorial = tutorial;
    auto rig = std::make_unique<Rig>(options);
    Texts().SelectLocale(locale);
    arrange(*rig);
    rig->drawing = true;
    rig->Step(2);
    return rig;
}

}  // namespace soulstride
