#pragma once
#include "framework/kit/Location.h"

// The specimen room: a hub of four close-ups (the stuffed tiger, the wallpaper, the shelf with the
// hose pipe and the butterfly case) whose pictures here follow what was done in them, a journal
// page, and the light falling in through the window.
class CSpecimen_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CSpecimen_scene();

    virtual void onJournalClicked();

protected:
    kit::SceneTable table() override;
};
