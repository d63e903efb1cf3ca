#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/data/Record.h"
#include "engine/scene/Identity.h"
#include "engine/scene/Object.h"

namespace soulstride {

/// Connects the saving class on its object with the save file. The class attaches its hooks when it is created:
///
///   GetObject().Get<SaveComponent>()->Bind(this, &Wallet::OnSave, &Wallet::OnLoad);
///   SaveSystem::Instance()->onDataPassed.Subscribe(this, &Wallet::OnDataPassed);
class SaveComponent final : public Component {
public:
    /// Takes a record's text in one version of the format, and gives it in the next; nothing if it is unreadable.
    using Migration = std::function<std::optional<std::string>(const std::string& json)>;

    std::function<std::string()> onSave;
    /// Returns what is wrong with the text, or nothing. With `untaken`, it notes there what it left of a text that it
    /// could read.
    std::function<std::optional<std::string>(const std::string& json, Untaken* untaken)> onLoad;
    Migration onMigrate_1_2;
    Migration onMigrate_2_3;

    /// Sets both hooks from `SaveData OnSave()` and `void OnLoad(std::optional<SaveData>)`. A text that is empty or
    /// can't be read is loaded as no record.
    template <class Owner, class Save, class Load>
    void Bind(Owner* owner, Save save, Load load) {
        using SaveData = std::remove_cvref_t<std::invoke_result_t<Save, Owner*>>;
        onSave = [owner, save] { return ToJson(std::invoke(save, owner)); };
        onLoad = [owner, load](const std::string& json, Untaken* untaken) {
            SaveData data;
            auto error = json.empty() ? std::nullopt : untaken ? FromJson(json, data, *untaken) : FromJson(json, data);
            std::invoke(load, owner, json.empty() || error ? std::nullopt : std::optional(std::move(data)));
            return error;
        };
    }

    /// Makes a migration hook from a function that turns an `Old` record into its successor. No record stays none.
    template <class Old, class Upgrade>
    static Migration Migrating(Upgrade upgrade) {
        return [upgrade](const std::string& json) -> std::optional<std::string> {
            if (json.empty()) {
                return json;
            }
            Old old;
            return FromJson(json, old) ? std::nullopt : std::optional(ToJson(upgrade(std::move(old))));
        };
    }

    /// The key of its entry in the file.
    const std::string& GuidString() const { return GetObject().Get<Identity>()->Guid(); }
};

/// Adds a child that holds the saving class `T`. The name is the class's; the GUID must never change.
template <class T, class... Args>
T& AddSaving(Object& parent, std::string name, std::string guid, Args&&... args) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<Identity>(std::move(guid));
    object.Add<SaveComponent>();
    return object.Add<T>(std::forward<Args>(args)...);
}

}  // namespace soulstride
