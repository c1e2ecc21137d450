#pragma once
#include "framework/kit/Actions.h"

#include <string>
#include <utility>
#include <vector>

namespace kit {

// What one state of a frame-saved object (or a scene) wires, as a table row: hotspots with their
// click and the items they take, animations with their end callbacks, items lying there, sounds,
// and the state to store at once when this state only animates towards it.
//
//   state(2).anim("anim1", to(3)).sound(kNewspaperSlide)
//   state(4).link("link2", to(5))
//   state(1).link("link1", caption("cellar4")).drop(item::newspaper, [this] { onNewsDrop(); })
class State {
public:
    struct Link {
        std::string child;
        Action click; // null: the hotspot only takes items
        std::vector<std::pair<std::string, Action>> drops;
    };
    struct Anim {
        std::string child;
        Action onEnd;
        Action onCustom;
        bool playing = true;
    };
    struct Item {
        std::string child;
        std::string name;
        Action onTaken;
    };

    explicit State(int number = 0) : m_nNumber(number) {}

    // A hotspot on the child clip; its click may be null.
    State& link(std::string child, Action click = nullptr);
    // An item the last hotspot takes, and what using it there does.
    State& drop(std::string item, Action action);
    // A frame-label animation on the child clip, playing from its first frame.
    State& anim(std::string child, Action onEnd = nullptr, Action onCustom = nullptr);
    // The same, stopped on its first frame until the owner plays it (a poke on click).
    State& stoppedAnim(std::string child, Action onEnd = nullptr, Action onCustom = nullptr);
    // An item lying on the child clip; picked up once for the whole game.
    State& item(std::string child, std::string name, Action onTaken = nullptr);
    State& sound(Sound sound);
    // Stores this frame number without moving the clip: the state this one's animation ends in,
    // so leaving the scene mid-animation keeps the result.
    State& store(int frame);
    // Runs after the rest of the row is wired: the real code of a state, when it has some.
    State& then(Action action);

    int number() const { return m_nNumber; }
    const std::vector<Link>& links() const { return m_links; }
    const std::vector<Anim>& anims() const { return m_anims; }
    const std::vector<Item>& items() const { return m_items; }
    const std::vector<Sound>& sounds() const { return m_sounds; }
    int storedFrame() const { return m_nStore; }
    const Action& onEnter() const { return m_onEnter; }

private:
    int m_nNumber;
    std::vector<Link> m_links;
    std::vector<Anim> m_anims;
    std::vector<Item> m_items;
    std::vector<Sound> m_sounds;
    int m_nStore = 0;
    Action m_onEnter;
};

inline State state(int number) { return State(number); }

} // namespace kit
