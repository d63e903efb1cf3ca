#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/scene/Object.h"

namespace soulstride {

namespace {

constexpr float LONGEST_STEP = 1.0f / 60;
/// A collider further than this from every `Body` in x, in world units, can't touch one and needs no Box2D body.
constexpr float REACH = 3;
/// How far a body may have sunk into a platform and still count as on top of it.
constexpr float PLATFORM_GRACE = 0.3f;
/// Speeds that differ by less are the same; the rest is the solver's noise.
constexpr float SPEED_NOISE = 1e-3f;
/// The corners cut off a body's feet, so that it doesn't catch on the joints between two floors.
constexpr float FOOT_BEVEL = 0.04f;

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

b2PolygonShape MakeShape(Vec2 size, bool bevelled) {
    b2PolygonShape shape;
    const float x = size.x / 2, y = size.y / 2, cut = FOOT_BEVEL;
    const b2Vec2 corners[] = {{-x, y}, {-x, cut - y}, {cut - x, -y}, {x - cut, -y}, {x, cut - y}, {x, y}};
    bevelled ? shape.Set(corners, std::size(corners)) : shape.SetAsBox(x, y);
    return shape;
}

}  // namespace

class Physics::Listener final : public b2ContactListener {
public:
    explicit Listener(std::vector<Contact>& contacts) : _contacts(contacts) {}

    void BeginContact(b2Contact* contact) override { Queue(*contact, true); }
    void EndContact(b2Contact* contact) override { Queue(*contact, false); }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        Collider* floor = &ColliderOf(contact->GetFixtureA());
        Collider* walker = &ColliderOf(contact->GetFixtureB());
        if (floor->_carrier) {
            std::swap(floor, walker);
        }
        if (floor->_kind == Collider::Kind::PLATFORM) {
            const bool isAbove = walker->Bounds().min.y > floor->Bounds().Max().y - PLATFORM_GRACE;
            contact->SetEnabled(isAbove && walker->_carrier->velocity.y <= 0);
        }
    }

private:
    void Queue(b2Contact& contact, bool began) {
        _contacts.push_back({&ColliderOf(contact.GetFixtureA()), &ColliderOf(contact.GetFixtureB()), began});
    }

    std::vector<Contact>& _contacts;
};

Collider::Collider(std::string layer, Kind kind, Vec2 size, Vec2 offset)
    : _layer(std::move(layer)), _layerBit(ThePhysics().Layers({_layer})), _kind(kind), _size(size), _offset(offset) {}

Rect Collider::Bounds() const {
    return {GetObject().WorldPosition() + _offset - _size * 0.5f, _size};
}

void Collider::OnEnabled() {
    _carrier = GetObject().Get<Body>();
    (_carrier ? ThePhysics()._falling : ThePhysics()._colliders).push_back(this);
}

void Collider::OnDisabled() {
    std::erase(_carrier ? ThePhysics()._falling : ThePhysics()._colliders, this);
    ThePhysics().Park(*this);
}

void Collider::OnDestroyed() {
    ThePhysics().DeliverPartings(*this);
}

Physics::Physics() : _listener(std::make_unique<Listener>(_contacts)), _world(std::make_unique<b2World>(b2Vec2{0, 0})) {
    _world->SetContactListener(_listener.get());
    _world->SetAllowSleeping(false);
}

Physics::~Physics() = default;

LayerMask Physics::Layers(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names) {
        auto found = std::ranges::find(_layerNames, name);
        if (found == _layerNames.end()) {
            found = _layerNames.emplace(found, name);
        }
        mask |= LayerMask{1} << (found - _layerNames.begin());
    }
    return mask;
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) const {
    const b2RayCastInput ray{ToBox2D(origin), ToBox2D(origin + direction * length), 1};
    std::optional<RayHit> nearest;
    for (const auto* list : {&_colliders, &_falling}) {
        for (Collider* collider : *list) {
            if (!(collider->_layerBit & layers)) {
                continue;
            }
            const Rect box = collider->Bounds();
            b2RayCastOutput hit;
            if (b2AABB{ToBox2D(box.min), ToBox2D(box.Max())}.RayCast(&hit, ray) &&
                (!nearest || hit.fraction * length < nearest->distance)) {
                nearest = {collider, hit.fraction * length};
            }
        }
    }
    return nearest;
}

