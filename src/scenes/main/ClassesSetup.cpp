#include "scenes/main/Setup.h"

namespace soulstride {

void SetUpClasses(Object& /*scene*/) {}

}  // namespace soulstride
