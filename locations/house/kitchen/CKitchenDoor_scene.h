#pragma once
#include "framework/kit/Location.h"

class CFS_kitchenDoorKey;
class CKitchenDoorNail;
class CKitchenPlank;

// The close-up of the kitchen's back door: three planks held by six nails, which the hammer pulls
// (a plank falls when both its nails are out), and behind the middle plank the lock that the
// kitchen key opens.
class CKitchenDoor_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CKitchenDoor_scene();
    void SwitchFrom() override;

    // A nail's pull started or ended, or a nail was clicked.
    virtual void onNailClicked();
    virtual void onPlankClick();

    std::shared_ptr<CKitchenDoorNail> nail1;
    std::shared_ptr<CKitchenDoorNail> nail2;
    std::shared_ptr<CKitchenDoorNail> nail3;
    std::shared_ptr<CKitchenDoorNail> nail4;
    std::shared_ptr<CKitchenDoorNail> nail5;
    std::shared_ptr<CKitchenDoorNail> nail6;
    std::shared_ptr<CKitchenPlank> plankTop;
    std::shared_ptr<CKitchenPlank> plankMid;
    std::shared_ptr<CKitchenPlank> plankBot;
    std::shared_ptr<CFS_kitchenDoorKey> kitchenDoorKey;

protected:
    kit::SceneTable table() override;
};
