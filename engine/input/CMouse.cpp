#include "engine/input/CMouse.h"

#include "engine/CFunctions.h"
#include "engine/CLayerManager.h"
#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/events/MouseEvent.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <string>

namespace {

using flash::display::DisplayObject;
using flash::display::DisplayObjectContainer;

CMouse::CatcherFactory& catcherFactory() {
    static CMouse::CatcherFactory f;
    return f;
}
CMouse::SelectedItemHook& selectedItemHook() {
    static CMouse::SelectedItemHook f;
    return f;
}
std::function<void()>& clearRetainItemHook() {
    static std::function<void()> f;
    return f;
}

// For a run without the art library: a clip whose drawing is a transparent unit square, sized to
// the logical area by the caller like the symbol would be.
std::shared_ptr<flash::display::MovieClip> plainCatcher() {
    auto clip = flash::display::create<flash::display::MovieClip>();
    clip->graphics().beginFill(0x000000, 0);
    clip->graphics().drawRect(0, 0, 1, 1);
    clip->graphics().endFill();
    return clip;
}

// Where a clip is drawn: the child indices from the stage down to it. A descendant comes after
// its ancestors and later siblings after earlier ones, so a greater key is drawn above. Clips off
// the stage come below every clip on it. Comparing keys is a strict weak ordering.
struct DepthKey {
    bool onStage = false;
    std::vector<int> path;
    auto operator<=>(const DepthKey&) const = default;
};

DepthKey depthKey(const DisplayObject* obj) {
    DepthKey key;
    if (!obj) return key;
    key.onStage = obj->isOnStage();
    for (const DisplayObject* o = obj; o->parent(); o = o->parent()) key.path.push_back(o->parent()->getChildIndex(o));
    std::reverse(key.path.begin(), key.path.end());
    return key;
}

// The same object, or a container that holds it at any depth.
bool holds(const DisplayObject* clip, const DisplayObject* obj) {
    return clip == obj || CFunctions::contains(dynamic_cast<const DisplayObjectContainer*>(clip), obj);
}

flash::geom::Point stagePointer() {
    const auto stage = flash::system::Runtime::instance().stage();
    return stage ? flash::geom::Point(stage->stageMouseX(), stage->stageMouseY()) : flash::geom::Point();
}

} // namespace

CORECODE_METHODS(CMouse, corecode::CObject, {"update", corecode::method(&CMouse::update)},
                 {"printListeners", corecode::method(&CMouse::printListeners)})

void CMouse::setCatcherFactory(CatcherFactory factory) { catcherFactory() = std::move(factory); }

void CMouse::setInventoryHooks(SelectedItemHook selectedItem, std::function<void()> clearRetainItem) {
    selectedItemHook() = std::move(selectedItem);
    clearRetainItemHook() = std::move(clearRetainItem);
}

CMouse::InventoryHooks CMouse::inventoryHooks() { return {selectedItemHook(), clearRetainItemHook()}; }

void CMouse::init() {
    if (const CatcherFactory factory = catcherFactory()) m_pMouseClip = factory();
    if (!m_pMouseClip) m_pMouseClip = plainCatcher();
    m_pMouseClip->set_alpha(0);
    if (CG::stageWidth > 0) m_pMouseClip->set_width(CG::stageWidth);
    if (CG::stageHeight > 0) m_pMouseClip->set_height(CG::stageHeight);
    if (CG::layers) CG::layers->addChildToLayer(m_pMouseClip, "mouse");

    // The dispatcher is held only during its own events, so it may be disposed by a listener.
    const std::weak_ptr<CMouse> weak = self<CMouse>();
    m_downListener =
        m_pMouseClip->addEventListener(flash::events::MouseEvent::MOUSE_DOWN, [weak](flash::events::Event& e) {
            const auto* me = dynamic_cast<const flash::events::MouseEvent*>(&e);
            if (const auto mouse = weak.lock(); mouse && me) mouse->onMouse_Down(*me);
        });
    m_upListener = m_pMouseClip->addEventListener(flash::events::MouseEvent::MOUSE_UP, [weak](flash::events::Event& e) {
        const auto* me = dynamic_cast<const flash::events::MouseEvent*>(&e);
        if (const auto mouse = weak.lock(); mouse && me) mouse->onMouse_Up(me);
    });
    if (const auto stage = flash::system::Runtime::instance().stage()) {
        m_leaveSource = stage;
        m_leaveListener = stage->addEventListener(flash::events::Event::MOUSE_LEAVE, [weak](flash::events::Event&) {
            if (const auto mouse = weak.lock()) mouse->onMouseLeave();
        });
    }
    m_cbTimer = corecode::CMainTimer::addCallback("Cmouse", self<CMouse>(), &CMouse::update);
    m_pMousePnt = {0, 0};
    m_aMDownListeners.clear();
    m_aMUpListeners.clear();
    m_bMouseDown = false;
}

