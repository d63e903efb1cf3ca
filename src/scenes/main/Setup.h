#pragma once

// The steps that construct the main scene. Each adds one area's objects; none may use what a later one adds.

namespace soulstride {

class Object;

void SetUpCore(Object& scene);
void SetUpShell(Object& scene);
void SetUpEconomy(Object& scene);
void SetUpRun(Object& scene);
void SetUpCombat(Object& scene);
void SetUpItems(Object& scene);
void SetUpWorkshop(Object& scene);
void SetUpTree(Object& scene);
void SetUpClasses(Object& scene);
void SetUpQuests(Object& scene);

}  // namespace soulstride
