/*
 * Drives the keyhole look. A press records the finger; each frame while held, the finger's move
 * goes to KeyholeView::drag, and after release KeyholeView::driftBack pulls the keyhole home.
 * Whenever the view changes, updateBlackSizes places the keyhole, the four black borders and the
 * background from the view's numbers. The constructor scales the clips before reading the
 * keyhole's size, because the view's centre and borders depend on that scaled size.
 */
#include "locations/house/specimen/CKeyholeLook.h"

#include "engine/app/CG.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CKeyholeLook, kit::DragController,
                 {"updateBlackSizes", corecode::method(&CKeyholeLook::updateBlackSizes)})

namespace {
// Copies a view rectangle onto a clip; an absent clip is skipped, so a missing border is simply
// not placed.
void place(const std::shared_ptr<flash::display::MovieClip>& clip, const KeyholeView::Rect& r) {
    if (!clip) return;
    clip->set_x(r.x);
    clip->set_y(r.y);
    clip->set_width(r.width);
    clip->set_height(r.height);
}
} // namespace

CKeyholeLook::CKeyholeLook(std::shared_ptr<flash::display::MovieClip> sceneClip, Clips clips)
    : DragController(std::move(sceneClip), "keyholescene"), m_clips(std::move(clips)) {
    // Uses the engine's stage size only when it is known; otherwise the view keeps its defaults of
    // 1363 by 768.
    if (CG::stageWidth > 0) m_view.stageWidth = CG::stageWidth;
    if (CG::stageHeight > 0) m_view.stageHeight = CG::stageHeight;
    // Scales the keyhole first so that the width and height read next are the scaled ones, which
    // the view's centre and borders use.
    if (m_clips.keyhole) {
        m_clips.keyhole->set_scaleX(1.6);
        m_clips.keyhole->set_scaleY(1.6);
        m_view.keyholeWidth = m_clips.keyhole->width();
        m_view.keyholeHeight = m_clips.keyhole->height();
    }
    if (m_clips.bg) {
        m_clips.bg->set_scaleX(1.2);
        m_clips.bg->set_scaleY(1.2);
    }
    // Centring needs the stage and keyhole sizes set above, so the first placement shows the
    // keyhole centred.
    m_view.centre();
    updateBlackSizes();
}

void CKeyholeLook::updateBlackSizes() {
    if (m_clips.keyhole) {
        m_clips.keyhole->set_x(m_view.x);
        m_clips.keyhole->set_y(m_view.y);
    }
    place(m_clips.top, m_view.top());
    place(m_clips.left, m_view.left());
    place(m_clips.right, m_view.right());
    place(m_clips.bottom, m_view.bottom());
    if (m_clips.bg) {
        m_clips.bg->set_x(m_view.backgroundX());
        m_clips.bg->set_y(m_view.backgroundY());
    }
}

void CKeyholeLook::onMDown() {
    m_bDragging = true;
    // Keeps the press point so the first held frame moves by the finger's travel since the press.
    const auto p = localPointer();
    m_nFingerX = p.x;
    m_nFingerY = p.y;
}

void CKeyholeLook::onMUp() { m_bDragging = false; }

void CKeyholeLook::update() {
    if (m_bDragging) {
        const auto p = localPointer();
        // Uses the move since the last frame, then stores the new point, so each bit of travel is
        // applied once.
        m_view.drag(p.x - m_nFingerX, p.y - m_nFingerY);
        m_nFingerX = p.x;
        m_nFingerY = p.y;
        updateBlackSizes();
    } else if (m_view.driftBack()) {
        updateBlackSizes();
    }
}
