#pragma once
#include "engine/CTimerCallback.h"
#include "engine/input/CClickCB.h"
#include "engine/input/MouseFunc.h"
#include "engine/reflect/CObject.h"
#include "platform/flash/events/EventDispatcher.h"
#include "platform/flash/geom/Point.h"

#include <functional>
#include <memory>
#include <vector>

namespace flash::display {
class DisplayObject;
class MovieClip;
} // namespace flash::display
namespace flash::events {
class MouseEvent;
}

// All pointer input of the game. One invisible clip covering the logical area, on the layer
// "mouse", receives every press and release; CMouse then hit-tests the clips registered for
// presses or for releases, orders the hits by display depth and calls the topmost one and every
// registered clip that contains it, passing the item selected in the inventory bar.
//
// Made with corecode::create<CMouse>(): init() builds the catcher and hooks the events.
class CMouse : public corecode::CObject {
    CORECODE_REFLECT
public:
    using ClipPtr = std::shared_ptr<flash::display::DisplayObject>;
    using ListenerList = std::vector<std::shared_ptr<CClickCB>>;
    using CatcherFactory = std::function<std::shared_ptr<flash::display::MovieClip>()>;
    using SelectedItemHook = std::function<corecode::SelectedItem()>;

    CMouse() = default;
    void init() override;

    // Where the catcher clip comes from. The SWF layer's start-up installs the library symbol
    // "assets:CLink_mc"; without a factory (or without that library) the catcher is a plain clip
    // with a transparent fill over the logical area.
    static void setCatcherFactory(CatcherFactory factory);
    // How the inventory bar is reached: its selected item, and the clearing of its retain flag.
    // Without hooks nothing is selected.
    static void setInventoryHooks(SelectedItemHook selectedItem, std::function<void()> clearRetainItem);
    struct InventoryHooks {
        SelectedItemHook selectedItem;
        std::function<void()> clearRetainItem;
    };
    // The hooks installed now, so a temporary override can put them back.
    static InventoryHooks inventoryHooks();

    virtual void printListeners();
    // With true, a release is made up when the pointer leaves the window or rests at its edge or
    // over a side bar while a button is down.
    virtual void setMouseUpOnMouseOut(bool enable);
    // Depth order of two listeners: negative when a's clip is drawn above b's, positive when
    // below, 0 for the same depth. Clips off the stage come below everything.
    virtual int compareDepth(const CClickCB& a, const CClickCB& b) const;
    // Calls the listener with the inventory's current selection; a cleared listener is skipped.
    virtual void callFunc(const CClickCB& listener);
    // One dispatch over a snapshot of the list, at the last pointer position.
    virtual void searchCBs(const ListenerList& list);
    // A release; null for a made-up one.
    virtual void onMouse_Up(const flash::events::MouseEvent* event);
    virtual void onMouse_Down(const flash::events::MouseEvent& event);
    // The last pointer position in the object's local coordinates (stage coordinates for null).
    virtual double getMouseY(const flash::display::DisplayObject* obj) const;
    virtual double getMouseX(const flash::display::DisplayObject* obj) const;
    // The per-frame callback "Cmouse".
    virtual void update();
    // A null clip means CG::root. The same clip may be registered any number of times; the
    // unregister functions remove the first entry with that clip and an equal function.
    virtual void unregisterMUpListener(ClipPtr clip, const corecode::MouseFunc& func);
    virtual void registerMUpListener(ClipPtr clip, corecode::MouseFunc func);
    virtual void unregisterMDownListener(ClipPtr clip, const corecode::MouseFunc& func);
    virtual void registerMDownListener(ClipPtr clip, corecode::MouseFunc func);
    void destructor() override;

    // While set, presses and releases reach no listener; the scene manager sets it for the
    // length of a blocking transition. The pointer state is still followed.
    void setInputBlocked(bool blocked) { m_bInputBlocked = blocked; }
    bool inputBlocked() const { return m_bInputBlocked; }

    std::shared_ptr<flash::display::MovieClip> m_pMouseClip;
    ListenerList m_aMDownListeners;
    ListenerList m_aMUpListeners;
    bool m_bMouseDown = false;
    flash::geom::Point m_pMousePnt;
    std::shared_ptr<corecode::CTimerCallback> m_cbTimer;

    static inline bool m_bMouseUpOnMouseOut = false;

private:
    static void registerIn(ListenerList& list, ClipPtr clip, corecode::MouseFunc func);
    static void unregisterFrom(ListenerList& list, ClipPtr clip, const corecode::MouseFunc& func);
    // The pointer rests where a release is made up: at the window's edge or over a side bar.
    bool pointerAtEdge() const;
    void onMouseLeave();

    bool m_bInputBlocked = false;
    flash::events::ListenerId m_downListener = 0;
    flash::events::ListenerId m_upListener = 0;
    flash::events::ListenerId m_leaveListener = 0;
    std::weak_ptr<flash::events::EventDispatcher> m_leaveSource;
};
