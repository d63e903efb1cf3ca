#pragma once

#include <memory>

#include "ui/menu/AbstractScrollMenu.h"

namespace soulstride {

class AbstractQuest;
struct QuestReward;

/// Fills the row on its object with one quest: what it asks, how far along it is, and what it pays.
class QuestMenuSlot final : public Component {
public:
    explicit QuestMenuSlot(std::shared_ptr<AbstractQuest> quest) : _quest(std::move(quest)) {}

private:
    void OnCreated() override;
    void UpdateRewardDescription(Widget& row, const QuestReward& reward);
    void OnClaimRewardButtonClick();

    std::shared_ptr<AbstractQuest> _quest;
};

/// The page of open quests. It also marks its tab while a reward waits.
class QuestMenu final : public AbstractScrollMenu, public Single<QuestMenu> {
public:
    void UpdateUI() override;

private:
    void OnCreated() override;
    void CreateQuestSlot(std::shared_ptr<AbstractQuest> quest);
    void UpdateBadge();

    Widget* _emptyNote = nullptr;
    Widget* _badge = nullptr;
};

}  // namespace soulstride
