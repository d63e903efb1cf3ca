/*
 * Keeps the tree of objects and carries activity, ownership and destruction through it. A change
 * of switch, parent or doom ends in `RefreshActivity`, which marks the flags down the tree and
 * then has the stage synchronize the components of the objects that flipped. `Destroy` dooms the
 * tree, disables it, dismisses its components and hands its memory to the stage. `SetParent` and
 * `Destroy` go through `Detach`, so they need an object that has a parent.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace soulstride {

Component& Object::Attach(std::unique_ptr<Component> component, TypeKey type) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._type = type;
    // Comes last, since `OnCreated` may run in here and needs the object and the type.
    TheStage().Admit(added);
    return added;
}

Object& Object::AddChild(std::string name, bool active) {
    auto child = std::make_unique<Object>(std::move(name));
    Object& added = *child;
    added._activeSelf = active;
    added._active = active && _active;
    // A child added to a dying tree is doomed from the start, so its own `Destroy` returns at
    // once.
    added._doomed = _doomed;
    Adopt(std::move(child));
    return added;
}

Object& Object::Spawn(std::string name, const Template& build, bool active) {
    Object& child = AddChild(std::move(name), active);
    TheStage().Construct([&] { build(child); });
    return child;
}

Object* Object::Child(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Object::_name);
    return found == _children.end() ? nullptr : *found;
}

Object* Object::Descendant(std::string_view name) const {
    for (Object* child : _children) {
        if (Object* found = child->_name == name ? child : child->Descendant(name)) {
            return found;
        }
    }
    return nullptr;
}

void Object::SetParent(Object& parent) {
    if (_doomed) {
        return;
    }
    parent.Adopt(Detach());
    // The arrival isn't doomed itself yet, so `Destroy` runs in full and detaches it again.
    if (parent._doomed) {
        Destroy();
    } else {
        RefreshActivity();
    }
}

void Object::SetActive(bool active) {
    if (_activeSelf != active) {
        _activeSelf = active;
        RefreshActivity();
    }
}

void Object::Destroy() {
    if (_doomed) {
        return;
    }
    std::vector<Object*> tree;
    CollectTree(tree);
    for (Object* object : tree) {
        object->_doomed = true;
    }
    RefreshActivity();
    tree.clear();
    CollectTree(tree);  // Being disabled may have moved children out, or in.
    for (Object* object : tree) {
        // By index, with the size read anew, since a component attached during a dismissal may
        // reallocate the vector.
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            TheStage().Dismiss(*object->_components[i]);
        }
        // Handles to the object read as empty from here on, but still worked while its components
        // were dismissed.
        object->Expire();
    }
    TheStage().Bury(Detach());
}

void Object::DestroyChildren() {
    // Iterates over a copy, because each `Destroy` erases the child from `_children`.
    for (Object* child : std::vector(_children)) {
        child->Destroy();
    }
}

Transform Object::WorldTransform() const {
    const Transform local = Transform::From(position, rotation, scale);
    return _parent ? _parent->WorldTransform() * local : local;
}

Vec2 Object::WorldPosition() const {
    Vec2 world = position;
    for (const Object* above = _parent; above; above = above->_parent) {
        world = Transform::From(above->position, above->rotation, above->scale)(world);
    }
    return world;
}

void Object::SetWorldPosition(Vec2 world) {
    position = _parent ? _parent->WorldTransform().Inverse()(world) : world;
}

void Object::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : _components) {
        visit(*component);
    }
    for (const Object* child : _children) {
        child->ForEachComponent(visit);
    }
}

void Object::CollectTree(std::vector<Object*>& objects) {
    objects.push_back(this);
    for (Object* child : _children) {
        child->CollectTree(objects);
    }
}

// All flags are settled before the first callback runs, since a callback may toggle or move any part of the tree.
void Object::RefreshActivity() {
    std::vector<Component*> changed;
    MarkActivity(changed);
    for (Component* component : changed) {
        TheStage().Synchronize(*component);
    }
}

void Object::MarkActivity(std::vector<Component*>& changed) {
    const bool active = _activeSelf && !_doomed && (!_parent || _parent->_active);
    // An unchanged object ends the descent: what lies below depends only on this flag and its own.
    // Switching off a parent thus skips a child that was already off.
    if (active == _active) {
        return;
    }
    // Must be set before the descent, as the children read it through `_parent`.
    _active = active;
    for (const auto& component : _components) {
        if (!active) {
            component->StopAllRoutines();
        }
        changed.push_back(component.get());
    }
    for (Object* child : _children) {
        child->MarkActivity(changed);
    }
}

// Appends to both lists, so that an index means the same child in `_children` and `_owned`.
void Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    _children.push_back(child.get());
    _owned.push_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    Object& parent = *std::exchange(_parent, nullptr);
    const auto index = std::ranges::find(parent._children, this) - parent._children.begin();
    // Takes ownership out first; erasing the slot then destroys only an empty pointer.
    std::unique_ptr<Object> self = std::move(parent._owned[index]);
    parent._owned.erase(parent._owned.begin() + index);
    parent._children.erase(parent._children.begin() + index);
    return self;
}

}  // namespace soulstride
