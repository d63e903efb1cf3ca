#pragma once

#include "economy/properties/BulkProperty.h"

/// What a property's next levels cost. Prices rise geometrically.
namespace soulstride::BulkHelper {

/// Once costs are reduced, divided by ten times the combined world levels.
LargeNumber GetSinglePurchaseCost(const BulkProperty& property);
LargeNumber GetBulkPurchaseCost(const BulkProperty& property, LargeNumber levels);
/// The most levels whose bulk cost `money` covers.
LargeNumber GetMaxNumberOfAffordableBuildings(const BulkProperty& property, LargeNumber money);

}  // namespace soulstride::BulkHelper
