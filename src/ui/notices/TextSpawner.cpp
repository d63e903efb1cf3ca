/*
 * Creates its `FloatingTexts` on its own object and, before each spawn, counts those still
 * showing; a text over the limit isn't queued for later.
 */
#include "ui/notices/TextSpawner.h"

#include "engine/scene/Object.h"

namespace soulstride {

void TextSpawner::OnCreated() {
    _texts = &GetObject().Add<FloatingTexts>(_style);
}

void TextSpawner::SpawnText(std::string text, Vec2 position) {
    constexpr std::size_t MOST_TEXTS = 5;
    if (_texts->Showing().size() < MOST_TEXTS) {
        _texts->Spawn(std::move(text), position);
    }
}

}  // namespace soulstride
