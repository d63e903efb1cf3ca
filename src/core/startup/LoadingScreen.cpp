#include "core/startup/LoadingScreen.h"

#include <fmt/format.h>

#include "ui/kit/Kit.h"

namespace soulstride {

void LoadingScreen::OnCreated() {
    Canvas& canvas = GetObject().Add<Canvas>(Theme::Order::LOADING);
    Image& curtain = canvas.Add<Image>("Curtain", "ui/kit/white", Theme::INK);
    curtain.stretched = true;
    curtain.GetObject().alpha = 0;
    Widget& column = Kit::Down(canvas, 16, "Progress").Place(At::CENTER).Width(420);
    Kit::Icon(column, "icons/currency/soul_stone", 96);
    const Kit::LabeledBar bar = Kit::Bar(column, "LoadingBar", Kit::Fill::GEM);
    _bar = bar.bar;
    _progressPercentageUI = bar.label;
}

void LoadingScreen::SetProgress(float progress) {
    _bar->SetValue(progress);
    _progressPercentageUI->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
}

}  // namespace soulstride
