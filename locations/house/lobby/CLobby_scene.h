#pragma once
#include "framework/kit/Location.h"

class CFS_safeLink;
class CFS_studyDoor;

// The ground floor's hub: the landing upstairs, the hallway, the prelobby, the painting with the
// safe behind it, and the study door (locked until the study is first reached from above).
class CLobby_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CLobby_scene();

    std::shared_ptr<CFS_safeLink> safe_link;
    std::shared_ptr<CFS_studyDoor> studyDoor;

protected:
    kit::SceneTable table() override;
};
