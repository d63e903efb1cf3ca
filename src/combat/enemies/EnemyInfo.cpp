/*
 * Builds and updates the panel that follows an enemy in a fight. Create adds it as a child, and
 * Init fills the widgets that OnCreated made and subscribes to the enemy's health. After that,
 * Tick copies the charge and moves the panel each frame, while health changes arrive as events and
 * choose a hit effect.
 */
#include "combat/enemies/EnemyInfo.h"

#include <algorithm>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/health/HealthBar.h"
#include "combat/health/HealthSystem.h"
#include "core/helpers/Extensions.h"
#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "platform/Input.h"
#include "progression/hardmode/HardmodeController.h"
#include "ui/kit/Kit.h"

namespace soulstride {

namespace {

/// The share of the enemy's health from which a hit counts as heavy.
constexpr float HEAVY_HIT = 0.25f;
/// Canvas pixels kept free above the panel, without and with hard mode's bar.
constexpr float TOP_MARGIN = 8;
constexpr float HARDMODE_TOP_MARGIN = 106;

}  // namespace

EnemyInfo& EnemyInfo::Create(Enemy& enemy) {
    Object& object = enemy.GetObject().AddChild("EnemyInfo");
    auto& info = object.Add<EnemyInfo>();
    // Must follow Add, because Init writes to the labels and bars that OnCreated builds.
    info.Init(enemy);
    return info;
}

void EnemyInfo::OnCreated() {
    auto& canvas = GetObject().Add<Canvas>(Theme::Order::WORLD_PANELS, Canvas::Space::WORLD);
    _panel = &Kit::Panel(canvas, "EnemyPanel")
                  .Solid(false)
                  .Column(4)
                  .Padding({16, 10, 16, 12})
                  .Limit({300, 0}, {})
                  .Place(At::BOTTOM);
    // The spacer takes up the free width, which pushes the name to the left and the level to the
    // right.
    Widget& heading = Kit::Across(*_panel, 16);
    _enemyNameUI = &Kit::Label(heading, Theme::HEADING.Sized(26));
    Kit::Spacer(heading);
    _levelUI = &Kit::Label(heading, Theme::VALUE.Sized(22));
    _healthBar = &HealthBar::Create(*_panel, "EnemyHealth", 0);

    Widget& attack = Kit::Across(*_panel, 8);
    _damageUI = Kit::Amount(attack, "icons/stats/damage", Theme::LABEL.Sized(22), 26).amount;
    _chargeBar = Kit::Bar(attack, "EnemyCharge", Kit::Fill::GOLD).bar;
    _chargeBar->Height(20).Grow();
    PlayEffect("combat/panel_open", _panel->GetObject());
}

void EnemyInfo::Init(Enemy& enemy) {
    _enemy = &enemy;
    _enemyNameUI->SetText(EnemyManager::Instance()->GetEnemyLocalizedName(enemy.GetEnemyType()));
    _enemyNameUI->SetColor(enemy.IsBoss() ? Theme::RED : Theme::CREAM);
    // Damage and level are written once, here. Unlike the charge, they aren't refreshed in Tick,
    // so the panel keeps the values from when it was created.
    _damageUI->SetText(Extensions::ToStringFormatted(enemy.Damage(), true, 2));
    _levelUI->SetText("Lv. " + Extensions::ToStringFormatted(enemy.AdjustedLevel(), true, 2));
    enemy.GetHealthSystem()->onChanged.Subscribe(this, &EnemyInfo::OnHealthChanged);
    _healthBar->Init(*enemy.GetHealthSystem());
    _healthBar->UpdateUI();
    KeepInView();
}

void EnemyInfo::Tick() {
    _chargeBar->SetValue(_enemy->CurrentCharge());
    KeepInView();
}

/// On a wide screen there may be no room above the enemy; the panel then comes down in front of it.
void EnemyInfo::KeepInView() {
    const Rect view = Camera::Main()->View();
    // Converts canvas pixels to world units. A view 12 units high on a screen of 1080 pixels, at
    // scale 1, gives 1/90 unit per pixel.
    const float unitsPerPixel = view.size.y * Canvas::ScaleFactor() / TheInput().screenSize.y;
    const float margin = HardmodeController::Instance()->IsHardmode() ? HARDMODE_TOP_MARGIN : TOP_MARGIN;
    // At that scale, a panel 120 pixels high with the margin of 8 must stay 128 pixels, or about
    // 1.42 units, below the top edge. Hard mode's margin makes it 226 pixels, about 2.51 units.
    const float highest = view.Max().y - (_panel->Bounds().size.y + margin) * unitsPerPixel;
    const Vec2 anchor = _enemy->UpperRightCorner();
    // Only the height is limited; sideways the panel keeps to the enemy's corner.
    GetObject().SetWorldPosition({anchor.x, std::min(anchor.y, highest)});
}

void EnemyInfo::OnHealthChanged(const HealthChangedArgs& change) {
    const HealthSystem& health = *_enemy->GetHealthSystem();
    // Healing gives a negative loss and a refill may give none, so the threshold below lets
    // neither play a hit effect.
    const LargeNumber lost = change.oldHP - health.CurrentHP();
    if (lost > 0.1) {
        // A critical hit has its own effect whatever its size. Of 200 maximum health, a loss of 40
        // is a normal hit, and one of 50 or more is a heavy one.
        Effect& effect = change.crit                         ? _onTakeDamageCritFeedbacks
                         : lost < health.MaxHP() * HEAVY_HIT ? _onTakeDamageNormalFeedbacks
                                                             : _onTakeDamageIntenseFeedbacks;
        effect.PlayAt(_enemy->GetObject().WorldPosition(), &_panel->GetObject());
    }
}

void EnemyInfo::PlayOnDecChargeFeedbacks(bool state) {
    // The effect is tied to the charge bar alone, so the rest of the panel stays still.
    state ? _onDecChargeFeedbacks.Play(_chargeBar->GetObject()) : _onDecChargeFeedbacks.Stop();
}

void EnemyInfo::Destroy() {
    GetObject().Destroy();
}

}  // namespace soulstride
