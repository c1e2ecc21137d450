#pragma once
#include "framework/kit/Location.h"

class CFS_kitchenCupboard;
class CFS_kitchenDoor;
class CFS_kitchenSink;

// The kitchen, reached from the conservatory: the map on the wall, the sink, the drawer and
// cupboard and the boarded back door (each a close-up), and the props that only rattle or speak
// (garlic, pans, plates, the oven door).
class CKitchen_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CKitchen_scene();
    void init() override;

    virtual void onMapClicked();
    virtual void onGarlicClick();
    virtual void onPansClick();
    virtual void onPlatesClick();
    virtual void onOvenClick();

    std::shared_ptr<CFS_kitchenCupboard> m_pCupboard;
    std::shared_ptr<CFS_kitchenDoor> m_pDoor;
    std::shared_ptr<CFS_kitchenSink> m_pSink;

protected:
    kit::SceneTable table() override;

private:
    void playChild(const std::string& name);
};
