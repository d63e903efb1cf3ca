#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Enemy;
class HealthBar;
class ProgressBar;
class Text;
class Widget;
struct HealthChangedArgs;

/// The panel over the enemy of a fight: its name, level, health and damage, and the charge of its next attack.
class EnemyInfo final : public Component {
public:
    /// The panel is a child of the enemy.
    static EnemyInfo& Create(Enemy& enemy);

    void Destroy();
    /// Makes the charge bar throb, or stops it.
    void PlayOnDecChargeFeedbacks(bool state);

private:
    void OnCreated() override;
    void Tick() override;
    void Init(Enemy& enemy);
    void KeepInView();
    void OnHealthChanged(const HealthChangedArgs& change);

    Handle<Enemy> _enemy;
    Widget* _panel = nullptr;
    Text* _enemyNameUI = nullptr;
    Text* _levelUI = nullptr;
    Text* _damageUI = nullptr;
    HealthBar* _healthBar = nullptr;
    ProgressBar* _chargeBar = nullptr;
    Effect _onTakeDamageNormalFeedbacks{"combat/panel_hit"};
    Effect _onTakeDamageIntenseFeedbacks{"combat/panel_heavy_hit"};
    Effect _onTakeDamageCritFeedbacks{"combat/panel_crit"};
    Effect _onDecChargeFeedbacks{"pulse"};
};

}  // namespace soulstride
