#pragma once

#include <string>

#include "engine/widgets/Widget.h"

namespace soulstride {

class Text;

/// A message that closes the tab menu and holds up the run until it is confirmed.
class PopupMessage final : public Component, public Single<PopupMessage> {
public:
    void Show(std::string message);
    void Hide();
    bool IsShown() const { return _container->IsVisible(); }

private:
    void OnCreated() override;

    Widget* _container = nullptr;
    Text* _messageUI = nullptr;
};

}  // namespace soulstride
