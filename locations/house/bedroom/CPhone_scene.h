#pragma once
#include "framework/kit/Location.h"
#include "locations/house/bedroom/DialledDigits.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CFS_phoneWire;
class CPhoneDial;
namespace corecode::sound {
class CSound;
}

// The telephone by the bed, close up: its cut cord, mended with the tape; the handset, lifted by
// a press anywhere; and the rotary dial. The number from the steamed mirror spells out a word in
// the phonetic alphabet, over and over; a few others play recorded calls or read out numbers. While
// a recording plays, dialling does nothing.
class CPhone_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CPhone_scene();

    void init() override;
    // Silences the phone and drops what its recordings would do next, then the rest.
    void destructor() override;

    virtual void callEnd();
    virtual void playSequence(std::vector<std::string> words);
    virtual void playPhonecall(const std::string& name);
    virtual void playPhonetics(int n = 1);
    virtual void playSolution();
    // The last digits dialled equal the number, compared from the end.
    virtual bool checkNumber(const std::vector<int>& number) const;
    virtual void onDialled(int hole);

    std::shared_ptr<CFS_phoneWire> wire;
    std::shared_ptr<CPhoneDial> dial;
    static inline const std::vector<int> m_aSolution{5, 5, 5, 7, 9, 1};
    DialledDigits m_aDialled;
    // The recorded piece now playing; while it is set, dialling is ignored.
    std::shared_ptr<corecode::sound::CSound> m_pSound;

protected:
    kit::SceneTable table() override;

private:
    // Plays a recorded piece of "SFX/mainbedroom_scene/" under its id.
    std::shared_ptr<corecode::sound::CSound> playPiece(const std::string& id, const std::string& file);
    // A piece whose file is missing is silent, and nothing would ever call it complete.
    static bool heard(const std::shared_ptr<corecode::sound::CSound>& piece);
    // The piece's end calls the method on this scene, as long as the scene is there.
    void whenPieceEnds(const std::shared_ptr<corecode::sound::CSound>& piece, std::function<void(CPhone_scene&)> next);
    void silence();
};
