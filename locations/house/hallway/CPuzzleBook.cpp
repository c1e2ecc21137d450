/*
 * Builds one shelf book from a library clip and draws it from a BookPull. The constructor finds
 * the nested clips, init numbers the book and puts it at rest, update_frame positions it, and
 * makeGap and onDrop turn it into an invisible drop target for the book item and back again. Any
 * clip may be missing, so each use is guarded, and a failed load leaves an object that does
 * nothing.
 */
#include "locations/house/hallway/CPuzzleBook.h"

#include "engine/CFunctions.h"
#include "engine/CFunctionsb.h"
#include "engine/app/CG.h"
#include "engine/input/CLink.h"
#include "locations/Items.h"
#include "platform/flash/display/MovieClip.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

#include <string>

CORECODE_METHODS(CPuzzleBook, corecode::CObject)

CPuzzleBook::CPuzzleBook() {
    // With no asset loader or no clip, m_pClip stays null and every later method returns early.
    if (CG::assetLoader) m_pClip = CG::assetLoader->getMovieClip("assets:CPuzzleBook_mc");
    if (!m_pClip) return;
    // cover and topImg are looked up inside book, and shadw inside cover; sideShad sits directly
    // on the root clip.
    book = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "book");
    cover = CFunctionsb::getChildAsMovieClip(book.get(), "cover");
    shadw = CFunctionsb::getChildAsMovieClip(cover.get(), "shadw");
    sideShad = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "sideShad");
    topImg = CFunctionsb::getChildAsMovieClip(book.get(), "topImg");
    // Taken before any pull resizes the cover, so picture() gets the cover's unpulled height.
    if (cover) m_coverHeight = cover->height();
}

void CPuzzleBook::init(int num) {
    m_nNum = num;
    if (!m_pClip) return;
    // Named by its number, so the shelf's books can be told apart.
    m_pClip->set_name("book" + std::to_string(num));
    // The cover's frame is the book's number: init(3) shows frame 3 and names the clip "book3".
    if (cover) cover->gotoAndStop(num);
    // Rest pose: no shadows and no top showing until a pull draws them.
    if (shadw) shadw->set_alpha(0);
    if (sideShad) sideShad->set_alpha(0);
    if (topImg) topImg->set_height(0);
}

void CPuzzleBook::makeGap(DropFunc drop) {
    if (!m_pClip) return;
    // The hotspot makes the clip invisible (alpha 0): the gap.
    m_pDropLink = corecode::create<CLink>(m_pClip, nullptr);
    // The dropped item's string is ignored, and an empty DropFunc is allowed and does nothing.
    m_pDropLink->addDropCB(item::book, [drop = std::move(drop)](const std::string&) {
        if (drop) drop();
    });
}

void CPuzzleBook::onDrop() {
    // Tearing down the link ends the drop target, so the book cannot be put in twice; alpha 1
    // undoes the gap's invisibility.
    if (m_pDropLink) m_pDropLink->destructor();
    m_pDropLink = nullptr;
    if (m_pClip) m_pClip->set_alpha(1);
}

void CPuzzleBook::update_frame(const BookPull& pull) {
    if (!m_pClip) return;
    m_pClip->set_y(pull.m_nY);
    // BookPull derives every other measure from its own state and the unpulled cover height; only
    // the clip's y is copied straight across.
    const BookPull::Picture p = pull.picture(m_coverHeight);
    if (book) book->set_y(p.bookY);
    if (topImg) topImg->set_height(p.topImgHeight);
    if (cover) cover->set_height(p.coverHeight);
    if (sideShad) {
        sideShad->set_alpha(p.sideShadAlpha);
        sideShad->set_x(p.sideShadX);
        sideShad->set_height(p.sideShadHeight);
    }
    if (shadw) shadw->set_alpha(p.shadwAlpha);
}

// Tears down the drop link first, then drops every clip reference; a second call finds them null
// and does nothing more.
void CPuzzleBook::destructor() {
    if (m_pDropLink) m_pDropLink->destructor();
    m_pDropLink = nullptr;
    m_pClip = nullptr;
    book = cover = shadw = sideShad = topImg = nullptr;
}
