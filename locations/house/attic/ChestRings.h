#pragma once
#include <array>
#include <optional>

// The three rings on the attic chest's lid (the logic of CFS_atticChest's dial): a press picks a
// ring by its distance from the centre, the ring turns with the pointer's angle while held, and on
// release it snaps to 15-degree steps. When every ring is home (its mark at 0 degrees) the lid
// opens. The rings are not saved: every visit starts them at 90, 180 and 270 degrees.
//
// Pointer positions are in the rings clip's coordinates, whose origin is the centre.
class ChestRings {
public:
    static constexpr int kRingCount = 3;
    // Ring 0 (outer) lies above 216 up to 287 px from the centre, ring 1 above 145 up to 216,
    // ring 2 (inner) above 75 up to 145; nearer or farther picks nothing.
    static constexpr std::array<double, kRingCount + 1> kBandEdges{287, 216, 145, 75};
    static constexpr double kSnapStep = 15;
    // Within this of 0 degrees a ring counts as home.
    static constexpr double kHomeTolerance = 5;
    // The lid opens this long after the solution.
    static constexpr int kLidOpenDelayMs = 800;

    struct Release {
        // The ring that was held and snapped ("dial_align").
        std::optional<int> snapped;
        // This release solved the puzzle: every ring is at 0.
        bool solved = false;
    };

    ChestRings();

    // The start rotation of ring i: 15 x floor((i + 1) x 0.25 x 24 + 0.5).
    static double startRotation(int ring);
    // The ring whose band holds this distance from the centre.
    static std::optional<int> ringAt(double distance);
    // 15 x floor(rotation / 15 + 0.5): half-way rounds up.
    static double snap(double rotation);
    // Normalised into 0..360, below 5 or from 355 on.
    static bool isHome(double rotation);

    // A press: picks the ring under the pointer, if any. Rings no longer move once solved.
    std::optional<int> onRingDown(double x, double y);
    // Once a frame while a ring is held: the ring turns by the pointer's change of angle, taking
    // the short way round, so it follows the pointer across the 0/360 seam and through any number
    // of turns.
    void update(double x, double y);
    // Any release: snaps the held ring, then tests the solution (also when no ring was held).
    Release onRingUp();
    // True when every ring is home; then they are all set to 0 and the puzzle is solved for good.
    bool checkSolution();

    double rotation(int ring) const { return m_rotations.at(static_cast<size_t>(ring)); }
    std::optional<int> dragRing() const { return m_pDragRing; }
    bool isSolved() const { return m_bSolved; }

private:
    // The pointer's angle about the centre in degrees; none at the centre itself, where it has no direction.
    static std::optional<double> angleOf(double x, double y);

    std::array<double, kRingCount> m_rotations;
    std::optional<int> m_pDragRing;
    double m_nDragAng = 0;
    bool m_bSolved = false;
};
