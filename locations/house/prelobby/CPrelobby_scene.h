#pragma once
#include "framework/kit/Location.h"

class CFS_prelobbyVase;

// The first room above the cellar: the vase (whole, or smashed with the specimen key in it), a
// picture that creaks when poked, the way down to the cellar and on to the lobby.
class CPrelobby_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CPrelobby_scene();
    void init() override;

    virtual void onPicPoke();
    virtual void onVasePoke();
    virtual void showSceneBBt(int n);
    void showSceneBBt() override { showSceneBBt(1); }

    std::shared_ptr<CFS_prelobbyVase> vase;

protected:
    kit::SceneTable table() override;

private:
    void playChild(const std::string& name);
};
