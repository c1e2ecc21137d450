#include "framework/frontend/CTitlePreparation.h"

#include "engine/CFunctionsb.h"
#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "framework/CSceneManager.h"
#include "framework/frontend/CTitleTextEffect.h"
#include "framework/frontend/CTitle_scene.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/render/Renderer.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

namespace {

constexpr const char* kTitle = "CTitle_scene";

struct Preparation {
    bool enabled = true;
    CTitlePreparation::Stage stage = CTitlePreparation::Stage::Idle;
    std::weak_ptr<CBaseLocation> from;
    std::string fromName;
    std::shared_ptr<CTitle_scene> scene;
    corecode::CMainTimer::CallbackPtr tick;
    // The scene's pieces still to draw ahead, and the clips held still until the scene shows.
    std::vector<std::shared_ptr<flash::display::DisplayObject>> pieces;
    std::vector<std::shared_ptr<flash::display::MovieClip>> stopped;
    bool seenOnce = false;
    int sinceDraw = 0;
    // The off-screen frame the pieces are drawn into. Kept from one preparation to the next: made
    // anew, its first touch costs a frame's worth of page faults, which the way back to the title
    // has no idle frame to hide.
    std::unique_ptr<flash::display::BitmapData> scratch;
    std::unique_ptr<CTitleTextEffect::GlowAhead> glow;
    int glowFrames = 0;
};

Preparation& prep() {
    static Preparation p;
    return p;
}

// Off the stage, timelines would play on while the logo shows: a built-ahead scene must show the
// frames a scene built at the swap shows.
void holdStill(const std::shared_ptr<flash::display::DisplayObject>& object,
               std::vector<std::shared_ptr<flash::display::MovieClip>>& stopped) {
    const auto container = std::dynamic_pointer_cast<flash::display::DisplayObjectContainer>(object);
    if (!container) return;
    if (const auto clip = std::dynamic_pointer_cast<flash::display::MovieClip>(object); clip && clip->isPlaying()) {
        clip->stop();
        stopped.push_back(clip);
    }
    for (const auto& child : container->children()) holdStill(child, stopped);
}

} // namespace

void CTitlePreparation::setEnabled(bool enabled) {
    prep().enabled = enabled;
    if (!enabled) reset();
}

bool CTitlePreparation::enabled() { return prep().enabled; }

CTitlePreparation::Stage CTitlePreparation::stage() { return prep().stage; }

void CTitlePreparation::start(const std::shared_ptr<CBaseLocation>& from) {
    Preparation& p = prep();
    if (!p.enabled || p.stage != Stage::Idle || !from || !corecode::CMainTimer::started()) return;
    p.from = from;
    p.fromName = from->m_szName;
    p.stage = Stage::Waiting;
    p.tick = corecode::CMainTimer::addCallback("CTitlePreparation", [] { step(); });
}

void CTitlePreparation::gotoTitle(const std::shared_ptr<CBaseLocation>& from) {
    if (!CG::scenes) return;
    CG::scenes->GotoScene(kTitle);
    // A request refused as busy, or a change without cover frames, has nothing to prepare during.
    if (CG::scenes->m_bTransitionOn && CG::scenes->m_SceneInfo.szScene == kTitle && from &&
        CG::scenes->m_CurrentScene == from)
        start(from);
}

std::shared_ptr<CTitle_scene> CTitlePreparation::take() {
    Preparation& p = prep();
    // A blur still running is waited for: the title's glow then costs no blur of its own.
    if (p.glow) p.glow->finish();
    std::shared_ptr<CTitle_scene> scene = std::move(p.scene);
    // The clips play from here on, as those of a scene built now would.
    for (const auto& clip : p.stopped) clip->play();
    p.stopped.clear();
    drop();
    if (scene && scene->destroyed()) return nullptr;
    return scene;
}

void CTitlePreparation::reset() { drop(); }

void CTitlePreparation::drop() {
    Preparation& p = prep();
    if (p.tick) p.tick->destructor();
    p.tick = nullptr;
    p.stopped.clear();
    p.pieces.clear();
    p.seenOnce = false;
    p.glow.reset();
    p.glowFrames = 0;
    if (p.scene) p.scene->destructor();
    p.scene = nullptr;
    p.from.reset();
    p.fromName.clear();
    p.stage = Stage::Idle;
}