void CMouse::printListeners() {
    using flash::utils::trace;
    const auto names = [](const ListenerList& list) {
        for (const auto& l : list) {
            const auto clip = l->m_pClip.lock();
            trace(clip ? clip->name() : "null");
        }
    };
    trace(" -----------------------------------");
    trace("MouseDown Listeners : " + std::to_string(m_aMDownListeners.size()));
    names(m_aMDownListeners);
    trace(" ------------------------------------");
    trace("MouseUp Listeners : " + std::to_string(m_aMUpListeners.size()));
    names(m_aMUpListeners);
    trace(" " + std::string(69, '-'));
}

void CMouse::setMouseUpOnMouseOut(bool enable) { m_bMouseUpOnMouseOut = enable; }

int CMouse::compareDepth(const CClickCB& a, const CClickCB& b) const {
    const auto clipA = a.m_pClip.lock();
    const auto clipB = b.m_pClip.lock();
    const std::strong_ordering order = depthKey(clipA.get()) <=> depthKey(clipB.get());
    if (order == std::strong_ordering::greater) return -1;
    if (order == std::strong_ordering::less) return 1;
    return 0;
}

void CMouse::callFunc(const CClickCB& listener) {
    // A copy: the call may unregister the listener, which clears the stored function.
    const corecode::MouseFunc func = listener.m_cbFunc;
    if (!func) return;
    const SelectedItemHook selected = selectedItemHook();
    func(selected ? selected() : std::nullopt);
}

void CMouse::searchCBs(const ListenerList& list) {
    if (const auto clearRetain = clearRetainItemHook()) clearRetain();
    if (m_bInputBlocked) return;
    const double px = std::trunc(m_pMousePnt.x);
    const double py = std::trunc(m_pMousePnt.y);

    struct Hit {
        std::shared_ptr<CClickCB> listener;
        ClipPtr clip;
        DepthKey key;
    };
    // The hits are this dispatch's snapshot, fixed before any listener runs: listeners may
    // register, unregister or dispose clips meanwhile, and the held pointers keep them alive.
    std::vector<Hit> hits;
    for (const auto& listener : list) {
        ClipPtr clip = listener->m_pClip.lock();
        // A clip off the stage has no place in the drawing, so it is never under the pointer.
        if (!clip || !clip->isOnStage() || !clip->visibleInTree() || !clip->hitTestPoint(px, py, true)) continue;
        DepthKey key = depthKey(clip.get());
        hits.push_back({listener, std::move(clip), std::move(key)});
    }
    if (hits.empty()) return;
    // Topmost first; the same clip registered twice keeps its registration order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.key > b.key; });
    const DisplayObject* topmost = hits.front().clip.get();
    std::erase_if(hits, [topmost](const Hit& h) { return !holds(h.clip.get(), topmost); });
    for (const Hit& h : hits) callFunc(*h.listener);
}

void CMouse::onMouse_Up(const flash::events::MouseEvent* /*event*/) {
    m_pMousePnt = stagePointer();
    searchCBs(m_aMUpListeners);
    m_bMouseDown = false;
}

