#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace soulstride {

/// A node of a scene's tree. It owns its components and its children.
class Object final : public Tracked {
public:
    /// Fills a fresh object with components and children.
    using Template = std::function<void(Object&)>;

    explicit Object(std::string name) : _name(std::move(name)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Relative to the parent: world units with y up, or, on a widget, canvas pixels (y down) added to its layout.
    Vec2 position{};
    /// Degrees, from x toward y: anticlockwise in the world, clockwise on a canvas.
    float rotation = 0;
    Vec2 scale{1, 1};

    // These three change only the drawing, of this object and all under it.
    float alpha = 1;
    /// 0 to 1: how far it is lit up white.
    float flash = 0;
    Vec2 jolt{};

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Outside a scene's or a template's construction, the component is created and enabled inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), &TYPE_TAG<T>));
    }

    Object& AddChild(std::string name, bool active = true);
    /// Makes a child from a template. Its components are created and enabled once the template has built all of them.
    Object& Spawn(std::string name, const Template& build, bool active = true);

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// These include the object itself, and inactive objects.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        ForEachComponent([&all](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) {
                all.push_back(found);
            }
        });
        return all;
    }

    template <class T>
    T* GetInChildren() const {
        const auto all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    Object* Parent() const { return _parent; }
    /// The living children. Copy the list before destroying or moving any of them in a loop.
    const std::vector<Object*>& Children() const { return _children; }
    Object* Child(std::string_view name) const;
    /// The first object of that name anywhere below, depth first.
    Object* Descendant(std::string_view name) const;
    /// Makes it the last child of `parent`. The local position is kept.
    void SetParent(Object& parent);

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself and under active parents.
    bool IsActive() const { return _active; }

    /// It counts as gone at once, with all under it; its memory goes at the end of the frame. Twice is harmless.
    void Destroy();
    void DestroyChildren();

    Transform WorldTransform() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);

private:
    friend class Physics;
    friend class Stage;

    Component& Attach(std::unique_ptr<Component> component, TypeKey type);
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    void CollectTree(std::vector<Object*>& objects);
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& changed);
    void Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();

    std::string _name;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _owned;
    std::vector<Object*> _children;
    bool _activeSelf = true;
    bool _active = true;
    bool _doomed = false;
};

}  // namespace soulstride