void CTitlePreparation::step() {
    Preparation& p = prep();
    const auto from = p.from.lock();
    // The screen that started it has gone and the title did not take the scene: another scene
    // came next.
    if (!from || from->destroyed() || !CG::scenes || !CG::assetLoader) {
        drop();
        return;
    }
    const bool changing = CG::scenes->m_bTransitionOn;
    const std::string& requested = CG::scenes->m_SceneInfo.szScene;
    if (changing && requested != kTitle && requested != p.fromName) {
        drop();
        return;
    }
    switch (p.stage) {
        case Stage::Idle: return;
        case Stage::Waiting:
            // Not while the logo still fades in: a long frame there would show.
            if (changing && requested == p.fromName) return;
            p.stage = Stage::Glow;
            [[fallthrough]];
        case Stage::Glow:
            // The blur is the heaviest piece: it runs on a worker while the logo shows, made from a
            // copy of the title's art showing exactly what the title text will (a press waits on
            // frame 1). The scene is built once it is kept.
            if (p.glow) {
                // A fixed number of frames, so the steps fall on the same frames however busy the
                // machine is; the blur takes a fraction of them, so the wait at the end is nil.
                if (++p.glowFrames < GLOW_FRAMES) return;
                p.glow->finish();
                p.glow.reset();
                p.stage = Stage::Scene;
                return;
            }
            if (!CG::beenPlaying) {
                if (const auto copy = CG::assetLoader->getMovieClip(std::string("assets:") + kTitle + "_mc")) {
                    const auto text = CFunctionsb::getChildAsMovieClip(copy.get(), "title_text");
                    if (text) text->gotoAndStop(1);
                    if (const auto logo = text ? CFunctionsb::getChildAsMovieClip(text.get(), "quillane") : nullptr)
                        p.glow = CTitleTextEffect::prepareGlowAhead(*logo);
                    copy->destructor();
                }
                if (p.glow) return;
            }
            p.stage = Stage::Scene;
            [[fallthrough]];
        case Stage::Scene:
            // The scene's clip (its timelines, shapes and images) a frame before its art.
            p.scene = corecode::create<CTitle_scene>();
            if (p.scene->m_pSceneClip) holdStill(p.scene->m_pSceneClip, p.stopped);
            p.stage = Stage::Art;
            return;
        case Stage::Art: {
            // The art stops what it must (the title text's timeline); the rest is held anew right after.
            for (const auto& clip : p.stopped) clip->play();
            p.stopped.clear();
            p.scene->buildArt();
            if (p.scene->m_pSceneClip) {
                holdStill(p.scene->m_pSceneClip, p.stopped);
                // The effects, added last, first: they are the costly ones to rasterise, and on the
                // way back from another screen the fade-out may end before every piece is drawn.
                const auto& children = p.scene->m_pSceneClip->children();
                p.pieces.assign(children.rbegin(), children.rend());
            }
            p.stage = Stage::Drawing;
            return;
        }
        case Stage::Drawing:
            // A piece is seen twice, a frame apart: its shapes are rasterised into the cache once
            // they have been seen unchanged twice, and each frame pays for one sighting only.
            if (!p.pieces.empty()) {
                drawAhead(*p.pieces.front());
                if (p.seenOnce) p.pieces.erase(p.pieces.begin());
                p.seenOnce = !p.seenOnce;
            }
            if (p.pieces.empty()) {
                p.stage = Stage::Ready;
                p.sinceDraw = 0;
            }
            return;
        case Stage::Ready:
            if (++p.sinceDraw >= KEEP_ALIVE_FRAMES && p.scene && p.scene->m_pSceneClip) {
                p.sinceDraw = 0;
                for (const auto& piece : p.scene->m_pSceneClip->children()) drawAhead(*piece);
            }
            return;
    }
}

flash::display::BitmapData* CTitlePreparation::scratchFrame() {
    Preparation& p = prep();
    const auto stage = flash::system::Runtime::instance().stage();
    if (!stage) return nullptr;
    const platform::render::FrameSize size = platform::render::Renderer::frameSize(*stage);
    if (size.width <= 0 || size.height <= 0) return nullptr;
    if (!p.scratch || p.scratch->width() != size.width || p.scratch->height() != size.height)
        p.scratch = std::make_unique<flash::display::BitmapData>(size.width, size.height, true, 0);
    return p.scratch.get();
}

void CTitlePreparation::drawAhead(const flash::display::DisplayObject& piece) {
    const auto stage = flash::system::Runtime::instance().stage();
    const auto layer = CG::layers ? CG::layers->getLayer("scene", true) : nullptr;
    flash::display::BitmapData* scratch = scratchFrame();
    if (!stage || !layer || !scratch) return;
    const platform::render::FrameSize size = platform::render::Renderer::frameSize(*stage);
    // Where the scene's clip will be: on the layer "scene", at the stage's render scale.
    platform::render::RenderOptions options;
    options.matrix = layer->concatenatedMatrix();
    options.matrix.concat(flash::geom::Matrix(size.scale, 0, 0, size.scale, 0, 0));
    options.filterScale = size.scale;
    auto& renderer = platform::render::Renderer::shared();
    renderer.render(piece, platform::render::RenderTarget::of(*scratch), options);
}
