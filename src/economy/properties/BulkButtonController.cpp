/*
 * Each click advances the bulk size, rewrites the label and then hands the new size to the
 * listeners.
 */
#include "economy/properties/BulkButtonController.h"

#include "core/helpers/Extensions.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Text.h"

namespace soulstride {

namespace {

/// By bulk size.
constexpr const char* LABELS[] = {"x1", "x10", "MAX"};

}  // namespace

void BulkButtonController::OnCreated() {
    GetObject().Get<Button>()->onClick.Subscribe(this, &BulkButtonController::ToggleBulkSize);
    UpdateLabel();
}

void BulkButtonController::ToggleBulkSize() {
    _bulkSize = Extensions::Next(_bulkSize);
    UpdateLabel();
    onBulkSizeChanged.Raise(_bulkSize);
}

void BulkButtonController::UpdateLabel() {
    // The enum's value is the index, so `LABELS` must keep the order of `BulkSize` and have an
    // entry for each size.
    GetObject().GetInChildren<Text>()->SetText(LABELS[static_cast<int>(_bulkSize)]);
}

}  // namespace soulstride
