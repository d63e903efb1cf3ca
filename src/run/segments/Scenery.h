#pragma once

namespace soulstride {

class Object;
class ObjectPool;
struct World;

/// Adds a world's sky, its scrolling layers and its ambient particles under `background`.
void AddScenery(Object& background, ObjectPool& pool, const World& world);

/// Adds the Forest with its ground at y = 0, scrolling by itself at the base speed. The caller brings the camera.
void AddTitleScenery(Object& scene);

}  // namespace soulstride
