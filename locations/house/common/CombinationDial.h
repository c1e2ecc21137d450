#pragma once
#include <functional>
#include <optional>

// The turning rule the house's combination dials share (the lobby safe and the hallway puzzle box):
// a press on a dial, then either a vertical drag of more than 20 px or the release, turns it by
// exactly one step. The dial clip then plays a roll animation and comes back to its rest frame,
// which is when its puzzle saves and checks.
//
// The gestures are the same for every dial; what a gesture does is each kind's own convention
// (the safe steps forwards on a drag downwards or a click, the puzzle box backwards), so a kind
// only says what a drag downwards and a drag upwards do.
class CombinationDial {
public:
    // The roll animations of the dial clip, by their frame labels "up" and "down".
    enum class Roll { Up, Down };
    // More than this many pixels from the press point turns the dial; exactly this many does not.
    static constexpr int kDragThreshold = 20;

    // What the dial clip does during a turn: start the roll animation and refresh its label clips
    // from the dial's value. Each kind calls them at its own points of a turn.
    struct ClipHooks {
        std::function<void(Roll)> startRoll;
        std::function<void()> refreshLabels;
    };

    virtual ~CombinationDial() = default;

    void setClipHooks(ClipHooks hooks) { m_hooks = std::move(hooks); }

    // The mouse went down on the dial, at pointer y in the dial clip's coordinates.
    void onMDown(double y);
    // Once a frame: while the press has not turned the dial yet, a pointer beyond the threshold
    // turns it. Gives the roll to play when it turned.
    std::optional<Roll> drag(double y);
    // Any release: a press that has not turned the dial turns it as a drag downwards does.
    std::optional<Roll> onMUp();

    // The dial clip is on its rest frame: true once after a turn (or a run of turns while it
    // rolled), the moment its puzzle saves the combination and checks it.
    bool comeToRest();
    // On the rest frame with no roll running; a rolling dial never counts as set.
    bool isAtRest() const { return !m_bRolling; }
    bool isPressed() const { return m_bDown; }

protected:
    // One step for a drag downwards (and for a click), and for a drag upwards; each starts the
    // roll, steps, refreshes the labels in its own order, and gives the roll.
    virtual Roll onDragDown() = 0;
    virtual Roll onDragUp() = 0;
    void startRoll(Roll roll) const {
        if (m_hooks.startRoll) m_hooks.startRoll(roll);
    }
    void refreshLabels() const {
        if (m_hooks.refreshLabels) m_hooks.refreshLabels();
    }

private:
    Roll turned(Roll roll);

    bool m_bDown = false;    // pressed and not yet turned
    int m_nDownY = 0;        // pointer y at the press, as an integer
    bool m_bChanged = false; // turned and not yet reported
    bool m_bRolling = false; // a roll animation has not come back to rest
    ClipHooks m_hooks;
};
