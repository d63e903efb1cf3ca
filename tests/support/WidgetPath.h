#pragma once

// How a test names a widget: by the names of the objects on the way to it, as "Menu/Properties/BuyButton".

#include <string_view>

namespace soulstride {

class Object;
class Widget;

/// The first active widget on the path of object names below `object`, each name below the one before, though not
/// always directly. Null if there is none.
Widget* FindWidgetOnPath(const Object& object, std::string_view path);

}  // namespace soulstride
