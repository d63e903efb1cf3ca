#include "engine/graphics/WorldView.h"

#include <algorithm>

#include "engine/effects/Effect.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Object.h"

namespace soulstride {

namespace {

Appearance AppearanceOf(const Object& object, const Transform& worldToScreen) {
    const Appearance above =
        object.Parent() ? AppearanceOf(*object.Parent(), worldToScreen) : Appearance{worldToScreen};
    return {above.toScreen * Transform::From(object.position + object.jolt, object.rotation, object.scale),
            above.alpha * object.alpha, std::max(above.flash, object.flash)};
}

bool DrawsBefore(const Drawable* a, const Drawable* b) {
    return std::tuple(a->layer, a->order, a->Serial()) < std::tuple(b->layer, b->order, b->Serial());
}

}  // namespace

Transform Appearance::ArtToScreen() const {
    return toScreen * Transform::From({}, 0, Vec2{1, -1} / ART_UNITS_PER_WORLD_UNIT);
}

void Drawable::OnEnabled() {
    TheWorldView()._active.insert(this);
    TheWorldView()._sorted.clear();
}

void Drawable::OnDisabled() {
    TheWorldView()._active.erase(this);
    TheWorldView()._sorted.clear();
}

void WorldView::Draw(Painter& painter) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return;
    }
    if (_sorted.empty()) {
        _sorted.assign(_active.begin(), _active.end());
    }
    if (!std::ranges::is_sorted(_sorted, DrawsBefore)) {
        std::ranges::sort(_sorted, DrawsBefore);
    }
    const Transform worldToScreen = camera->WorldToScreen();
    const auto draw = [&](Drawable* drawable) {
        drawable->Draw(painter, AppearanceOf(drawable->GetObject(), worldToScreen));
    };
    const auto texts = std::ranges::lower_bound(_sorted, SortingLayer::TEXTS, {}, &Drawable::layer);
    std::for_each(_sorted.begin(), texts, draw);
    Effects().DrawWorldBursts(painter, worldToScreen);
    std::for_each(texts, _sorted.end(), draw);
}

}  // namespace soulstride
