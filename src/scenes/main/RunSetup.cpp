#include "scenes/main/Setup.h"

namespace soulstride {

void SetUpRun(Object& /*scene*/) {}

}  // namespace soulstride
