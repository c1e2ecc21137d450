#pragma once
#include "engine/CTimerCallback.h"
#include "engine/reflect/CObject.h"

#include <cstddef>
#include <memory>

namespace flash::display {
class Bitmap;
class DisplayObjectContainer;
} // namespace flash::display

// A soft glow behind a piece of front-end text: a blurred copy of the object, put under all its
// content, whose alpha breathes on a sum of three sines between 0 and 0.75. Each glow starts at a
// random point of its pulse, so several glows on one screen are out of step.
//
// Made with corecode::create<CTitleTextEffect>(object): init() registers the per-frame callback
// "CTitleTextEffect" and makes the blurred copy. A missing object, or one with no area to copy,
// gets no copy. Blurring is the costly part of showing the title, so the blurred copies of the last
// few pictures are kept: an object showing exactly the same pixels again gets the kept copy.
class CTitleTextEffect : public corecode::CObject {
    CORECODE_REFLECT
public:
    explicit CTitleTextEffect(std::shared_ptr<flash::display::DisplayObjectContainer> object);
    void init() override;

    virtual void update();
    // Retires the per-frame callback and lets go of the object; safe to call twice.
    void destructor() override;
    virtual void addBlurryImage();

    // The glow's alpha at pulse clock k.
    static double glowAlpha(double k);
    // Forgets the blurred copies kept for objects showing the same pixels again (the title's next showing).
    static void clearGlowCache();
    static std::size_t glowCacheSize();
    // The blurred copy of an object as it shows now, made ahead on a worker thread so the frame
    // asking for it stays short (a screen built before its showing): its pixels are taken now, and
    // once finish() has kept the copy a glow made for the same pixels costs no blur. Null when the
    // copy is kept already or the object has nothing to glow.
    class GlowAhead {
    public:
        struct Work;
        explicit GlowAhead(std::unique_ptr<Work> work);
        ~GlowAhead();
        GlowAhead(const GlowAhead&) = delete;
        GlowAhead& operator=(const GlowAhead&) = delete;
        // Waits for the blur if it still runs, and keeps the copy.
        void finish();

    private:
        std::unique_ptr<Work> m_work;
    };
    static std::unique_ptr<GlowAhead> prepareGlowAhead(flash::display::DisplayObjectContainer& object);

    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    std::shared_ptr<flash::display::DisplayObjectContainer> m_pObject;
    double m_updateCount = 0;
    std::shared_ptr<flash::display::Bitmap> m_pBlurryImg;
};
