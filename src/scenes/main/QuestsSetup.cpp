#include "scenes/main/Setup.h"

namespace soulstride {

void SetUpQuests(Object& /*scene*/) {}

}  // namespace soulstride
