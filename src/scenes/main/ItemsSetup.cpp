#include "scenes/main/Setup.h"

namespace soulstride {

void SetUpItems(Object& /*scene*/) {}

}  // namespace soulstride
