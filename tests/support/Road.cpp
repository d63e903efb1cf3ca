#include "support/Road.h"

#include <fmt/format.h>

#include <list>

#include "combat/fight/CombatController.h"
#include "combat/fight/StompAttack.h"
#include "engine/data/Assets.h"
#include "run/hero/Player.h"
#include "run/segments/LevelSegmentSpawner.h"
#include "run/segments/SegmentBuilder.h"
#include "run/segments/SegmentLayout.h"
#include "run/segments/WorldSegmentSO.h"

namespace soulstride {
namespace {

/// Keeps a test's layouts and tables for as long as the strip may use them.
struct RoadWorks final : Component {
    std::list<SegmentLayout> layouts;
    std::list<WorldSegmentSO> tables;
    Object* first = nullptr;

    static RoadWorks& Get() {
        auto* works = Find<RoadWorks>();
        return works ? *works : LevelSegmentSpawner::Instance()->GetObject().Add<RoadWorks>();
    }

    WorldSegmentSO* TableOf(const SegmentLayout& layout) {
        return &tables.emplace_back(
            WorldSegmentSO::Of({"Test", [&layout](Object& root) { BuildSegment(root, layout); }}));
    }

    void Lay(const SegmentLayout& layout) {
        const SegmentLayout& runUp = layouts.emplace_back(SegmentLayout{.world = layout.world, .ground = {{30, 0}}});
        auto* strip = LevelSegmentSpawner::Instance();
        strip->ReplaceLevelSegments(TableOf(layout), TableOf(runUp));
        first = strip->ActiveSegments()[1].spawnedObject;
        Player::Instance()->LiftOntoRoad();
    }
};

}  // namespace

void Road::Lay(const std::string& path) {
    RoadWorks::Get().Lay(Assets().Load<SegmentLayout>(path));
}

SegmentLayout& Road::LayCustom(const std::string& members) {
    SegmentLayout& layout = RoadWorks::Get().layouts.emplace_back();
    const auto json =
        fmt::format(R"({{"world": "forest", "ground": [{{"to": 60}}]{}{}}})", members.empty() ? "" : ",", members);
    if (const auto error = FromJson(json, layout, true)) {
        throw std::invalid_argument(*error);
    }
    RoadWorks::Get().Lay(layout);
    return layout;
}

float Road::Progress() {
    return -RoadWorks::Get().first->position.x;
}

Object& Road::First() {
    return *RoadWorks::Get().first;
}

bool Road::RunTo(Rig& rig, float x) {
    return rig.AdvanceUntil([x] { return Progress() >= x; }, 20);
}

Enemy* Road::RunIntoFight(Rig& rig) {
    const auto* combat = CombatController::Instance();
    return rig.AdvanceUntil([combat] { return combat->IsState(CombatState::FIGHT); }, 20) ? combat->CurrentEnemy()
                                                                                          : nullptr;
}

void Road::StompOn(Rig& rig, float x) {
    if (RunTo(rig, x - 4)) {
        rig.HoldAt(rig.OpenSpot(), 0.35f);
        StompAttack::Instance()->Stomp();
        rig.Advance(0.3f);
    }
}

}  // namespace soulstride
