#pragma once
#include "framework/kit/FrameObject.h"

class CFS_KitchenPlank;

// The back door as the kitchen shows it: 1 shut, with its three planks (each as its close-up left
// it), opening the close-up; 2 open, leading into the garden.
class CFS_kitchenDoor : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onOpenDoorClicked();
    virtual void onDoorClicked();
    void destructor() override;

    std::shared_ptr<CFS_KitchenPlank> m_plankTop;
    std::shared_ptr<CFS_KitchenPlank> m_plankBot;
    std::shared_ptr<CFS_KitchenPlank> m_plankMid;

protected:
    kit::States states() override;
    void onState(int n) override;
};
