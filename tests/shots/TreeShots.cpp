/*
 * These shots show the skill tree, the ascension page and the return after a long absence.
 * GrowTree and VisitAscension bring progress and currency to a known state before they open their
 * page, and the shots then tap one node or button further. Time runs after the last tap, so that
 * the interface can settle.
 */
#include "core/input/PinchZoom.h"
#include "run/worlds/WorldController.h"
#include "support/Shots.h"
#include "support/TreePlay.h"
#include "ui/kit/Kit.h"

namespace soulstride {
namespace {

void GrowTree(Rig& rig, std::size_t bought, int spare) {
    // The spare stones are earned only after the purchases, so they are not spent on nodes and
    // stay in the wallet when the tree opens. LOCKED relies on this: it buys 25 nodes and then
    // holds just 12 stones.
    BuyCheapestNodes(bought);
    EarnSoulStones(spare);
    OpenWorldTree(rig);
}

const Shot FRESH{"tree-fresh", [](Rig& rig) {
                     OpenWorldTree(rig);
                     rig.Advance(0.5f);
                 }};

const Shot GROWING{"tree-growing", [](Rig& rig) {
                       GrowTree(rig, 12, 150);
                       rig.Tap("warrior");
                       rig.Advance(0.5f);
                   }};

const Shot LOCKED{"tree-locked", [](Rig& rig) {
                      GrowTree(rig, 25, 12);
                      rig.Tap("reduced-property-costs");
                      rig.Advance(0.5f);
                  }};

const Shot WHOLE{"tree-whole", [](Rig& rig) {
                     GrowTree(rig, 50, 1000);
                     // Zooming comes before Reveal, because the scroll position that shows a node
                     // depends on the scale of the map. A strongly negative zoom takes the map far
                     // out.
                     rig.FindWidget("Map")->GetObject().Get<PinchZoom>()->Zoom(-500);
                     static_cast<ScrollView*>(rig.FindWidget("TreeView"))->Reveal(*rig.FindWidget("harvest-2"));
                     rig.Advance(0.5f);
                 }};

void VisitAscension(Rig& rig) {
    EarnSoulStones(60);
    GatherSoulsFor(34);
    // These souls come on top of those that GatherSoulsFor provides, so the page does not show an
    // exact threshold.
    CurrencyController::Instance()->AddSouls(58);
    WorldController::Instance()->IncCurrentWorldLevel(41);
    OpenAscension(rig);
    rig.Advance(0.5f);
}

const Shot ASCENSION{"tree-ascension", VisitAscension};

const Shot ASCENSION_DIALOG{"tree-ascension-dialog", [](Rig& rig) {
                                VisitAscension(rig);
                                // This only opens the dialog. The ascension itself would need a
                                // tap on ConfirmAscension, as in AFTER_ASCENSION.
                                rig.Tap("AscendButton");
                                rig.Advance(0.5f);
                            }};

const Shot REDUCER{"tree-ascension-reducer", [](Rig& rig) {
                       VisitAscension(rig);
                       rig.Tap("OpenReducer");
                       rig.Tap("ReducerSlider");
                       rig.Advance(0.5f);
                   }};

// The first ascension of a player who has looked around the tree: it opens again on the node that the stones buy.
const Shot AFTER_ASCENSION{"tree-after-ascension", [](Rig& rig) {
                               OpenWorldTree(rig);
                               rig.Advance(0.5f);
                               // The swipe drags the view away from where the tree first opened.
                               // Only so can the last picture show that the tree chooses its place
                               // anew after the ascension.
                               rig.Swipe({900, 250}, {400, 550});
                               rig.Advance(1);
                               GatherSoulsFor(30);
                               rig.Tap("AscensionButton");
                               rig.Tap("AscendButton");
                               rig.Tap("ConfirmAscension");
                               // The ascension needs time to finish before the tree is opened a
                               // second time.
                               rig.Advance(2);
                               OpenWorldTree(rig);
                               rig.Advance(0.5f);
                           }};

const Shot OFFLINE{"tree-offline", [](Rig& rig) {
                       BuyCheapestNodes(30);
                       // The absence is 93,600 + 754 = 94,354 seconds, or 26 hours, 12 minutes and
                       // 34 seconds. It is longer than a day and has odd minutes and seconds, so
                       // each part of a displayed duration has something to show.
                       rig.Suspend(26 * 3600 + 754);
                       rig.Advance(1);
                   }};

}  // namespace
}  // namespace soulstride
