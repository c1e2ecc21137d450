/*
 * Drives the square crank in the vice. State 1 takes the crank, a click in state 2 turns it, and a
 * pickup in state 3 turns it, takes it out or leaves it. State 4 animates the turn, and states 1
 * to 3 all accept vaseline. Turning stores state 3 at once. State 4's then-step marks the wrench
 * as coming loose, marks the vice open and runs the constructor's callback.
 */
#include "locations/grounds/toolshed/CFS_wrenchCrank.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/toolshed/ToolShedKeys.h"
#include "locations/grounds/toolshed/ViceCrank.h"

CORECODE_METHODS(CFS_wrenchCrank, kit::FrameObject,
                 {"onCrankAnimEnd", corecode::method(&CFS_wrenchCrank::onCrankAnimEnd)},
                 {"onCrankPickup", corecode::method(&CFS_wrenchCrank::onCrankPickup)},
                 {"onCrankClick", corecode::method(&CFS_wrenchCrank::onCrankClick)},
                 {"onWrenchClick", corecode::method(&CFS_wrenchCrank::onWrenchClick)},
                 {"onCrankDropped", corecode::method(&CFS_wrenchCrank::onCrankDropped)},
                 {"onVaselineDropped", corecode::method(&CFS_wrenchCrank::onVaselineDropped)})

using namespace grounds;

// The callback may be empty; it is checked before it is called.
CFS_wrenchCrank::CFS_wrenchCrank(std::shared_ptr<flash::display::MovieClip> clip, std::function<void()> onTurn)
    : FrameObject(std::move(clip)), m_cbFunc(std::move(onTurn)) {}

kit::States CFS_wrenchCrank::states() {
    // One handler serves the vaseline drops of states 1 to 3, so the vice can be greased whether
    // or not the crank is in.
    const auto grease = [this] { onVaselineDropped(); };
    return {
        kit::state(1)
            .link("crank_drop_link", [this] { onWrenchClick(); })
            .drop(item::squareCrank, [this] { onCrankDropped(); })
            .drop(item::vaseline, grease),
        kit::state(2).link("crank_link", [this] { onCrankClick(); }).drop(item::vaseline, grease),
        kit::state(3).link("crank_pickup_link", [this] { onCrankPickup(); }).drop(item::vaseline, grease),
        kit::state(4).anim("anim", [this] { onCrankAnimEnd(); }).then([this] {
            // Wrench frame 2 plays the wrench's loosening animation, and viceOpen makes a later
            // crank drop refuse the crank.
            CProgress::SETFRAME(toolshed::wrench, 2);
            CProgress::SETVAL(key::viceOpen, 1);
            if (m_cbFunc) m_cbFunc();
        }),
    };
}

// The animation's end only changes the shown frame; state 3 was stored when the turn began.
void CFS_wrenchCrank::onCrankAnimEnd() { setFrame(3); }

// A click on the empty socket has no effect.
void CFS_wrenchCrank::onWrenchClick() {}

// Turning is stored as done at once: a visit left while the crank turns must not find it
// turning again (the wrench would unwind and the jaw slide a second time).
void CFS_wrenchCrank::turn() { animateThenStore(4, 3); }

void CFS_wrenchCrank::onCrankDropped() {
    // Once the vice is open the crank is refused and stays in the inventory.
    if (CProgress::GETVAL(key::viceOpen) == 1) return;
    kit::play(toolshed::insertCrank);
    kit::removeItem(item::squareCrank);
    // The crank leaves the inventory flag, and the shed's vice shows frame 2, the crank fitted.
    CProgress::SETVAL(toolshed::crankInventory, 0);
    CProgress::SETFRAME(toolshed::sceneVice, 2);
    setFrame(2);
}

void CFS_wrenchCrank::onCrankClick() {
    // Without grease the click only shows the caption and moves to state 3, where the next click
    // goes to the pickup handler.
    if (CProgress::GETVAL(toolshed::vaselineDropped) != 1) {
        kit::showCaption("shed1");
        setFrame(3);
        return;
    }
    turn();
}

void CFS_wrenchCrank::onCrankPickup() {
    const bool greased = CProgress::GETVAL(toolshed::vaselineDropped) == 1;
    const bool open = CProgress::GETVAL(key::viceOpen) == 1;
    // The outcome is chosen from the grease flag, the open flag and the jack-in-box frame.
    switch (vicecrank::onPickup(greased, open, CProgress::GETFRAME(key::jackInBox))) {
        case vicecrank::Pickup::Turn: turn(); break;
        case vicecrank::Pickup::TakeOut:
            // Taking the crank out returns it to state 1 and to the inventory, and the shed's vice
            // frame depends on whether the wrench was already collected.
            setFrame(1);
            kit::addItem(item::squareCrank);
            CProgress::SETVAL(toolshed::crankInventory, 1);
            CProgress::SETFRAME(toolshed::sceneVice,
                                vicecrank::sceneViceAfterCrankOut(CProgress::GETBOOL(toolshed::wrenchCollected)));
            kit::play(toolshed::takeCrank);
            break;
        // Stay leaves every frame and flag as it is.
        case vicecrank::Pickup::Stay: break;
    }
}

// Has the same effects as the thread's own drop, and also stores the thread's frame 2 so the
// thread shows greased.
void CFS_wrenchCrank::onVaselineDropped() {
    kit::retireHint(59);
    kit::removeItem(item::vaseline);
    CProgress::SETVAL(toolshed::vaselineDropped, 1);
    kit::play(toolshed::applyGunk);
    CProgress::SETFRAME(toolshed::viceVaseline, 2);
}
