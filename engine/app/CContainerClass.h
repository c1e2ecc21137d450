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
// area to fit the window whole (by the tighter of its width and height), centres it on whole
// pixels, and covers the strips beside or above and below it with black bars.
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
    // Draws the bars for the current fit; a side the area fills exactly has none.
    virtual void createBars();
    virtual void construct();
    virtual void this_onAddedToStage();

    const std::shared_ptr<flash::display::Sprite>& leftBar() const { return m_pLeftBar; }
    const std::shared_ptr<flash::display::Sprite>& rightBar() const { return m_pRightBar; }
    const std::shared_ptr<flash::display::Sprite>& topBar() const { return m_pTopBar; }
    const std::shared_ptr<flash::display::Sprite>& bottomBar() const { return m_pBottomBar; }

private:
    // Fills the bar over that rectangle (logical units), made on the layer "black_bars" when first
    // needed; an empty rectangle clears it.
    void fillBar(std::shared_ptr<flash::display::Sprite>& bar, double x, double y, double w, double h);

    std::shared_ptr<flash::display::Sprite> m_pLeftBar;
    std::shared_ptr<flash::display::Sprite> m_pRightBar;
    std::shared_ptr<flash::display::Sprite> m_pTopBar;
    std::shared_ptr<flash::display::Sprite> m_pBottomBar;
    bool m_bConstructed = false;
    std::weak_ptr<flash::display::DisplayObject> m_resizeStage;
    flash::events::ListenerId m_resizeListener = 0;
};
