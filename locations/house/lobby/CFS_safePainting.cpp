/*
 * Drives the painting over the safe through five frames. In frames 1 to 3 a knife hotspot is built
 * on the child clip "knife_link", and each knife drop on it plays a cut sound and moves one frame
 * on. From frame 3 a safe puzzle is built on the "puzzle" child clip. Frame 5 offers the ruby and
 * the documents. This object owns the link and the puzzle and tears both down in destructor.
 */
#include "locations/house/lobby/CFS_safePainting.h"

#include "engine/CFunctionsb.h"
#include "engine/input/CLink.h"
#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "framework/kit/Journal.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/lobby/CSafePuzzle.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_safePainting, kit::FrameObject, {"onKnifeDrop", corecode::method(&CFS_safePainting::onKnifeDrop)},
                 {"onPicClick", corecode::method(&CFS_safePainting::onPicClick)},
                 {"setupKnifeLink", corecode::method(&CFS_safePainting::setupKnifeLink)},
                 {"onDocsClick", corecode::method(&CFS_safePainting::onDocsClick)},
                 {"onClickRuby", corecode::method(&CFS_safePainting::onClickRuby)})

kit::States CFS_safePainting::states() {
    return {
        kit::state(1).then([this] { setupKnifeLink(); }),
        kit::state(2).then([this] { setupKnifeLink(); }),
        kit::state(3).then([this] {
            setupKnifeLink();
            // Frame 3 always builds a new lock.
            makeLock();
        }),
        // The canvas hotspot goes once the canvas is open, so it never lies over the dials.
        kit::state(4).then([this] {
            dropKnifeLink();
            // If no lock exists yet, as when frame 4 is reached without passing through frame 3,
            // one is built here; otherwise the existing lock is kept.
            if (!safe) makeLock();
        }),
        kit::state(5)
            .item("ruby", item::ruby, [this] { onClickRuby(); })
            .link("safeDoc_link", [this] { onDocsClick(); })
            .then([this] {
                dropKnifeLink();
                kit::retireHint(17);
            }),
    };
}

void CFS_safePainting::destructor() {
    // A second call returns at once. The puzzle and the link are torn down before the base class.
    if (destroyed()) return;
    if (safe) safe->destructor();
    safe = nullptr;
    dropKnifeLink();
    FrameObject::destructor();
}

void CFS_safePainting::setupKnifeLink() {
    // Frames 1 to 3 each call this, so an existing link is kept rather than rebuilt.
    if (knife_link) return;
    const auto clip = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "knife_link");
    if (!clip) return;
    // Both callbacks hold only a weak pointer, so the link never keeps this object alive, and a
    // callback after it is gone does nothing.
    const std::weak_ptr<CFS_safePainting> weak = self<CFS_safePainting>();
    knife_link = corecode::create<CLink>(clip, [weak] {
        if (const auto me = weak.lock()) me->onPicClick();
    });
    knife_link->addDropCB(item::knife, [weak](const std::string&) {
        if (const auto me = weak.lock()) me->onKnifeDrop();
    });
}

void CFS_safePainting::dropKnifeLink() {
    if (knife_link) knife_link->destructor();
    knife_link = nullptr;
}

void CFS_safePainting::makeLock() {
    if (const auto clip = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "puzzle"))
        safe = corecode::create<CSafePuzzle>(clip);
}

void CFS_safePainting::onPicClick() {
    // In frames 2 and 3, or while an item is selected, a click shows nothing.
    if (frame() == 1 && !kit::selectedItem()) kit::showCaption("lobby3");
}

void CFS_safePainting::onKnifeDrop() {
    const int n = frame();
    // Drops outside frames 1 to 3 are ignored.
    if (n < 1 || n > 3) return;
    if (n == 3) {
        // The third cut also sets the lobby safe link's stored frame to 2, its canvas-cut picture.
        CProgress::SETFRAME(house::key::safeLink, 2);
        kit::retireHint(16);
        kit::showCaption("lobby4");
    }
    // The knife stays selected for the next cut and leaves the inventory at the third.
    kit::usePart(item::knife, n != 3);
    // Example: a drop in frame 2 plays "canvas_cut_2" from "SFX/lobby_scene/canvas_cut_2.ogg" and
    // moves to frame 3.
    const std::string cut = "canvas_cut_" + std::to_string(n);
    kit::play({cut, "SFX/lobby_scene/" + cut + ".ogg"});
    setFrame(n + 1);
}

void CFS_safePainting::onDocsClick() { kit::showJournalPage(4); }

void CFS_safePainting::onClickRuby() {
    flash::utils::trace("ruby picked up");
    kit::retireHint(18);
}
