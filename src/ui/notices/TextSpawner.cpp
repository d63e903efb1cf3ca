#include "ui/notices/TextSpawner.h"

#include "engine/effects/FloatingTexts.h"

namespace soulstride {

void TextSpawner::OnCreated() {
    GetObject().Add<FloatingTexts>(FloatingTexts::Style{.text = _style, .scatter = 0});
}

void TextSpawner::SpawnText(std::string text) {
    constexpr std::size_t MOST_TEXTS = 5;
    if (FloatingTexts& texts = *GetObject().Get<FloatingTexts>(); texts.Showing().size() < MOST_TEXTS) {
        texts.Spawn(std::move(text), GetObject().WorldPosition());
    }
}

}  // namespace soulstride
