#include "scenes/main/Setup.h"

namespace soulstride {

void SetUpEconomy(Object& /*scene*/) {}

}  // namespace soulstride
