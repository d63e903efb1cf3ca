#pragma once

// The world moves and the hero doesn't: colliders are kinematic bodies placed from their objects, and a `Body` is a
// frictionless dynamic one whose x is put back after every step. Contacts are only ever between a `Body`'s collider and
// another collider. They are queued, and delivered after the step to every component on both objects; switching a
// collider off ends its contacts. Shapes ignore their objects' rotation and scale.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "platform/Geometry.h"

class b2Body;
class b2World;

namespace soulstride {

class Body;

/// A set of named layers, from `Physics::Layers`.
using LayerMask = std::uint32_t;

/// A box around its object's position, on a named layer.
class Collider final : public Component {
public:
    enum class Kind {
        /// Only reports contacts.
        TRIGGER,
        SOLID,
        /// Solid from above only.
        PLATFORM,
    };

    /// `offset` leads from the object's position to the middle of the box; both it and `size` are in world units.
    Collider(std::string layer, Kind kind, Vec2 size, Vec2 offset = {});

    const std::string& Layer() const { return _layer; }
    Vec2 Size() const { return _size; }
    Rect Bounds() const;

private:
    friend class Physics;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    std::string _layer;
    LayerMask _layerBit = 0;
    Kind _kind;
    Vec2 _size;
    Vec2 _offset;
    Body* _carrier = nullptr;
    b2Body* _body = nullptr;
};

/// Makes the collider on its object fall and land. Move it by setting its object's position.
class Body final : public Component {
public:
    /// World units a second squared, downward.
    explicit Body(float gravityStrength) : gravity(gravityStrength) {}

    float gravity;
    /// World units a second; exactly 0 while it stands.
    Vec2 velocity{};
};

struct RayHit {
    Collider* collider;
    float distance;
};

class Physics final {
public:
    Physics();
    ~Physics();

    LayerMask Layers(std::initializer_list<std::string_view> names);
    /// The nearest active collider that the ray enters. `direction` has length 1.
    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) const;
    bool Overlaps(const Rect& area, LayerMask layers) const;

    /// Advances by game time, in steps of at most 1/60 s, and then delivers the contacts.
    void Step(float seconds);

private:
    friend class Collider;
    class Listener;

    struct Contact {
        Handle<Collider> first;
        Handle<Collider> second;
        bool began;
    };

    void Place(Collider& collider, const Rect& bounds);
    void Park(Collider& collider);
    void PlaceAll();
    void Substep(float seconds);
    void DeliverContacts();
    void DeliverPartings(Collider& leaving);
    static void Tell(Collider& receiver, Collider& other, bool began);

    std::vector<Contact> _contacts;
    std::unique_ptr<Listener> _listener;
    std::unique_ptr<b2World> _world;
    std::vector<std::string> _layerNames;
    std::vector<Collider*> _colliders;
    std::vector<Collider*> _falling;
};

Physics& ThePhysics();

}  // namespace soulstride
