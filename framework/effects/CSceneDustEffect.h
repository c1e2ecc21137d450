#pragma once
#include "engine/CTimerCallback.h"
#include "engine/Cargb.h"
#include "engine/reflect/IReflect.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/geom/Rectangle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace flash::display {
class BitmapData;
}
class CSceneDustMote;

// Glowing dust motes that drift, swirl, fade in and out, spawned only where the dust map (a
// grey-scale image from "assets") is bright, or anywhere in the spawn rectangle without one.
//
// Made with flash::display::create<CSceneDustEffect>(): init() registers the per-frame callback
// "CSceneDustEffect". The owner sets the "__" fields, then calls dynamicallyCreateImage.
class CSceneDustEffect : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
public:
    CSceneDustEffect();
    void init();

    virtual void setColorRGB(int red, int green, int blue);
    virtual void createDustMote();
    virtual void setDustMoteXYFromDustMap(CSceneDustMote& mote);
    virtual void update();
    // A new mote container; the dust map "assets:" + name when a name is given (none: the
    // rectangle); then 50 updates so motes are already about.
    virtual void dynamicallyCreateImage(const std::optional<std::string>& dustMapName);
    // Removes the callback, stops every mote (they stay in the container) and drops the map.
    // Safe to call twice.
    virtual void destructor();
    virtual void ChooseUpdateMethod();

    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    std::shared_ptr<flash::display::MovieClip> m_pBaseMC;
    flash::geom::Rectangle m_rRect;
    std::vector<std::shared_ptr<CSceneDustMote>> m_aDustMotes;
    bool __additiveBlend = true;
    double __MaxDustMotes = 10;
    double __spawn_chance = 30;
    double __alpha = 0.5;
    double __MaxZDepth = 400;
    double __MinZDepth = 30;
    double __Exponent = 10;
    double __WindXAmt = 0;
    double __TurbulenceScale = 6;
    double __TurbulenceSpeed = 0.005;
    double __GravityAmt = 0;
    corecode::Cargb __ColorRGB{255, 255, 255, 255};
    std::shared_ptr<const flash::display::BitmapData> m_pDustMapBMD;
};
