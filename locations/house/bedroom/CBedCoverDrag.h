#pragma once
#include "framework/kit/DragController.h"
#include "locations/house/bedroom/BedCoverSlide.h"

// The bed cover on its object's clip: pressed on the cover, released anywhere, moved every frame
// ("coverUpdate") with the finger's x read in the object's clip while that clip shows its one state.
class CBedCoverDrag : public kit::DragController {
    CORECODE_REFLECT
public:
    // `objectClip` is the cover object's clip (the finger's coordinates), `cover` its child.
    CBedCoverDrag(std::shared_ptr<flash::display::MovieClip> objectClip,
                  std::shared_ptr<flash::display::MovieClip> cover);
    void destructor() override;

    const BedCoverSlide& slide() const { return m_slide; }

protected:
    void onMDown() override;
    void onMUp() override;
    void update() override;

private:
    std::shared_ptr<flash::display::MovieClip> m_pCover;
    BedCoverSlide m_slide;
};
