/*
 * Ties a CubeRoll to the cube's clips. The constructor builds the roll from the clip's instance
 * name and its place among its siblings, reads the face clips' drawn heights and lays the faces
 * out. Each frame, update() rolls by the pointer's vertical move, redraws the faces, then lets the
 * block slide. stopDrag and clunk run the block's part first, then the roll's.
 */
#include "locations/house/childroom/CToyCube.h"

#include "engine/CFunctionsb.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CToyCube, CToyBlock)

namespace {
// The clip's place among its parent's children, or 0 without a parent; its remainder by 4 picks
// the face shown first.
int childIndexOf(const std::shared_ptr<flash::display::MovieClip>& clip) {
    const auto* parent = clip ? clip->parent() : nullptr;
    return parent ? parent->getChildIndex(clip.get()) : 0;
}

// The face's unscaled height, so that scaleY = wanted height / this value; falls back when there
// is no face, its scale is 0, or the result is not positive.
double artHeight(const std::shared_ptr<flash::display::MovieClip>& face, double fallback) {
    if (!face || face->scaleY() == 0) return fallback;
    const double h = face->height() / face->scaleY();
    return h > 0 ? h : fallback;
}
} // namespace

CToyCube::CToyCube(std::shared_ptr<flash::display::MovieClip> clip)
    : CToyBlock(clip, kSize, kSize), m_roll(clip ? clip->name() : std::string(), childIndexOf(clip) % 4, kSize) {
    m_pTopFace = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "top");
    m_pBottomFace = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "bottom");
    m_pShadow = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "shadow");
    m_nTopArtHeight = artHeight(m_pTopFace, kSize);
    m_nBottomArtHeight = artHeight(m_pBottomFace, kSize);
    showFaces();
}

void CToyCube::destructor() {
    m_pTopFace = nullptr;
    m_pBottomFace = nullptr;
    m_pShadow = nullptr;
    CToyBlock::destructor();
}

void CToyCube::showFaces() {
    const auto show = [](const std::shared_ptr<flash::display::MovieClip>& clip, const CubeRoll::Face& face,
                         double art) {
        if (!clip) return;
        clip->gotoAndStop(face.letter);
        clip->set_scaleY(face.height / art);
        clip->set_y(face.y);
    };
    show(m_pTopFace, m_roll.top(), m_nTopArtHeight);
    show(m_pBottomFace, m_roll.bottom(), m_nBottomArtHeight);
}

void CToyCube::spin(double amount) {
    m_roll.spin(amount);
    showFaces();
}

void CToyCube::update() {
    // A clunked cube neither rolls nor slides.
    if (m_bClunked) return;
    m_roll.updateVertVelocity(m_bDragging, pointerY(), m_nFingerY);
    showFaces();
    CToyBlock::update();
    // Stored after the move, so the next frame's roll uses the pointer's travel over exactly one
    // frame.
    m_nFingerY = pointerY();
}

void CToyCube::stopDrag() {
    CToyBlock::stopDrag();
    m_roll.stopRoll();
}

void CToyCube::clunk() {
    CToyBlock::clunk();
    m_roll.clunk();
    showFaces();
}