bool Physics::Overlaps(const Rect& area, LayerMask layers) const {
    const auto touches = [&](const Collider* c) { return (c->_layerBit & layers) && c->Bounds().Overlaps(area); };
    return std::ranges::any_of(_colliders, touches) || std::ranges::any_of(_falling, touches);
}

void Physics::Step(float seconds) {
    if (seconds > 0 && !_falling.empty()) {
        PlaceAll();
        const int steps = std::max(1, static_cast<int>(std::ceil(seconds / LONGEST_STEP - 0.01f)));
        for (int i = 0; i < steps; ++i) {
            Substep(seconds / static_cast<float>(steps));
        }
    }
    DeliverContacts();
}

void Physics::PlaceAll() {
    float left = std::numeric_limits<float>::max(), right = -left;
    for (Collider* collider : _falling) {
        const Rect bounds = collider->Bounds();
        left = std::min(left, bounds.min.x - REACH);
        right = std::max(right, bounds.Max().x + REACH);
        Place(*collider, bounds);
    }
    for (Collider* collider : _colliders) {
        const Rect bounds = collider->Bounds();
        bounds.Max().x > left&& bounds.min.x < right ? Place(*collider, bounds) : Park(*collider);
    }
}

void Physics::Place(Collider& collider, const Rect& bounds) {
    const b2Vec2 center = ToBox2D(bounds.Center());
    if (collider._body) {
        if (collider._body->GetPosition() != center) {
            collider._body->SetTransform(center, 0);
        }
        return;
    }
    b2BodyDef body;
    body.type = collider._carrier ? b2_dynamicBody : b2_kinematicBody;
    body.position = center;
    body.fixedRotation = true;
    body.bullet = collider._carrier != nullptr;
    const b2PolygonShape shape = MakeShape(bounds.size, collider._carrier != nullptr);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.friction = 0;
    fixture.isSensor = collider._kind == Collider::Kind::TRIGGER;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    collider._body = _world->CreateBody(&body);
    collider._body->CreateFixture(&fixture);
}

void Physics::Park(Collider& collider) {
    if (collider._body) {
        _world->DestroyBody(std::exchange(collider._body, nullptr));
    }
}

// Half of gravity's pull comes before the step and half after it. That gives the exact parabola at any frame rate.
void Physics::Substep(float seconds) {
    for (Collider* collider : _falling) {
        Body& body = *collider->_carrier;
        body.velocity.y -= body.gravity * seconds / 2;
        collider->_body->SetLinearVelocity({0, body.velocity.y});
    }
    _world->Step(seconds, 6, 3);
    for (Collider* collider : _falling) {
        Body& body = *collider->_carrier;
        const float speed = collider->_body->GetLinearVelocity().y;
        const bool fellFreely = std::abs(speed - body.velocity.y) < SPEED_NOISE;
        body.velocity = {0, fellFreely                      ? speed - body.gravity * seconds / 2
                            : std::abs(speed) < SPEED_NOISE ? 0
                                                            : speed};
        Object& object = collider->GetObject();
        object.SetWorldPosition({object.WorldPosition().x, collider->_body->GetPosition().y - collider->_offset.y});
        Place(*collider, collider->Bounds());
    }
}

void Physics::DeliverContacts() {
    // Handlers switch colliders off, which queues more.
    while (!_contacts.empty()) {
        const Contact contact = _contacts.front();
        _contacts.erase(_contacts.begin());
        if (contact.first && contact.second) {
            Tell(*contact.first, *contact.second, contact.began);
        }
        if (contact.first && contact.second) {
            Tell(*contact.second, *contact.first, contact.began);
        }
    }
}

// The queue can't keep the contacts of a collider that is about to be gone, so the other side hears of them now.
void Physics::DeliverPartings(Collider& leaving) {
    for (const Contact& contact : std::vector(_contacts)) {
        if (contact.first && contact.second && (contact.first == &leaving || contact.second == &leaving)) {
            Tell(contact.first == &leaving ? *contact.second : *contact.first, leaving, contact.began);
        }
    }
}

void Physics::Tell(Collider& receiver, Collider& other, bool began) {
    const Object& object = receiver.GetObject();
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        if (Component& component = *object._components[i]; component.IsRunning()) {
            began ? component.OnContactBegin(other) : component.OnContactEnd(other);
        }
    }
}

}  // namespace soulstride
