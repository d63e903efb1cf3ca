#pragma once

namespace soulstride {

/// Content of a pooled segment that keeps state for one pass.
class IResettable {
public:
    /// Called each time the pool hands the segment out.
    virtual void OnLevelSegmentReset() = 0;

protected:
    ~IResettable() = default;
};

}  // namespace soulstride
