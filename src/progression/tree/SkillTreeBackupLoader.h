#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace soulstride {

/// Brings the tree back from its backup file when its record was lost. The sign of that: soul stones have been spent,
/// yet the node that must be bought first is not.
class SkillTreeBackupLoader final : public Component {
public:
    explicit SkillTreeBackupLoader(std::string firstNodeGuid) : _firstNodeGuid(std::move(firstNodeGuid)) {}

    /// Call once, when the saved record has been applied.
    void RestoreIfLost() const;

private:
    std::string _firstNodeGuid;
};

}  // namespace soulstride
