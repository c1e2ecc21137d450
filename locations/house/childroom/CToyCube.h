#pragma once
#include "locations/house/childroom/CToyBlock.h"
#include "locations/house/childroom/CubeRoll.h"

// A letter cube of the block toy: a block 100 by 100 (so it weighs 100) that also rolls over when
// dragged up or down. Its four letters are the four characters of its clip's instance name; the
// face clips "top" and "bottom" show them by frame label, over the "shadow".
//
// Made with corecode::create<CToyCube>(clip).
class CToyCube : public CToyBlock {
    CORECODE_REFLECT
public:
    static constexpr double kSize = 100;

    explicit CToyCube(std::shared_ptr<flash::display::MovieClip> clip);
    void destructor() override;

    void clunk() override;
    std::optional<std::string> getLetter() const override { return m_roll.getLetter(); }
    void update() override;
    void stopDrag() override;
    void spin(double amount);

    const CubeRoll& roll() const { return m_roll; }

    std::shared_ptr<flash::display::MovieClip> m_pTopFace;
    std::shared_ptr<flash::display::MovieClip> m_pBottomFace;
    std::shared_ptr<flash::display::MovieClip> m_pShadow;

private:
    // The face clips as the roll lays them out.
    void showFaces();

    CubeRoll m_roll;
    // The faces' heights as drawn, so a face is scaled to the height the roll gives it.
    double m_nTopArtHeight = kSize;
    double m_nBottomArtHeight = kSize;
};
