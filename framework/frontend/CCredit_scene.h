#pragma once
#include "framework/CBaseLocation.h"

#include <memory>

class CSimpleAnim;

// The credits: one timeline animation (the child "anim") that ends at its label "cbEnd"; then
// the game is cleared (the player's options stay) and the title comes back, so the next Play
// starts a new game. The bucket in the credits shows only to a player who still carries it.
class CCredit_scene : public CBaseLocation {
    CORECODE_REFLECT
public:
    CCredit_scene();
    void init() override;

    void SwitchFrom() override;
    void SwitchTo() override;
    void destructor() override;
    virtual void onCreditsPlayed();
    // The title, once; after the running scene change when one is under way.
    virtual void goToTitle();

    std::shared_ptr<CSimpleAnim> m_pCreditAnim;

private:
    bool m_bEnded = false;
};
