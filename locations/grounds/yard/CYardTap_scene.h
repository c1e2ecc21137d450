#pragma once
#include "framework/kit/Location.h"

#include <string>

class CFS_yardHoseCan;
class CFS_yardTapWater;
class CParticleEngine;
class CSimpleAnim;

// The yard tap close-up: the hose goes on the tap, the can under the hose, and a turn of the tap
// runs water for a while, onto the ground or into the can.
class CYardTap_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CYardTap_scene();
    void init() override;
    void destructor() override;

    // Shows the saved picture the running water interrupted, and lets the tap turn again.
    virtual void setCurrentElementFrame(int frame);
    virtual void playTapAnim(bool open);
    // Closes the tap; the interrupted picture comes back a third of the running time later.
    virtual void turnWaterOff(int frame = 0);
    virtual void showSplashPart(double x, double y);
    virtual void onTapClicked();

    std::shared_ptr<CFS_yardHoseCan> m_pCanHose;
    std::shared_ptr<CPause> m_Pause;
    std::shared_ptr<CPause> m_PauseStopWater;
    std::shared_ptr<CPause> m_PauseOff;
    std::shared_ptr<CSimpleAnim> m_pTapAnim;
    std::string m_szCurrentSaveFrame;
    double m_nWaterAnimTime = 1400;
    bool m_bWaterRunning = false;
    std::shared_ptr<CParticleEngine> m_pSplashPartEngine;
    std::shared_ptr<CFS_yardTapWater> m_pTapWater;

protected:
    kit::SceneTable table() override;

private:
    // A delay kept in one of the fields; the one it replaces is cancelled first.
    void startPause(std::shared_ptr<CPause>& field, double ms, std::function<void()> action);
    static void cancel(std::shared_ptr<CPause>& field);
    void finishSplash();
};
