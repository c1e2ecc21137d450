/*
 * Turns a State row into live engine objects on the children of one container, and owns them until
 * dispose. build makes a CLink per hotspot with its drop callbacks, a CSimpleAnim per animation
 * (played or stopped on frame 1), and a scene item per item, then plays the row's sounds. keep
 * adds hand-made objects to the same list. dispose destroys the list in reverse order of creation.
 */
#include "framework/kit/Wiring.h"

#include "engine/CBaseUpdateObject.h"
#include "engine/CFunctionsb.h"
#include "engine/input/CLink.h"
#include "framework/CSimpleAnim.h"
#include "framework/kit/SceneItem.h"
#include "platform/flash/display/MovieClip.h"

namespace kit {

void Wiring::build(const State& state, const flash::display::DisplayObjectContainer* container) {
    // A null container wires nothing, and no sounds play either. A missing child, by contrast,
    // skips only its own row.
    if (!container) return;
    for (const State::Link& spec : state.links()) {
        auto clip = CFunctionsb::getChildAsMovieClip(container, spec.child);
        if (!clip) continue;
        auto link = corecode::create<CLink>(clip, spec.click);
        for (const auto& [item, action] : spec.drops)
            link->addDropCB(item, [action](const std::string&) {
                if (action) action();
            });
        m_objects.push_back(link);
    }
    for (const State::Anim& spec : state.anims()) {
        auto clip = CFunctionsb::getChildAsMovieClip(container, spec.child);
        if (!clip) continue;
        auto anim = corecode::create<CSimpleAnim>(clip);
        if (spec.onEnd) anim->setEndCB(spec.onEnd);
        if (spec.onCustom) anim->setCustomCB(spec.onCustom);
        // playing separates State::anim from State::stoppedAnim. Both start from frame 1.
        if (spec.playing)
            clip->gotoAndPlay(1);
        else
            clip->gotoAndStop(1);
        m_objects.push_back(anim);
    }
    for (const State::Item& spec : state.items()) {
        auto clip = CFunctionsb::getChildAsMovieClip(container, spec.child);
        if (!clip) continue;
        // Goes through keep rather than a direct push, so a null result from makeSceneItem is not
        // stored.
        keep(makeSceneItem(clip, spec.name, spec.onTaken));
    }
    for (const Sound& s : state.sounds()) play(s);
}

void Wiring::keep(std::shared_ptr<corecode::CObject> object) {
    if (object) m_objects.push_back(std::move(object));
}

void Wiring::dispose() {
    // Moved out first: a destructor may run a callback that wires again.
    std::vector<std::shared_ptr<corecode::CObject>> objects;
    objects.swap(m_objects);
    // After the swap, m_objects is empty. Any object kept by a callback during these destructors
    // lands in the fresh list and waits for the next dispose, instead of joining this loop.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        // A delay or tween cancelled here must also leave the update list.
        if (auto* update = dynamic_cast<CBaseUpdateObject*>(it->get())) update->m_bDelete = true;
        (*it)->destructor();
    }
}

} // namespace kit
