#pragma once
#include "framework/kit/Location.h"

class CSimpleAnim;

// The heap of saw dust in the shed: the pliers and the wood shavings to take, and a spider that
// gives the player a fright, once.
class CShedSawDust_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CShedSawDust_scene();
    void init() override;
    void destructor() override;

    virtual void onSpiderClick();
    virtual void onWoodShavingsCollected();
    virtual void onPliersCollected();

    std::shared_ptr<CSimpleAnim> m_pSpider;

protected:
    kit::SceneTable table() override;
};
