#pragma once
#include "engine/input/MouseFunc.h"
#include "framework/CSimpleAnim.h"
#include "locations/house/common/CombinationDial.h"

#include <memory>
#include <string>

// The dial clip of the house's combination locks (the base of CSafeDial and CPuzzleDial): the clip
// rests on frame 2 and plays its "up" or "down" roll back to it; three label clips show the symbol
// and its two neighbours. A press, then a vertical drag of more than 20 px or the release, turns it
// by one step (the turning rule of CombinationDial; each kind gives the direction). When the clip
// comes to rest after a turn, the end callback (its puzzle's onDialStop) runs.
//
// Made with corecode::create<CDialKind>(clip, ...): init() registers the per-frame callback, a
// press listener on the dial clip and a release listener for every release.
class CDialAnim : public CSimpleAnim {
    CORECODE_REFLECT
public:
    // The label clips inside the dial clip: the shown symbol, the one before it and the one after it.
    CDialAnim(std::shared_ptr<flash::display::MovieClip> clip, std::string textChild, std::string oldChild,
              std::string topChild);
    void init() override;
    void update() override;
    // Unregisters both mouse listeners, then the anim; safe to call twice.
    void destructor() override;

    virtual void onMDown(const corecode::SelectedItem& item);
    virtual void onMUp(const corecode::SelectedItem& item);

    // The dial is at rest and shows the symbol that opens its lock.
    virtual bool check() const = 0;

    std::shared_ptr<flash::display::MovieClip> m_pText;
    std::shared_ptr<flash::display::MovieClip> m_pTextOld;
    std::shared_ptr<flash::display::MovieClip> m_pTextTop;

protected:
    virtual CombinationDial& dial() = 0;
    // The label clips go to the frames of the shown symbol and its neighbours.
    virtual void updateText() = 0;
    // A turn happened: the kind plays its sound (the dial already started the roll and refreshed
    // the labels, through the hooks set in init()).
    virtual void turned(CombinationDial::Roll roll) = 0;
    // A label clip stops on the frame labelled so.
    static void showLabel(const std::shared_ptr<flash::display::MovieClip>& label, const std::string& frame);
    double mouseY() const;

private:
    std::string m_szTextChild, m_szOldChild, m_szTopChild;
    corecode::MouseFunc m_downFunc;
    corecode::MouseFunc m_upFunc;
    bool m_bListening = false;
};
