/*
 * Queues notices as closures and runs them from one coroutine, so that they take turns. A request
 * captures its text and panel, `Enqueue` starts `Drain` if it isn't running, and `Drain` calls the
 * closures in order of arrival. The panels are created inactive in `OnCreated`, which has to run
 * before the first request.
 */
#include "ui/notices/NotificationController.h"

#include "ui/kit/Kit.h"
#include "ui/notices/BaseNotification.h"

namespace soulstride {

namespace {

// Seconds of game time.
constexpr float PACE = 4;
// Has to stay below `PACE`: 4 - 3 leaves one second for the hide effect before the next notice.
constexpr float DISPLAY_TIME = 3;
constexpr float SMALL_DISPLAY_TIME = 2;

}  // namespace

void NotificationController::OnCreated() {
    Object& canvas = Kit::Screen(GetObject(), "Notices", Theme::Order::NOTICES).GetObject();
    _newQuestNotification = &canvas.AddChild("NewQuestNotice", false)
                                 .Add<NewQuestNotification>("icons/menu/quests", "Notices/NewQuest", "quest_new");
    _questCompleteNotification =
        &canvas.AddChild("QuestCompleteNotice", false)
             .Add<NewQuestNotification>("icons/ui/trophy", "Notices/QuestComplete", "quest_complete");
    _craftingNotification = &canvas.AddChild("CraftingNotice", false).Add<CraftingNotification>();
    _smallNotification = &canvas.AddChild("SmallNotice", false).Add<SmallNotification>();
}

void NotificationController::NotifyNewQuest(std::string description) {
    Notify(*_newQuestNotification, std::move(description));
}

void NotificationController::NotifyQuestComplete(std::string description) {
    Notify(*_questCompleteNotification, std::move(description));
}

void NotificationController::NotifyCraftingComplete(std::string description) {
    Notify(*_craftingNotification, std::move(description));
}

void NotificationController::ShowSmallNotification(std::string description, Sprite icon) {
    Enqueue([this, description = std::move(description), icon] {
        _smallNotification->SetDescription(description, icon);
        _smallNotification->ShowFor(SMALL_DISPLAY_TIME);
    });
}

void NotificationController::Notify(BaseNotification& panel, std::string description) {
    // The closure runs later, so it owns the text but only refers to the panel, which has to
    // outlive the queue.
    Enqueue([&panel, description = std::move(description)] {
        panel.SetDescription(description);
        panel.ShowFor(DISPLAY_TIME);
    });
}

void NotificationController::Enqueue(std::function<void()> show) {
    _notificationQueue.push(std::move(show));
    if (!_drain.IsRunning()) {
        _drain = StartRoutine(Drain());
    }
}

Routine NotificationController::Drain() {
    while (!_notificationQueue.empty()) {
        _notificationQueue.front()();
        _notificationQueue.pop();
        // The wait follows the last notice too. One that arrives 1 second later finds `Drain`
        // still running and shows after the other 3.
        co_await Seconds{PACE};
    }
}

}  // namespace soulstride
