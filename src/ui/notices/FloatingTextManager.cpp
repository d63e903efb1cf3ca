/*
 * Sets up one `FloatingTexts` child of the host for each kind of text and hands every value on to
 * it between a fixed prefix and suffix. The host has to outlive the spawners, since they keep
 * references into its children. The manager's constructor is the one place where the look of each
 * kind is chosen.
 */
#include "ui/notices/FloatingTextManager.h"

#include "engine/scene/Object.h"
#include "ui/kit/Theme.h"

namespace soulstride {

namespace {

constexpr TextStyle Rimmed(float size, Color color) {
    return Theme::ON_BUTTON.Sized(size).Colored(color);
}

FloatingTexts::Style OverInterface(Color color, Sprite icon) {
    return {.text = Rimmed(40, color), .icon = icon, .lifetime = 1.4f, .scatter = 0, .overlay = true};
}

}  // namespace

FloatingTextSpawner::FloatingTextSpawner(Object& host, const FloatingTexts::Style& style, std::string prefix,
                                         std::string suffix)
    : _texts(host.AddChild("FloatingTexts").Add<FloatingTexts>(style)),
      _prefix(std::move(prefix)),
      _suffix(std::move(suffix)) {}

void FloatingTextSpawner::Spawn(const std::string& value, Vec2 position, Vec2 direction, float intensity, Sprite icon) {
    // With the prefix `+` and the suffix ` Exp`, the value 12 reads `+12 Exp`.
    _texts.Spawn(_prefix + value + _suffix, position, direction, intensity, icon);
}

FloatingTextManager::FloatingTextManager(Object& host)
    : _damage(host, {.text = Rimmed(42, Theme::GOLD)}),
      _blockedDamage(host, {.text = Rimmed(34, Theme::BLUE), .icon = "icons/stats/block"}),
      _experience(host, {.text = Rimmed(28, Theme::GREEN), .lifetime = 1.2f}, "+", " Exp"),
      _lootItem(host, {.text = Rimmed(28, Theme::CREAM), .lifetime = 1.2f}, "+"),
      _offlineCoins(host, OverInterface(Theme::GOLD, "icons/currency/coin"), "+"),
      _offlineSouls(host, OverInterface(Theme::BLUE, "icons/currency/soul"), "+") {}

}  // namespace soulstride
