#pragma once
#include "engine/CMainTimer.h"

#include <memory>
#include <vector>

class CBaseLocation;
class CTitle_scene;
namespace flash::display {
class BitmapData;
class DisplayObject;
} // namespace flash::display

// The title screen built ahead of its showing, a step a frame, while the screen before it (the
// publisher's logo at boot, or the screen fading out on the way back to the title) still shows, so the change to the
// title has no heavy frame: the scene and its clip are made, the logo's glow is blurred, the art and its effects are
// built (stopped), and each piece of it is drawn off screen so its vector shapes are rasterised into the renderer's
// caches. The scene manager's next "CTitle_scene" is then the prepared one; it starts running only
// when it is switched to. The pixels are those of a title built at the swap.
//
// The preparation waits for the screen that started it to finish arriving, keeps its rasters in
// use until it is taken, and is dropped when another scene than the title follows that screen.
class CTitlePreparation {
public:
    enum class Stage { Idle, Waiting, Glow, Scene, Art, Drawing, Ready };

    // Starts preparing for a change to the title from `from` (the scene showing now); nothing
    // when a preparation runs or is held already, or preparing is off.
    static void start(const std::shared_ptr<CBaseLocation>& from);
    // Asks for the title (under "fade") and, when the change begins, prepares it while `from`
    // fades out.
    static void gotoTitle(const std::shared_ptr<CBaseLocation>& from);
    // The prepared scene (however far it got), handed over once; null when there is none.
    static std::shared_ptr<CTitle_scene> take();
    // Drops a prepared scene that was not taken, and stops.
    static void reset();
    static Stage stage();
    // On by default; off builds the title at the swap, as without preparation (measurements).
    static void setEnabled(bool enabled);
    static bool enabled();

    // The frames between two draws that keep a ready scene's rasters in the renderer's caches
    // (they go after 120 frames unused).
    static constexpr int KEEP_ALIVE_FRAMES = 60;
    // The frames the logo's blur is given on its worker before the preparation waits for it.
    static constexpr int GLOW_FRAMES = 10;

private:
    static void step();
    // The off-screen frame at the stage's render size (made or remade when the size changed).
    static flash::display::BitmapData* scratchFrame();
    static void drawAhead(const flash::display::DisplayObject& piece);
    static void drop();
};
