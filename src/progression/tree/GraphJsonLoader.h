#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace soulstride {

/// Hands the graph file to the `GraphManager`, a frame after the scene has started, when every listener is in place.
class GraphJsonLoader final : public Component {
public:
    /// `fileName` is a ".txt" file under `assets/data/`, without its extension.
    explicit GraphJsonLoader(std::string fileName) : _fileNameForest(std::move(fileName)) {}

private:
    void OnStarted() override;
    Routine Load();

    std::string _fileNameForest;
};

}  // namespace soulstride
