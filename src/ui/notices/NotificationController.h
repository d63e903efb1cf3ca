#pragma once

#include <functional>
#include <queue>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace soulstride {

class BaseNotification;
class SmallNotification;

/// Shows the notices one at a time, four seconds of game time apart. It owns their panels and plays their sounds.
class NotificationController final : public Component, public Single<NotificationController> {
public:
    void NotifyNewQuest(std::string description);
    void NotifyQuestComplete(std::string description);
    void NotifyCraftingComplete(std::string description);
    void ShowSmallNotification(std::string description, Sprite icon);

private:
    void OnCreated() override;
    void Notify(BaseNotification& panel, std::string description);
    void Enqueue(std::function<void()> show);
    Routine Drain();

    BaseNotification* _newQuestNotification = nullptr;
    BaseNotification* _questCompleteNotification = nullptr;
    BaseNotification* _craftingNotification = nullptr;
    SmallNotification* _smallNotification = nullptr;
    std::queue<std::function<void()>> _notificationQueue;
    RoutineHandle _drain;
};

}  // namespace soulstride
