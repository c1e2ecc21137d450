#pragma once
#include "engine/reflect/IReflect.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/events/EventDispatcher.h"

#include <memory>

namespace flash::display {
class Stage;
}

// The document class: the clip that holds the whole game. It scales the 1363 x 768 logical
// area to the window's height, centres it, and covers the strips beside it with black bars.
class CContainerClass : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
public:
    static constexpr int STAGE_WIDTH = 1363;
    static constexpr int STAGE_HEIGHT = 768;

    // Creates the container, fits it and adds it to the stage, which runs the whole start-up.
    static std::shared_ptr<CContainerClass> main();
    // Fits the container to the stage's current size.
    static void resize(CContainerClass& pContainer);

    CContainerClass() = default;
    // Listens for being added to the stage.
    void init();

    virtual void onStageResize();
    // Draws the side bars for the current fit; with no strips beside the area there are none.
    virtual void createBars();
    virtual void construct();
    virtual void this_onAddedToStage();

    const std::shared_ptr<flash::display::Sprite>& leftBar() const { return m_pLeftBar; }
    const std::shared_ptr<flash::display::Sprite>& rightBar() const { return m_pRightBar; }

private:
    std::shared_ptr<flash::display::Sprite> m_pLeftBar;
    std::shared_ptr<flash::display::Sprite> m_pRightBar;
    bool m_bConstructed = false;
    std::weak_ptr<flash::display::DisplayObject> m_resizeStage;
    flash::events::ListenerId m_resizeListener = 0;
};
