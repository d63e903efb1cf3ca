/*
 * Waits a frame, then reads the graph file and passes its text to GraphManager::Init. A read error
 * is logged, and Init is still called with the result's text.
 */
#include "progression/tree/GraphJsonLoader.h"

#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "platform/Files.h"
#include "progression/tree/GraphManager.h"

namespace soulstride {

void GraphJsonLoader::OnStarted() {
    StartRoutine(Load());
}

Routine GraphJsonLoader::Load() {
    co_await NextFrame{};
    const FileResult file = TheDevice().files->Read(Assets().Root() / "data" / (_fileNameForest + ".txt"));
    if (file.error) {
        Log::Info("error: " + *file.error);
    }
    GraphManager::Instance()->Init(file.text);
}

}  // namespace soulstride