void CMouse::onMouse_Down(const flash::events::MouseEvent& event) {
    // The release of the previous press was lost (it happened outside the window).
    if (m_bMouseDown) onMouse_Up(&event);
    m_pMousePnt = {event.stageX, event.stageY};
    searchCBs(m_aMDownListeners);
    m_bMouseDown = true;
}

double CMouse::getMouseY(const DisplayObject* obj) const {
    return obj ? obj->globalToLocal(m_pMousePnt).y : m_pMousePnt.y;
}

double CMouse::getMouseX(const DisplayObject* obj) const {
    return obj ? obj->globalToLocal(m_pMousePnt).x : m_pMousePnt.x;
}

bool CMouse::pointerAtEdge() const {
    const double x = m_pMousePnt.x;
    const double y = m_pMousePnt.y;
    if (x < 1 || y < 1) return true;
    if (const auto stage = flash::system::Runtime::instance().stage();
        stage && (x > stage->stageWidth() - 1 || y > stage->stageHeight() - 1))
        return true;
    // The side bars lie outside the logical area that the catcher covers.
    if (m_pMouseClip && m_pMouseClip->parent()) {
        const double lx = m_pMouseClip->parent()->globalToLocal(m_pMousePnt).x;
        if (lx < 1 || lx > m_pMouseClip->width() - 1) return true;
    }
    return false;
}

void CMouse::update() {
    m_pMousePnt = stagePointer();
    // Only a held button has a release to lose; without one a made-up release would click
    // whatever lies at the edge every frame.
    if (m_bMouseUpOnMouseOut && m_bMouseDown && pointerAtEdge()) onMouse_Up(nullptr);
}

void CMouse::onMouseLeave() {
    if (m_bMouseUpOnMouseOut && m_bMouseDown) onMouse_Up(nullptr);
}

void CMouse::registerIn(ListenerList& list, ClipPtr clip, corecode::MouseFunc func) {
    if (!clip) clip = CG::root;
    // Listeners whose clip has gone can never be hit or matched again.
    std::erase_if(list, [](const std::shared_ptr<CClickCB>& l) { return l->m_pClip.expired(); });
    list.push_back(corecode::create<CClickCB>(clip, std::move(func)));
}

void CMouse::unregisterFrom(ListenerList& list, ClipPtr clip, const corecode::MouseFunc& func) {
    if (!clip) clip = CG::root;
    const auto it = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<CClickCB>& l) {
        return l->m_pClip.lock() == clip && l->m_cbFunc == func;
    });
    if (it == list.end()) return;
    const std::shared_ptr<CClickCB> found = *it;
    found->destructor();
    list.erase(it);
}

void CMouse::unregisterMUpListener(ClipPtr clip, const corecode::MouseFunc& func) {
    unregisterFrom(m_aMUpListeners, std::move(clip), func);
}

void CMouse::registerMUpListener(ClipPtr clip, corecode::MouseFunc func) {
    registerIn(m_aMUpListeners, std::move(clip), std::move(func));
}

void CMouse::unregisterMDownListener(ClipPtr clip, const corecode::MouseFunc& func) {
    unregisterFrom(m_aMDownListeners, std::move(clip), func);
}

void CMouse::registerMDownListener(ClipPtr clip, corecode::MouseFunc func) {
    registerIn(m_aMDownListeners, std::move(clip), std::move(func));
}

void CMouse::destructor() {
    if (m_pMouseClip) {
        m_pMouseClip->removeEventListener(flash::events::MouseEvent::MOUSE_DOWN, m_downListener);
        m_pMouseClip->removeEventListener(flash::events::MouseEvent::MOUSE_UP, m_upListener);
    }
    m_downListener = m_upListener = 0;
    if (const auto source = m_leaveSource.lock())
        source->removeEventListener(flash::events::Event::MOUSE_LEAVE, m_leaveListener);
    m_leaveSource.reset();
    m_leaveListener = 0;
    if (m_cbTimer) m_cbTimer->destructor();
    m_cbTimer = nullptr;
}
