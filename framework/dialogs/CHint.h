#pragma once
#include "framework/dialogs/CBaseDlg.h"
#include "framework/dialogs/HintLayout.h"

#include <memory>

class CHintData;
namespace flash::display {
class MovieClip;
}

// The hint dialog: the header "Hint", the hint's text and, when it has one, its picture, on the
// clip "CHint" (or "CHint_small" for a hint without a picture). A tall picture goes beside the
// text, any other below it, shrunk to the room left. A press outside the dialog closes it; the
// dialog is kept for the next press of the hint button.
//
// Made with corecode::create<CHint>(data), then loadHint().
class CHint : public CBaseDlg {
    CORECODE_REFLECT
public:
    explicit CHint(std::shared_ptr<CHintData> data);

    void onMDown(const corecode::SelectedItem& item) override;
    void showDlg() override;
    // Closes the dialog and keeps it.
    void hideDlg() override;
    void destructor() override;

    virtual std::shared_ptr<CHintData> getHintData() const;
    virtual void unloadHint();
    virtual bool isAvailable() const;
    virtual void setAvailable(bool available);
    // Scales the picture uniformly so that its width (byWidth) or its height becomes target.
    virtual void resizeImage(double target, bool byWidth);
    virtual void setImagePos(const HintLayout::Result& at);
    virtual void setHintTextPos(const HintLayout::Result& at);
    virtual void setHeaderTextPos(const HintLayout::Result& at);
    virtual void setElementPos();
    virtual void setText();
    virtual std::shared_ptr<flash::display::MovieClip> loadImage();
    virtual std::shared_ptr<flash::display::MovieClip> loadBaseClip();
    virtual void loadHint();

    // The sizes the layout works from, as measured now.
    HintLayout::Sizes measure() const;

    std::shared_ptr<CHintData> m_pHintData;
    std::shared_ptr<flash::text::TextField> m_tfHeader;
    std::shared_ptr<flash::text::TextField> m_tfText;
    std::shared_ptr<flash::display::MovieClip> m_pImage;
    int m_nBorder = static_cast<int>(HintLayout::BORDER);
    int m_nSideBorder = static_cast<int>(HintLayout::SIDE_BORDER);
    int m_nTextImageBorder = static_cast<int>(HintLayout::TEXT_IMAGE_BORDER);
    bool m_bLongImage = false;
};
