#pragma once
#include "engine/CBaseUpdateObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace flash::display {
class Sprite;
}

// The "fade" transition: a black stage-sized cover on the layer "transitions" rises by its speed
// each frame (state 1), calls the midpoint method by name once it is fully opaque (state 2), then
// falls again in the same frame and on (state 3); at 0 it clears its layer and completes. While it
// lives, presses and releases reach no listener.
//
// Made with corecode::create<CBlackFader>(speed, stall).
class CBlackFader : public CBaseUpdateObject {
    CORECODE_REFLECT
public:
    explicit CBlackFader(double speed = 0.05, bool stall = false, std::uint32_t colour = 0x000000);
    void init() override;

    void Update() override;
    void OnComplete() override;
    // Clears the cover and the midpoint target; input flows again. Safe to call twice.
    void destructor() override;
    // The object and method name called by name at the midpoint (with the call count).
    virtual void setMidpointCB(const std::shared_ptr<corecode::IReflect>& target, const std::string& func);

    double m_nSpeed = 0.05;
    std::shared_ptr<flash::display::Sprite> m_FadeRect;
    int m_TransType = 1;
    int m_nCallCount = 0;
    bool m_bStallAtMidPoint = false;
    std::weak_ptr<corecode::IReflect> m_MidCB_Obj;
    std::string m_MidCB_Func;

protected:
    // Builds the cover, transparent at first.
    void makeCover();
    // Calls the midpoint target by name; true when it answered true.
    bool callMidpoint(int count);
    bool hasMidpoint() const { return !m_MidCB_Obj.expired(); }
    // Presses and releases stop reaching listeners until this fader ends.
    void blockInput();
    void unblockInput();

    std::uint32_t m_nColour;

private:
    bool m_bBlocking = false;
};
