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
    const int w = stage->stageWidth();
    const int h = stage->stageHeight();
    if (w <= 0 || h <= 0) {
        // A minimised window reports no size; the last fit stays until it has one again.
        flash::utils::trace("CContainerClass: ignoring a stage of " + std::to_string(w) + " x " + std::to_string(h));
        return;
    }
    // The registry keeps the device's landscape size, as a turned device reports it.
    CG::deviceWidth = std::max(w, h);
    CG::deviceHeight = std::min(w, h);
    flash::utils::trace("CG.deviceWidth : " + std::to_string(CG::deviceWidth));
    flash::utils::trace("CG.deviceHeight : " + std::to_string(CG::deviceHeight));
    // The whole area always shows, whatever the window's shape: scaled by the tighter side and
    // centred, with bars over the strips left beside or above and below it.
    const double scale = std::min(static_cast<double>(w) / STAGE_WIDTH, static_cast<double>(h) / STAGE_HEIGHT);
    pContainer.set_scaleX(scale);
    pContainer.set_scaleY(scale);
    // Placed on whole pixels of the frame the renderer draws (at its render scale), so art drawn
    // 1:1 is copied there rather than filtered between pixels.
    const double r = stage->renderScale();
    pContainer.set_x(std::round((w - STAGE_WIDTH * scale) * 0.5 * r) / r);
    pContainer.set_y(std::round((h - STAGE_HEIGHT * scale) * 0.5 * r) / r);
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
    const flash::display::Stage* stage = theStage(*this);
    if (scaleX() == 0 || scaleY() == 0) return;
    // The stage's corners in the area's logical units; a strip is whatever lies outside 1363 x 768.
    const flash::geom::Point topLeft = globalToLocal(flash::geom::Point(0, 0));
    const flash::geom::Point bottomRight = globalToLocal(flash::geom::Point(stage->stageWidth(), stage->stageHeight()));
    const double top = std::min(topLeft.y, 0.0), bottom = std::max(bottomRight.y, double(STAGE_HEIGHT));
    const double left = std::min(topLeft.x, 0.0), right = std::max(bottomRight.x, double(STAGE_WIDTH));
    fillBar(m_pLeftBar, left, top, -left, bottom - top);
    fillBar(m_pRightBar, STAGE_WIDTH, top, right - STAGE_WIDTH, bottom - top);
    fillBar(m_pTopBar, 0, top, STAGE_WIDTH, -top);
    fillBar(m_pBottomBar, 0, STAGE_HEIGHT, STAGE_WIDTH, bottom - STAGE_HEIGHT);
}

void CContainerClass::fillBar(std::shared_ptr<flash::display::Sprite>& bar, double x, double y, double w, double h) {
    // Less than a hundredth of a window pixel is no strip: the area fills that side exactly.
    const double minimum = 0.01 / std::max(scaleX(), 1e-9);
    if (w < minimum || h < minimum) {
        if (bar) bar->graphics().clear();
        return;
    }
    if (!bar) {
        bar = flash::display::create<flash::display::Sprite>();
        if (CG::layers) CG::layers->addChildToLayer(bar, "black_bars");
    }
    bar->graphics().clear();
    bar->graphics().beginFill(0x000000, 1.0);
    bar->graphics().drawRect(x, y, w, h);
    bar->graphics().endFill();
}
