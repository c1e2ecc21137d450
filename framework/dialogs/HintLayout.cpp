/*
 * Positions a hint dialog's header, text and picture from sizes measured elsewhere, using only
 * arithmetic. textWidthFor gives the width to lay the text out at, and isLong decides whether the
 * picture goes beside the text. place then turns the measured sizes into positions, shrinking a
 * picture that sits below the text to fit the room left.
 */
#include "framework/dialogs/HintLayout.h"

#include <algorithm>
#include <cmath>

double HintLayout::textWidthFor(double clipWidth, bool longImage, double imageWidth) {
    return longImage ? clipWidth - 2 * TEXT_IMAGE_BORDER - imageWidth : clipWidth - SIDE_BORDER;
}

// Example: 200 x 450 is tall (450 > 300 and 450 - 200 = 250 > 100), but 400 x 450 is not
// (difference 50).
bool HintLayout::isLong(double width, double height) { return height > 300 && height - width > 100; }

HintLayout::Result HintLayout::place(const Sizes& s) {
    Result r;
    r.headerX = std::floor(s.clipWidth / 2 - s.headerWidth / 2);
    r.headerY = HEADER_Y;

    // The height of text, borders and picture together; it is used only to centre a text that has
    // no picture.
    double total = s.textHeight + 2 * BORDER;
    if (s.hasImage) total += std::ceil(s.imageHeight) + TEXT_IMAGE_BORDER;
    if (s.hasImage && s.longImage) {
        const double besideImage = s.imageWidth + TEXT_IMAGE_BORDER;
        // Beside a tall picture, the text is centred in the clip's width right of the picture,
        // then moved 4 px right. Example: clip 800, picture 200, text 400: besideImage 240,
        // floor(280 + 240 - 200) + 4 = 324.
        r.textX = std::floor((s.clipWidth - besideImage) / 2 + besideImage - s.textWidth / 2) + 4;
    } else {
        r.textX = std::floor(s.clipWidth / 2 - s.textWidth / 2);
    }
    r.textY = s.hasImage ? std::floor(BORDER / 2 + s.headerHeight + BORDER)
                         : std::floor(s.clipHeight / 2 - total / 2) + BORDER;

    if (!s.hasImage) return r;
    r.imageWidth = s.imageWidth;
    r.imageHeight = s.imageHeight;
    if (s.longImage) {
        r.imageX = TEXT_IMAGE_BORDER;
        r.imageY = std::floor(s.clipHeight / 2 - r.imageHeight / 2);
        return r;
    }
    const double roomWidth = std::floor(s.clipWidth - 2 * BORDER);
    // Can be negative when the text reaches the clip's bottom, hence the 1-pixel floor in the
    // scaling below.
    const double roomHeight = std::floor(s.clipHeight - (2 * BORDER + r.textY + s.textHeight));
    // Shrunk uniformly to fit the room below the text; a text that fills the dialog leaves the
    // picture a single pixel high rather than a negative size.
    const auto scaleTo = [&r](double factor) {
        r.imageWidth *= factor;
        r.imageHeight *= factor;
    };
    // Width first, then height. Example: 600 x 300 in a 400 x 200 room scales by 2/3 to 400 x 200,
    // and the height step then leaves it alone.
    if (r.imageWidth > roomWidth && r.imageWidth > 0) scaleTo(std::max(roomWidth, 1.0) / r.imageWidth);
    if (r.imageHeight > roomHeight && r.imageHeight > 0) scaleTo(std::max(roomHeight, 1.0) / r.imageHeight);
    r.imageX = std::floor(s.clipWidth / 2 - r.imageWidth / 2);
    // Centred in the room under the text, then raised 10 px.
    r.imageY = std::floor(roomHeight / 2 - r.imageHeight / 2 + r.textY + s.textHeight + BORDER) - 10;
    return r;
}
