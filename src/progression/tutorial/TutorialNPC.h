#pragma once

#include <string>
#include <vector>

#include "engine/effects/Effect.h"
#include "progression/tutorial/TutorialType.h"

namespace soulstride {

class Animator;
class Image;
class Text;
class Widget;

enum class TutorialState { NONE, ACTIVE, FINISHED };

struct PageContent {
    bool centered = false;
    /// A key of the main table.
    std::string text;
    /// Shown beside the text.
    Sprite picture;

    void Members(Record& record);
};

/// A figure that stands by the road until it has been heard once. It stops the run when the hero comes up, and tells
/// its pages letter by letter. It brings its own drawing and trigger.
class TutorialNPC final : public Component {
public:
    explicit TutorialNPC(TutorialType tutorialType);

    TutorialState State() const { return _state; }
    void SkipTutorial();

private:
    /// A file of `assets/data/tutorial/`.
    struct Script {
        std::string figure;
        /// A key of the main table.
        std::string name;
        std::vector<PageContent> pages;

        void Members(Record& record);
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnContactBegin(Collider& other) override;
    void BuildTextBox();
    void Initialize();
    void SetState(TutorialState state);
    void SetTalking(bool talking);
    void ShowPage(std::size_t index);
    Routine ShowPagesCo();

    TutorialType _tutorialType;
    const Script& _script;
    TutorialState _state = TutorialState::NONE;
    Object* _container = nullptr;
    Animator* _animator = nullptr;
    Widget* _textBox = nullptr;
    Text* _pageIndexUI = nullptr;
    Text* _pageUI = nullptr;
    Image* _picture = nullptr;
    Image* _tapIndicator = nullptr;
    Effect _reveal{"tutorial/reveal"};
    Effect _pulse{"pulse"};
};

}  // namespace soulstride
