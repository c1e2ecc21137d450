#pragma once
#include "framework/CBaseSaveFrameObject.h"
#include "framework/kit/State.h"
#include "framework/kit/Wiring.h"

#include <memory>
#include <string>
#include <vector>

class CPause;

namespace kit {

// A frame-saved object written as its table: states() lists what each state wires (see State),
// and the object builds that row whenever it shows the state, after disposing the previous
// row's hotspots, animations and items. What a state wires in every state goes in always().
// Handlers with real conditions stay methods of the subclass.
//
//   class CFS_newspaper : public kit::FrameObject {
//       using FrameObject::FrameObject;
//       kit::States states() override { return {state(1).link(...), state(2).anim("anim1", to(3)), ...}; }
//   };
//
// Made like every frame-saved object: corecode::create<CFS_x>(clip).
class FrameObject : public CBaseSaveFrameObject {
    CORECODE_REFLECT
public:
    using CBaseSaveFrameObject::CBaseSaveFrameObject;

    void init() override;
    void onEnterFrame1() override { enterState(1); }
    void onEnterFrame2() override { enterState(2); }
    void onEnterFrame3() override { enterState(3); }
    void onEnterFrame4() override { enterState(4); }
    void onEnterFrame5() override { enterState(5); }
    void onEnterFrame6() override { enterState(6); }
    void onEnterFrame7() override { enterState(7); }
    void onEnterFrame8() override { enterState(8); }
    void onEnterFrame9() override { enterState(9); }
    void onEnterFrame10() override { enterState(10); }
    // Disposes the state's and the always-present objects, then the base.
    void destructor() override;

    // The state now shown (the clip's frame); 0 without a clip.
    int frame() const;
    // Shows the animation state now and stores the state it ends in at once, so leaving the scene
    // mid-animation keeps the result.
    void animateThenStore(int animationState, int finalState);

protected:
    // The rows of the table; asked for once.
    virtual std::vector<State> states() { return {}; }
    // What exists in every state, wired once when the object is made.
    virtual State always() { return State(); }
    // Real code after a state's row is wired.
    virtual void onState(int /*n*/) {}

    // Table shorthands: to(n) stores state n and shows it; show(n) only shows it (and wires it) for
    // this visit, so the next build of the scene shows the stored state again.
    Action to(int n);
    Action show(int n);
    // A delay that belongs to the object: it goes with the object (not with the state).
    std::shared_ptr<CPause> after(double ms, Action action);
    // Keeps an object made by hand until the state is left.
    void keepForState(std::shared_ptr<corecode::CObject> object) { m_state.keep(std::move(object)); }
    // A widget (a puzzle, a lever) made on a child of the object's clip for the state now shown,
    // with its clip: corecode::create<T>(clip). It goes when the state is left; null when the
    // child is missing (traced by the lookup).
    template <class T>
    std::shared_ptr<T> makeForState(const std::string& child) {
        auto clip = childClip(child);
        if (!clip) return nullptr;
        auto widget = corecode::create<T>(std::move(clip));
        keepForState(widget);
        return widget;
    }

private:
    void enterState(int n);
    std::shared_ptr<flash::display::MovieClip> childClip(const std::string& name) const;

    std::vector<State> m_table;
    bool m_bTableRead = false;
    Wiring m_state;
    Wiring m_always;
};

using States = std::vector<State>;

// A frame-saved object that is nothing but its table (a link object, an open-then-enter door).
class TableFrameObject : public FrameObject {
    CORECODE_REFLECT
public:
    TableFrameObject(std::shared_ptr<flash::display::MovieClip> clip, States table, State always = State())
        : FrameObject(std::move(clip)), m_rows(std::move(table)), m_alwaysRow(std::move(always)) {}

protected:
    States states() override { return m_rows; }
    State always() override { return m_alwaysRow; }

private:
    States m_rows;
    State m_alwaysRow;
};

} // namespace kit
