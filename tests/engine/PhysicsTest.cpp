#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "support/Rig.h"

namespace soulstride {
namespace {

using Kind = Collider::Kind;

class Feeler final : public Component {
public:
    int zonesTouched = 0;

private:
    void OnContactBegin(Collider& other) override { zonesTouched += other.Layer() == "Zone"; }
    void OnContactEnd(Collider& other) override { zonesTouched -= other.Layer() == "Zone"; }
};

Object& AddBox(Rig& rig, const std::string& layer, Kind kind, Vec2 position, Vec2 size) {
    Object& box = rig.Root().AddChild(layer);
    box.position = position;
    box.Add<Collider>(layer, kind, size);
    return box;
}

Object& AddWalkerOnFloor(Rig& rig) {
    AddBox(rig, "Ground", Kind::SOLID, {0, -1}, {40, 2});
    Object& walker = rig.Root().Spawn("Walker", [](Object& object) {
        object.Add<Body>(50.0f);
        object.Add<Collider>("Walker", Kind::SOLID, Vec2{1, 2}, Vec2{0, 1});
        object.Add<Feeler>();
    });
    rig.Advance(0.5f);
    return walker;
}

TEST(Physics, AContactEndsHoweverItsShapeGoes) {
    const std::function<void(Object&)> ways[] = {[](Object& zone) { zone.SetActive(false); },
                                                 [](Object& zone) { zone.Destroy(); },
                                                 [](Object& zone) { zone.position.x = 50; }};
    Rig rig(Rig::Start::EMPTY);
    const Feeler& feeler = *AddWalkerOnFloor(rig).Get<Feeler>();
    for (const auto& remove : ways) {
        Object& zone = AddBox(rig, "Zone", Kind::TRIGGER, {0, 1}, {1, 1});
        rig.Step();
        EXPECT_EQ(feeler.zonesTouched, 1);
        remove(zone);
        rig.Step();
        EXPECT_EQ(feeler.zonesTouched, 0);
    }
}

TEST(Physics, AJumpPassesThroughAPlatformAndLandsOnItAtAnyFrameRate) {
    for (const int rate : {30, 60, 120}) {
        Rig rig({.start = Rig::Start::EMPTY, .framesPerSecond = rate});
        Object& walker = AddWalkerOnFloor(rig);
        AddBox(rig, "Ground", Kind::PLATFORM, {0, 2.75f}, {4, 0.5f});
        walker.Get<Body>()->velocity.y = 20;
        rig.Advance(0.4f);
        EXPECT_NEAR(walker.position.y, 4, 0.03) << rate;  // v² / 2g
        rig.Advance(1);
        EXPECT_NEAR(walker.position.y, 3, 0.03) << rate;
        EXPECT_EQ(walker.Get<Body>()->velocity, Vec2{}) << rate;
        const auto hit = ThePhysics().Raycast({0, 5}, {0, -1}, 9, ThePhysics().Layers({"Ground"}));
        ASSERT_TRUE(hit);
        EXPECT_FLOAT_EQ(hit->distance, 2);
    }
}

}  // namespace
}  // namespace soulstride
