#pragma once

#include <map>
#include <vector>

#include "items/crafting/CraftingProcess.h"
#include "items/crafting/RecipeViews.h"
#include "ui/menu/AbstractScrollMenu.h"

namespace soulstride {

class AdLoader;
class CraftingProgressSlot;

/// The crafting page: the four kinds of job to start, beside a row for each job that runs or waits to be collected.
/// The rows exist while the page is hidden too, since they announce the end of their jobs.
class CraftingMenu final : public AbstractScrollMenu {
public:
    void UpdateUI() override;

private:
    /// The places of an offer: a line for remarks after its title, and a column for its recipe.
    struct Offer {
        Widget& remarks;
        Widget& body;
    };

    void OnCreated() override;
    void Tick() override;
    void BuildOffers(Widget& list);
    Offer AddOffer(Widget& list, ProcessType type, const std::string& name, Sprite icon);
    void BuildJobList(Widget& parent);
    void BuildBoostButton(Widget& header);

    void Start(ProcessType type);
    CraftingProgressSlot& AddRow(CraftingProcess& process);
    void OnDataLoaded();
    void OnAdFinishedCraftingSpeedBoost() { _adFinishedCraftSpeedBoost = true; }
    void UpdateIfShown();

    std::map<ProcessType, Button*> _startButtons;
    std::vector<RecipeSlot> _recipeSlots;
    std::vector<EquipmentRecipeUI> _recipeUIs;
    Text* _levelUI = nullptr;
    Text* _hammerLevelUI = nullptr;
    Widget* _noJobsUI = nullptr;
    AdLoader* _adLoaderCraftingSpeed = nullptr;
    bool _adFinishedCraftSpeedBoost = false;
};

}  // namespace soulstride
