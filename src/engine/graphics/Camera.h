#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace soulstride {

/// The view onto the world, centred on its object. The youngest active camera is the one that draws.
class Camera final : public Component {
public:
    static Camera* Main();

    /// World units across the view; its height follows from the window's shape.
    float viewWidth = 28;

    /// Width divided by height.
    static float Aspect();
    Rect View() const;
    /// From the world to the window's pixels, y down. Includes the shake.
    Transform WorldToScreen() const;
    /// Where a touch (pixels, y up) lies in the world.
    Vec2 TouchToWorld(Vec2 touch) const;
    /// Knocks the view, in world units; it swings back within a third of a second.
    void Impulse(Vec2 velocity);

private:
    void LateTick() override;

    Vec2 _impulse{};
    float _impulseAge = 0;
};

/// Several objects, followed as their weighted mean.
struct TargetGroup {
    struct Target {
        Handle<Object> object;
        float weight = 1;
    };

    std::vector<Target> targets;

    Vec2 Center() const;
};

/// One way of following a target group. Its settings may be changed every frame.
class FramingCamera final {
public:
    TargetGroup group;
    float viewWidth = 28;
    /// Added to the group's centre, in world units.
    Vec2 trackedOffset{};
    /// Where in the view the tracked point is held: (0, 0) is the bottom left, (1, 1) the top right.
    Vec2 screenPosition{0.5f, 0.5f};
    /// The share of the view's height within which the point may move without the camera following.
    float deadZoneHeight = 0;
    /// Aims at where the group will be in this many seconds.
    float lookAheadTime = 0;
    bool lookAheadIgnoresY = true;
    /// It never aims lower than this, however far the look-ahead overshoots.
    std::optional<float> floor;
    /// Seconds that it takes to make up most of a distance.
    float damping = 0.3f;

    void Follow(float seconds);
    /// The next `Follow` jumps to the target instead of easing there.
    void Cut() { _placed = false; }
    /// The view's centre.
    Vec2 Position() const { return _position; }

private:
    Vec2 _position{};
    Vec2 _lastCenter{};
    Vec2 _lookAhead{};
    bool _placed = false;
};

/// Drives the `Camera` on its object with one of several framing cameras, and eases over when another is triggered.
class CameraRig final : public Component {
public:
    /// Seconds from one state's view to the next.
    float blendTime = 0.45f;

    /// The state of that name, made on first use. The first one made is the live one.
    FramingCamera& State(const std::string& name);
    void SetTrigger(const std::string& name);
    /// Jumps to the live state's view, as behind a fade.
    void Cut();

    Event<> onCameraUpdated;

private:
    void LateTick() override;

    std::map<std::string, FramingCamera> _states;
    std::string _live;
    Vec2 _fromPosition{};
    float _fromWidth = 0;
    float _blend = 1;
};

}  // namespace soulstride
