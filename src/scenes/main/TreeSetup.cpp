#include "scenes/main/Setup.h"

namespace soulstride {

void SetUpTree(Object& /*scene*/) {}

}  // namespace soulstride
