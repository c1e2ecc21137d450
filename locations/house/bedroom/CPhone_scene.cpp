/*
 * Runs the phone close up. A CPhoneDial on the "dial" child reports holes, and onDialled turns
 * them into digits only while the wire shows its lifted frame and no recording is held. The
 * dialled digits are matched by their ending against a fixed list; a match plays a recorded call,
 * a sequence of words, or the repeating phonetic pieces. Each recording is held in m_pSound and
 * chained to the next through its completion callback, which refers to the scene only weakly.
 * silence, called from destructor, clears that callback and stops the piece.
 */
#include "locations/house/bedroom/CPhone_scene.h"

#include "engine/app/CG.h"
#include "engine/sound/CSound.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBbtManager.h"
#include "framework/CProgress.h"
#include "locations/house/HouseNames.h"
#include "locations/house/bedroom/CFS_phoneWire.h"
#include "locations/house/bedroom/CPhoneDial.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CPhone_scene, kit::Location, {"callEnd", corecode::method(&CPhone_scene::callEnd)},
                 {"playSolution", corecode::method(&CPhone_scene::playSolution)})

using namespace house;

namespace {
const char* const kRecordings = "SFX/mainbedroom_scene/";
const char* const kDialFirst = "dial_first";
const char* const kSolutionText = "\"FOXTROT ... LIMA ... ALPHA ... MIKE ... ECHO ...\"";
constexpr int kPhoneticPieces = 5;
} // namespace

CPhone_scene::CPhone_scene() : Location(scene::Phone) {}

kit::SceneTable CPhone_scene::table() {
    return kit::SceneTable().back(scene::MainBedroom).frameObject(wire, "FS_phoneWire").prebuild({scene::MainBedroom});
}

void CPhone_scene::init() {
    kit::Location::init();
    flash::utils::trace("solution: 555 791");
    // The dial's callback holds only a weak pointer, so a hole reported after the scene is gone
    // does nothing.
    const std::weak_ptr<CPhone_scene> weak = self<CPhone_scene>();
    if (const auto clip = child("dial"))
        dial = keep(corecode::create<CPhoneDial>(clip, [weak](int hole) {
            if (const auto me = weak.lock()) me->onDialled(hole);
        }));
}

void CPhone_scene::destructor() {
    // A second call returns at once, so silence and the base destructor run only once.
    if (destroyed()) return;
    silence();
    kit::Location::destructor();
    dial = nullptr;
}

void CPhone_scene::silence() {
    // Nothing of the phone may play or run on in the next scene: the piece stops at once and what
    // it would have started next is dropped.
    const auto piece = std::move(m_pSound);
    m_pSound = nullptr;
    if (!piece) return;
    piece->setPlaybackCompleteCB(nullptr);
    piece->stop();
    corecode::sound::CSoundManager::removeSound(piece->m_szID);
}

bool CPhone_scene::checkNumber(const std::vector<int>& number) const { return m_aDialled.endsWith(number); }

void CPhone_scene::onDialled(int hole) {
    // While a recording is held, the digit is not even recorded.
    if (m_pSound) return;
    if (!wire || wire->frame() != CFS_phoneWire::kLifted) {
        // Dialling with the handset down shows the caption only the first time, since the flag is
        // kept in progress and never cleared here.
        if (!CProgress::GETBOOL(kDialFirst)) {
            CProgress::SETBOOL(kDialFirst, true);
            kit::showCaption("mainbed2");
        }
        return;
    }
    const int digit = RotaryDial::digitOf(hole);
    flash::utils::trace("dialling " + std::to_string(digit));
    m_aDialled.add(digit);

    struct Number {
        std::vector<int> digits;
        std::function<void(CPhone_scene&)> act;
    };
    // Built once, on the first digit that reaches here. Order decides which action runs when more
    // than one number ends the dialled digits. Example: dialling 5,5,5,7,9,1 matches only the
    // first entry and plays the solution.
    static const std::vector<Number> kNumbers{
        {m_aSolution, [](CPhone_scene& s) { s.playSolution(); }},
        {{9, 9, 9}, [](CPhone_scene& s) { s.playPhonecall("emergency"); }},
        {{9, 1, 1}, [](CPhone_scene& s) { s.playPhonecall("emergency"); }},
        {{1, 2, 3}, [](CPhone_scene& s) { s.playPhonecall("speaking_clock"); }},
        {{6, 6, 6}, [](CPhone_scene& s) { s.playPhonecall("german"); }},
        {{8, 1, 4, 5, 6, 3},
         [](CPhone_scene& s) {
             s.playSequence({"lat", "n", "5", "2", "degrees", "2", "5", "dot", "6", "1", "7"});
         }},
        {{3, 9, 2, 4, 6, 0},
         [](CPhone_scene& s) {
             s.playSequence({"long", "e", "0", "degrees", "1", "6", "dot", "0", "5", "9"});
         }},
    };
    for (const Number& number : kNumbers)
        if (checkNumber(number.digits)) {
            number.act(*this);
            return;
        }
}

