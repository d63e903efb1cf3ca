#include "scenes/main/Setup.h"

namespace soulstride {

void SetUpCombat(Object& /*scene*/) {}

}  // namespace soulstride
