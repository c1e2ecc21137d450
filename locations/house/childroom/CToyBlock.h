#pragma once
#include "engine/reflect/CObject.h"
#include "locations/house/childroom/ToyBlockBody.h"

#include <memory>
#include <optional>
#include <string>

namespace flash::display {
class MovieClip;
}

// A plain block of the block toy (no letter): its clip, its row of the rack (the nearest 140-pixel
// line of its authored y), and its physics. The pointer is read in the block's own clip.
//
// Made with corecode::create<CToyBlock>(clip).
class CToyBlock : public corecode::CObject, public ToyBlockBody {
    CORECODE_REFLECT
public:
    static constexpr double kRowSpacing = 140;

    explicit CToyBlock(std::shared_ptr<flash::display::MovieClip> clip, double width = 38, double height = 45);
    // Clears its references (the neighbours are the scene's).
    void destructor() override;

    // The letter facing front; none for a plain block.
    virtual std::optional<std::string> getLetter() const { return std::nullopt; }
    // The frame's move, from the pointer.
    virtual void update();
    // Grabs the block where the pointer is.
    void startDrag();
    // Puts the clip where the physics has the block.
    void showPosition();
    // The pointer on the block now.
    bool isHit() const;

    std::shared_ptr<flash::display::MovieClip> m_pClip;
    int m_nRow = 0;

protected:
    double pointerX() const;
    double pointerY() const;
};
