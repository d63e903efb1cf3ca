#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace soulstride {

class Text;
class Widget;

/// A message that closes the tab menu and holds up the run until it is confirmed.
class PopupMessage final : public Component, public Single<PopupMessage> {
public:
    void Show(std::string message);
    void Hide();

private:
    void OnCreated() override;

    Widget* _container = nullptr;
    Text* _messageUI = nullptr;
};

}  // namespace soulstride
