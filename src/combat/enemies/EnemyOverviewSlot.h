#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

class Text;
class Widget;
struct EnemyTemplate;

/// One kind's card in the overview: what it deals, takes and drops. It is covered until that kind can spawn.
class EnemyOverviewSlot final : public Component {
public:
    explicit EnemyOverviewSlot(const EnemyTemplate& enemy) : _enemy(enemy) {}

    void UpdateUI();

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateUI(); }
    void BuildFace(Widget& card);
    void BuildCover(Widget& card);
    bool IsSpawning() const;
    void ListDrops();

    const EnemyTemplate& _enemy;
    Widget* _face = nullptr;
    Widget* _hiddenOverlay = nullptr;
    Text* _nameUI = nullptr;
    Text* _damageValueUI = nullptr;
    Text* _hpValueUI = nullptr;
    Text* _expUI = nullptr;
    Widget* _drops = nullptr;
};

}  // namespace soulstride
