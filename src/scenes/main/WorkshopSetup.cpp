#include "scenes/main/Setup.h"

namespace soulstride {

void SetUpWorkshop(Object& /*scene*/) {}

}  // namespace soulstride
