/*
 * Poses cut-out figures and draws them. Whenever a figure is drawn in view, it builds a `Pose`
 * from its sheet and animator: each part's joint is sampled, blended with the previous state and
 * carried down from the root through the part's parents. The pose keeps the visible parts in the
 * sheet's order, which is also the order of drawing. It points into the sheet, so the sheet must
 * outlive it.
 */
#include "engine/graphics/Figure.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/graphics/Painter.h"
#include "engine/scene/Object.h"

namespace soulstride {

namespace {

/// Art units.
constexpr float OUTLINE_WIDTH = 4;
constexpr int OUTLINE_COPIES = 8;

struct Joint {
    Vec2 offset{};
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
};

struct Placement {
    Transform transform;
    float alpha;
};

bool IsShadow(const SpriteInfo& part) {
    return part.id == "shadow";
}

Joint Sample(Animator::Playhead playhead, const std::string& part, float restAlpha) {
    const auto& tracks = playhead.state->tracks;
    const auto found = tracks.find(part);
    if (found == tracks.end()) {
        return {.alpha = restAlpha};
    }
    // Binds by position, so the names must keep the order of the fields in `AnimationSet::Track`.
    // Curves without keys rest at 0 for offset and rotation, at 1 for scale and at `restAlpha` for
    // alpha.
    const auto& [x, y, rotation, scaleX, scaleY, alpha] = found->second;
    const float time = playhead.time;
    return {{x.Evaluate(time), y.Evaluate(time)},
            rotation.Evaluate(time),
            {scaleX.Evaluate(time, 1), scaleY.Evaluate(time, 1)},
            alpha.Evaluate(time, restAlpha)};
}

Joint Sample(const Animator* animator, const std::string& part, float restAlpha) {
    if (!animator || !animator->Current().state) {
        return {.alpha = restAlpha};
    }
    const Joint now = Sample(animator->Current(), part, restAlpha);
    const float blend = animator->Blend();
    if (blend >= 1) {
        return now;
    }
    // Relies on there being a previous state whenever `Blend()` is below 1.
    const Joint before = Sample(animator->Previous(), part, restAlpha);
    return {Lerp(before.offset, now.offset, blend), Lerp(before.rotation, now.rotation, blend),
            Lerp(before.scale, now.scale, blend), Lerp(before.alpha, now.alpha, blend)};
}

// Alpha multiplies down the chain: a joint at 0.5 on a parent at 0.5 shows at 0.25, and a parent
// at 0 hides everything it carries.
Placement Carried(const Placement& parent, Vec2 restOffset, const Joint& joint) {
    return {parent.transform * Transform::From(restOffset + joint.offset, joint.rotation, joint.scale),
            parent.alpha * joint.alpha};
}

Placement Place(const Sheet& sheet, const SpriteInfo& part, const Animator* animator, const Placement& root) {
    // A hidden part rests at alpha 0, but a track with alpha keys can still show it.
    const Joint joint = Sample(animator, part.id, part.hidden ? 0 : 1);
    const auto parent = std::ranges::find(sheet.sprites, part.parent, &SpriteInfo::id);
    if (parent == sheet.sprites.end()) {
        return Carried(root, part.position - sheet.origin, joint);
    }
    // Positions are all given on the sheet, so the parent's is taken away: a part at (30, 50) on a
    // parent at (20, 10) rests at (10, 40). The recursion ends at a part whose parent isn't on the
    // sheet, so parents must not form a circle.
    return Carried(Place(sheet, *parent, animator, root), part.position - parent->position, joint);
}

}  // namespace

Pose::Pose(const Sheet& sheet, const Animator* animator) {
    const Placement root = Carried({{}, 1}, {}, Sample(animator, "root", 1));
    for (const SpriteInfo& part : sheet.sprites) {
        if (const Placement placed = Place(sheet, part, animator, root); placed.alpha > 0) {
            _parts.push_back({&part, placed.transform, placed.alpha});
        }
    }
}

void Pose::Draw(Painter& painter, const Transform& toScreen, Color tint, float flash) const {
    for (const Part& part : _parts) {
        painter.Draw(*part.sprite, toScreen * part.transform, tint.Faded(part.alpha));
        // Part by part, or the shapes of hidden ones would shine through.
        if (!IsShadow(*part.sprite)) {
            // Without a flash this colour has an alpha of 0, and the painter returns before adding
            // anything.
            painter.Draw(*part.sprite, toScreen * part.transform, WHITE.Faded(tint.a * part.alpha * flash),
                         Ink::SILHOUETTE);
        }
    }
}

void Pose::DrawSilhouette(Painter& painter, const Transform& toScreen, Color color) const {
    for (const Part& part : _parts) {
        if (!IsShadow(*part.sprite)) {
            painter.Draw(*part.sprite, toScreen * part.transform, color.Faded(part.alpha), Ink::SILHOUETTE);
        }
    }
}

Rect Pose::Bounds() const {
    Vec2 min{}, max{};
    for (const Part& part : _parts) {
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            const Vec2 point = part.transform(corner * part.sprite->size - part.sprite->pivot);
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return {min, max - min};
}

Figure::Figure(const std::string& name, SortingLayer sortingLayer, int sortingOrder)
    : Drawable(sortingLayer, sortingOrder), _sheet(Art().FindSheet("figures/" + name)) {}

void Figure::OnCreated() {
    _animator = GetObject().Get<Animator>();
}

void Figure::Draw(Painter& painter, const Appearance& appearance) {
    // Most figures wait in segments far off the screen; none reaches further from its origin than this.
    const Vec2 reach{painter.Visible().size.x / 2};
    if (!painter.Visible().Overlaps({appearance.toScreen.origin - reach, reach * 2.0f})) {
        return;
    }
    const Pose pose = CurrentPose();
    const Transform toScreen = appearance.ArtToScreen();
    for (int i = 0; i < OUTLINE_COPIES && outline.a > 0; ++i) {
        // The copies lie 45 degrees apart on a circle of 4 art units. They are drawn before the
        // figure, which then covers their middle and leaves the rim.
        const Vec2 shift = Transform::From({}, 360.0f * i / OUTLINE_COPIES).x * OUTLINE_WIDTH;
        pose.DrawSilhouette(painter, toScreen * Transform::From(shift), outline.Faded(appearance.alpha));
    }
    pose.Draw(painter, toScreen, color.Faded(appearance.alpha), appearance.flash);
}

void PoseRenderer::Draw(Painter& painter, const Appearance& appearance) {
    pose.DrawSilhouette(painter, appearance.ArtToScreen(), color.Faded(appearance.alpha));
}

Animator& AddFigure(Object& object, const std::string& name, SortingLayer layer, int order) {
    // The animator goes on first, so that `Figure::OnCreated` can find it.
    Animator& animator = object.Add<Animator>(name);
    object.Add<Figure>(name, layer, order);
    return animator;
}

}  // namespace soulstride
