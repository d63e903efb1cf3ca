#pragma once

#include "combat/classes/ClassType.h"
#include "ui/kit/Kit.h"

namespace soulstride {

/// Makes the button on its object a class's card on the skill screen; pressing it changes to that class.
class ClassMenuChangeClassUI final : public Component {
public:
    explicit ClassMenuChangeClassUI(ClassType classType) : _classType(classType) {}

    void UpdateUI();

private:
    void OnCreated() override;

    ClassType _classType;
    Button* _button = nullptr;
    Image* _frame = nullptr;
    Image* _lock = nullptr;
    Text* _name = nullptr;
    Text* _level = nullptr;
    Kit::LabeledBar _experience;
};

/// Shows the current class and its progress on the top bar's class button, which is hidden until there is a class.
class TopBarClassUI final : public Component {
public:
    explicit TopBarClassUI(Button& button) : _container(button) {}

private:
    void OnCreated() override;
    void UpdateUI();

    Button& _container;
    Image* _icon = nullptr;
    Text* _name = nullptr;
    Kit::LabeledBar _experience;
};

}  // namespace soulstride
