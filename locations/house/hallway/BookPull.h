#pragma once

// The vertical pull of one book of the hallway shelf (the per-frame motion of CPuzzleBook): the
// book eases towards its target y, speeding up by half a pixel per frame while it is more than
// eight steps away and slowing down near the target.
class BookPull {
public:
    static constexpr double kPulledDownY = 20;
    static constexpr double kHoveredY = 2;
    static constexpr double kSpeedStep = 0.5;
    // The slot width, where the side shadow sits.
    static constexpr double kBookWidth = 68;

    // What the book's inner clips show for its pull.
    struct Picture {
        double bookY;
        double topImgHeight;
        double coverHeight;
        double sideShadAlpha;
        double sideShadX;
        double sideShadHeight;
        double shadwAlpha;
    };

    // The y it moves towards: pulled down, hovered or up.
    double target() const;
    // One frame of the motion.
    void update_frame();
    // The inner clips' values for the current y; coverHeight is the cover's height when the book was made.
    Picture picture(double coverHeight) const;

    bool m_bSelected = false;
    // Nothing sets it today; it stays part of the target rule.
    bool m_bHovered = false;
    // Put in and still settling: clicks on it are ignored until it is up.
    bool m_bJustDropped = false;
    double m_nY = 0;
    double m_npullSpeed = kSpeedStep;
};
