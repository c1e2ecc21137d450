#include "engine/app/CContainerClass.h"

#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/events/Event.h"
#include "platform/flash/geom/Point.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <cmath>

namespace {

flash::display::Stage* theStage(const flash::display::DisplayObject& obj) {
    if (flash::display::Stage* s = obj.stage()) return s;
    return flash::system::Runtime::instance().stage().get();
}

void setNoScaleTopLeft(flash::display::Stage& stage) {
    stage.align = "TL";
    stage.scaleMode = "noScale";
}

// A black rectangle; negative widths are drawn as the same area.
void fillBar(flash::display::Sprite& bar, double x, double w) {
    bar.graphics().clear();
    bar.graphics().beginFill(0x000000, 1.0);
    bar.graphics().drawRect(std::min(x, x + w), 0, std::abs(w), CContainerClass::STAGE_HEIGHT);
    bar.graphics().endFill();
}

} // namespace

CORECODE_METHODS(CContainerClass, corecode::IReflect, {"construct", corecode::method(&CContainerClass::construct)},
                 {"createBars", corecode::method(&CContainerClass::createBars)},
                 {"onStageResize", corecode::method(&CContainerClass::onStageResize)})

std::shared_ptr<CContainerClass> CContainerClass::main() {
    auto container = flash::display::create<CContainerClass>();
    resize(*container);
    flash::system::Runtime::instance().stage()->addChild(container);
    return container;
}

void CContainerClass::resize(CContainerClass& pContainer) {
    CG::stageWidth = STAGE_WIDTH;
    CG::stageHeight = STAGE_HEIGHT;
    const flash::display::Stage* stage = theStage(pContainer);
    int w = stage->stageWidth();
    int h = stage->stageHeight();
    if (w <= 0 || h <= 0) {
        // A minimised window reports no size; the last fit stays until it has one again.
        flash::utils::trace("CContainerClass: ignoring a stage of " + std::to_string(w) + " x " + std::to_string(h));
        return;
    }
    if (h > w) std::swap(w, h);
    CG::deviceWidth = w;
    CG::deviceHeight = h;
    flash::utils::trace("CG.deviceWidth : " + std::to_string(CG::deviceWidth));
    flash::utils::trace("CG.deviceHeight : " + std::to_string(CG::deviceHeight));
    const double scale = static_cast<double>(CG::deviceHeight) / CG::stageHeight;
    pContainer.set_scaleX(scale);
    pContainer.set_scaleY(scale);
    pContainer.set_x(CG::deviceWidth * 0.5 - CG::stageWidth * scale * 0.5);
}

void CContainerClass::init() {
    addEventListener(flash::events::Event::ADDED_TO_STAGE, [this](flash::events::Event&) { this_onAddedToStage(); });
}

void CContainerClass::this_onAddedToStage() { construct(); }

void CContainerClass::onStageResize() {
    resize(*this);
    // The bars follow every resize: bars kept from the first window size would leave art beyond
    // the logical area visible on a wider screen.
    if (m_bConstructed) createBars();
}

void CContainerClass::construct() {
    if (m_bConstructed) return;
    flash::display::Stage* stage = theStage(*this);
    setNoScaleTopLeft(*stage);
    m_resizeStage = stage->weak_from_this();
    m_resizeListener = stage->addEventListener(
        flash::events::Event::RESIZE, [weak = std::weak_ptr<CContainerClass>(std::static_pointer_cast<CContainerClass>(
                                           shared_from_this()))](flash::events::Event&) {
            if (const auto self = weak.lock()) self->onStageResize();
        });
    // Not made with create(): the root's init() is the start-up itself, run just below.
    auto root = std::make_shared<CRoot>();
    addChild(root);
    root->init();
    m_bConstructed = true;
    createBars();
}

void CContainerClass::createBars() {
    if (x() == 0 || scaleX() == 0) {
        // The area fills the window exactly: no strips to cover.
        if (m_pLeftBar) m_pLeftBar->graphics().clear();
        if (m_pRightBar) m_pRightBar->graphics().clear();
        return;
    }
    if (!m_pLeftBar) {
        m_pLeftBar = flash::display::create<flash::display::Sprite>();
        m_pRightBar = flash::display::create<flash::display::Sprite>();
        if (CG::layers) {
            CG::layers->addChildToLayer(m_pLeftBar, "black_bars");
            CG::layers->addChildToLayer(m_pRightBar, "black_bars");
        }
    }
    const flash::display::Stage* stage = theStage(*this);
    const double w = x() / scaleX();
    const double m = std::max(stage->stageWidth(), stage->stageHeight());
    const flash::geom::Point p = globalToLocal(flash::geom::Point(m, 0));
    fillBar(*m_pLeftBar, -w, w);
    fillBar(*m_pRightBar, p.x - w, w);
}
