#include "locations/house/childroom/CFS_matchDrawer.h"

#include "framework/CTweenObject.h"
#include "locations/Items.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFS_matchDrawer, kit::FrameObject,
                 {"onClickMatches", corecode::method(&CFS_matchDrawer::onClickMatches)})

namespace {
const kit::Sound kDrawer{"matchdrawer", "SFX/childrensbedroom_scene/blocks_side_opening.ogg"};
} // namespace

void CFS_matchDrawer::init() {
    // Read before the first state moves it.
    if (m_pClip) m_nShutX = m_pClip->x();
    kit::FrameObject::init();
}

kit::States CFS_matchDrawer::states() {
    const auto matches = [this] { onClickMatches(); };
    return {
        kit::state(1),
        kit::state(2).store(3).item("matches", item::matchstick, matches).sound(kDrawer),
        kit::state(3).item("matches", item::matchstick, matches),
    };
}

void CFS_matchDrawer::onState(int n) {
    m_pDrawerTween = nullptr;
    if (!m_pClip) return;
    switch (n) {
        case 2:
            m_pDrawerTween = corecode::create<CTweenObject>(m_pClip);
            m_pDrawerTween->addTween({{"x", m_nShutX + kSlide}}, "Regular.easeOut", 1.0);
            // Slid out, the drawer shows the open state it is already stored as, so its picture
            // does not stay on the sliding one until the room is entered again.
            m_pDrawerTween->setTweenCallback([showOut = show(3)](const auto&) { showOut(); });
            keepForState(m_pDrawerTween);
            break;
        case 3: m_pClip->set_x(m_nShutX + kSlide); break;
        default: m_pClip->set_x(m_nShutX); break;
    }
}

void CFS_matchDrawer::onClickMatches() { kit::retireHint(64); }
