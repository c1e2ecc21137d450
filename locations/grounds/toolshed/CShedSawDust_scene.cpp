/*
 * Runs the sawdust close-up in the tool shed: pliers and wood shavings to collect, each retiring
 * its hint, and a spider that appears once. The spider's shown flag is stored under kSpiderShown.
 * Once the flag is set, init leaves the spider hidden on its last frame; otherwise the spider
 * waits on frame 1. A click plays it only from frame 1 and only while the flag is unset.
 */
#include "locations/grounds/toolshed/CShedSawDust_scene.h"

#include "framework/CProgress.h"
#include "framework/CSimpleAnim.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CShedSawDust_scene, kit::Location,
                 {"onSpiderClick", corecode::method(&CShedSawDust_scene::onSpiderClick)},
                 {"onWoodShavingsCollected", corecode::method(&CShedSawDust_scene::onWoodShavingsCollected)},
                 {"onPliersCollected", corecode::method(&CShedSawDust_scene::onPliersCollected)})

using namespace grounds;

namespace {
// Progress key set by the first click that plays the spider.
constexpr const char* kSpiderShown = "spiderShown";
}

CShedSawDust_scene::CShedSawDust_scene() : Location(scene::ShedSawDust) {}

kit::SceneTable CShedSawDust_scene::table() {
    return kit::SceneTable()
        .back(scene::ToolShed)
        .item("pliers", item::pliers, [this] { onPliersCollected(); })
        .item("dust", item::woodShavings, [this] { onWoodShavingsCollected(); })
        .link("spider_link", [this] { onSpiderClick(); })
        .prebuild({scene::ToolShed});
}

void CShedSawDust_scene::init() {
    kit::Location::init();
    const auto spider = child("spider_anim");
    // Without a spider_anim child, m_pSpider stays null and spider clicks do nothing.
    if (!spider) return;
    if (CProgress::GETBOOL(kSpiderShown)) {
        // A spider already seen jumps to its last frame and is hidden, so a later visit does not
        // show it again.
        spider->gotoAndStop(spider->totalFrames());
        spider->set_visible(false);
    } else {
        spider->gotoAndStop(1);
    }
    // The wrapper is stored through keep and cleared again in the destructor.
    m_pSpider = keep(corecode::create<CSimpleAnim>(spider));
}

void CShedSawDust_scene::destructor() {
    // A second call does nothing once the scene is destroyed.
    if (destroyed()) return;
    m_pSpider = nullptr;
    kit::Location::destructor();
}

void CShedSawDust_scene::onSpiderClick() {
    if (CProgress::GETBOOL(kSpiderShown) || !m_pSpider || !m_pSpider->m_pClip) return;
    // Only frame 1 starts the appear animation, so a click while the animation plays is ignored.
    if (m_pSpider->m_pClip->currentFrame() != 1) return;
    m_pSpider->m_pClip->gotoAndPlay("appear");
    CProgress::SETBOOL(kSpiderShown, true);
}

void CShedSawDust_scene::onWoodShavingsCollected() { kit::retireHint(46); }

void CShedSawDust_scene::onPliersCollected() { kit::retireHint(47); }
