#pragma once
#include "framework/kit/Location.h"

class CFS_safePainting;

// Close-up of the lobby painting and the wall safe behind it.
class CSafe_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CSafe_scene();

    std::shared_ptr<CFS_safePainting> safePainting;

protected:
    kit::SceneTable table() override;
    // The name and the millisecond clock.
    std::string switchToText() const override;
};
