#pragma once

// Where the parts of a hint dialog go, from the sizes of its clip, its two texts and its picture.
// Kept apart from the dialog so the arithmetic can be checked with made-up text sizes.
struct HintLayout {
    static constexpr double BORDER = 40;            // above and below the text
    static constexpr double SIDE_BORDER = 60;       // the text is the clip's width minus this
    static constexpr double TEXT_IMAGE_BORDER = 40; // between picture and text
    static constexpr double HEADER_Y = 8;

    struct Sizes {
        double clipWidth = 0, clipHeight = 0;
        double headerWidth = 0, headerHeight = 0;
        double textWidth = 0, textHeight = 0;
        bool hasImage = false;
        bool longImage = false; // tall: beside the text instead of below it
        double imageWidth = 0, imageHeight = 0;
    };
    struct Result {
        double headerX = 0, headerY = 0;
        double textX = 0, textY = 0;
        double imageX = 0, imageY = 0, imageWidth = 0, imageHeight = 0;
    };

    // The text's width before it is laid out: the clip's width less the side border, or, beside
    // a tall picture, what the picture and its borders leave.
    static double textWidthFor(double clipWidth, bool longImage, double imageWidth);
    // A picture is tall when it is higher than 300 px and higher than wide by more than 100 px.
    static bool isLong(double width, double height);
    static Result place(const Sizes& s);
};
