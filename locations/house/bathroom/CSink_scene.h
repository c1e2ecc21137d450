#pragma once
#include "framework/kit/Location.h"
#include "framework/kit/Particles.h"

#include <map>
#include <string>

class CFS_steamedMirror;
class CParticleEngine;
class CPause;
class CTweenObject;

// The sink close up: the cold tap runs whenever it is turned, one run at a time; the hot tap is
// stuck until the wrench frees it, and its one run of hot water steams up the mirror, which then
// shows a number written on the glass.
class CSink_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CSink_scene();

    void init() override;
    void destructor() override;

    virtual void onSinkClick();
    virtual void onHotClick();
    virtual void onHotOff();
    virtual void onHot();
    virtual void onWrenchAnimated();
    virtual void onWrenchUsed();
    virtual void setColdAvailable();
    virtual void onColdOff();
    virtual void onCold();

    std::shared_ptr<CFS_steamedMirror> m_pMirror;
    std::shared_ptr<CParticleEngine> m_pSteamPartEngine;
    std::shared_ptr<CParticleEngine> m_pPartSplashEngine;
    std::shared_ptr<CParticleEngine> m_pHotSplashPartEngine;
    std::shared_ptr<CPause> m_pPause;
    // True while the cold tap runs.
    bool m_bColdActive = false;

protected:
    kit::SceneTable table() override;

private:
    // Fades a child clip to the alpha over the seconds, replacing a fade still running on it; the
    // end callback runs only while the scene lives.
    void fade(const std::string& clip, double alpha, double seconds, void (CSink_scene::*onEnd)() = nullptr);

    std::map<std::string, std::shared_ptr<CTweenObject>> m_fades;
    kit::SceneParticles m_particles;
};
