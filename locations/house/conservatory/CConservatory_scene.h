#pragma once
#include "framework/kit/Location.h"

class CFS_consWindow;
class CFS_sofa;

// The conservatory between the hallway and the kitchen: three plants that sway when touched, the
// sofa and the broken window (each with its close-up), and the open door to the kitchen.
class CConservatory_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CConservatory_scene();

    virtual void onLeaf3Click();
    virtual void onLeaf2Click();
    virtual void onLeaf1Click();
    virtual void onKitchenDoorClicked();

    std::shared_ptr<CFS_consWindow> m_pWindowLink;
    std::shared_ptr<CFS_sofa> m_pSofa;

protected:
    kit::SceneTable table() override;

private:
    void swayLeaf(int n);
};
