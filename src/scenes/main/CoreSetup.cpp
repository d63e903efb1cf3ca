#include "scenes/main/Setup.h"

namespace soulstride {

void SetUpCore(Object& /*scene*/) {}

}  // namespace soulstride