std::shared_ptr<corecode::sound::CSound> CPhone_scene::playPiece(const std::string& id, const std::string& file) {
    // Example: the file "emergency" plays SFX/mainbedroom_scene/emergency.ogg.
    return kit::play({id, kRecordings + file + ".ogg"});
}

bool CPhone_scene::heard(const std::shared_ptr<corecode::sound::CSound>& piece) { return piece && piece->isPlaying(); }

void CPhone_scene::whenPieceEnds(const std::shared_ptr<corecode::sound::CSound>& piece,
                                 std::function<void(CPhone_scene&)> next) {
    piece->setPlaybackCompleteCB(
        [weak = std::weak_ptr<CPhone_scene>(self<CPhone_scene>()), next = std::move(next)](const auto&) {
            // The weak pointer can still lock after destructor has run, so destroyed() is what
            // stops the chain then.
            if (const auto me = weak.lock(); me && !me->destroyed()) next(*me);
        });
}

void CPhone_scene::playPhonecall(const std::string& name) {
    // A call's number must be dialled again in full; playSequence keeps the digits as they are.
    m_aDialled.clear();
    if (CG::bbt) CG::bbt->showText("phone_" + name, true);
    m_pSound = playPiece(name, name);
    // A recording that cannot be heard would never end: the call ends at once instead.
    if (heard(m_pSound))
        whenPieceEnds(m_pSound, [](CPhone_scene& s) { s.callEnd(); });
    else
        callEnd();
}

void CPhone_scene::callEnd() {
    if (CG::bbt) CG::bbt->fadeBbtEarly();
    // Dropping the piece lets dialling through again.
    m_pSound = nullptr;
}

void CPhone_scene::playSequence(std::vector<std::string> words) {
    // Released first, so a list in which no word can be heard leaves dialling unblocked.
    m_pSound = nullptr;
    // A word that cannot be heard is skipped; the dialled digits stay as they are.
    while (!words.empty()) {
        const std::string word = words.front();
        words.erase(words.begin());
        const auto piece = playPiece("phone_" + word, word);
        if (!heard(piece)) continue;
        m_pSound = piece;
        // Each step plays the front word and hands on the rest. When the last word ends,
        // playSequence runs with an empty list and only clears m_pSound, which unblocks dialling.
        whenPieceEnds(piece, [rest = std::move(words)](CPhone_scene& s) { s.playSequence(rest); });
        return;
    }
}

void CPhone_scene::playSolution() {
    flash::utils::trace("gameComplete!");
    kit::retireHint(63);
    if (CG::bbt) CG::bbt->showTextString(kSolutionText, true);
    playPhonetics(1);
}

void CPhone_scene::playPhonetics(int n) {
    // The five pieces of the word, round and round until the player leaves; the piece held keeps
    // dialling blocked for the rest of the visit. A piece that cannot be heard is skipped, and
    // with none to be heard the word is not repeated (the last piece tried still blocks).
    for (int tries = 0; tries < kPhoneticPieces; ++tries, ++n) {
        // Keeps n within 1..5: after piece 5 ends, next is 6 and starts again at 1; a start
        // outside that range also becomes 1.
        if (n > kPhoneticPieces || n < 1) n = 1;
        m_pSound = playPiece("phonetics" + std::to_string(n), "phonetic_" + std::to_string(n));
        if (!heard(m_pSound)) continue;
        whenPieceEnds(m_pSound, [next = n + 1](CPhone_scene& s) { s.playPhonetics(next); });
        return;
    }
}
