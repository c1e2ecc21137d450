/*
 * Base for pop-up dialogs. loadClip fetches the clip from the asset loader; showDlg centres it,
 * puts the click blocker on its own layer and the clip on "dialogs"; the blocker's press listener
 * runs the close callback for presses outside the clip. m_bDisplayed keeps a second show from
 * adding things twice. takeOffStage only hides, while hideDlg and destructor also drop the clip,
 * the blocker and the callback, so the clip must be loaded again afterwards.
 */
#include "framework/dialogs/CBaseDlg.h"

#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "engine/app/TextField.h"
#include "engine/input/CMouse.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Sprite.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

// Exposes showDlg, hideDlg and destructor to the reflection layer by name.
CORECODE_METHODS(CBaseDlg, corecode::CObject, {"showDlg", corecode::method(&CBaseDlg::showDlg)},
                 {"hideDlg", corecode::method(&CBaseDlg::hideDlg)},
                 {"destructor", corecode::method(&CBaseDlg::destructor)})

namespace {
// Fallback sizes while the stage size is unset (0 or less).
double stageWidth() { return CG::stageWidth > 0 ? CG::stageWidth : 1363; }
double stageHeight() { return CG::stageHeight > 0 ? CG::stageHeight : 768; }

// Any other name, the empty one included, means no auto-size.
flash::text::TextFieldAutoSize autoSizeOf(const std::string& name) {
    using flash::text::TextFieldAutoSize;
    if (name == "center") return TextFieldAutoSize::CENTER;
    if (name == "right") return TextFieldAutoSize::RIGHT;
    if (name == "left") return TextFieldAutoSize::LEFT;
    return TextFieldAutoSize::NONE;
}
} // namespace

std::shared_ptr<flash::text::TextField>
CBaseDlg::getTextfield(const std::string& text, double width, double height, double size, std::uint32_t colour,
                       const std::string& alignment, const std::string& autoSize, bool multiline, bool wordWrap,
                       bool background, const std::string& fontFile) {
    // The game's fields name a font by its file's base name.
    std::string font = fontFile;
    // For example "hinttext1.ttf" becomes "hinttext1". The check is case-sensitive, and a name
    // that is just ".ttf" is kept whole.
    if (font.size() > 4 && font.compare(font.size() - 4, 4, ".ttf") == 0) font.resize(font.size() - 4);
    auto field = flash::display::create<flash::text::TextField>();
    // A width or height of 0 or less reaches init as 0; fractional sizes are truncated.
    field->init(0, 0, std::string(), font, size, colour, alignment, multiline, wordWrap,
                width > 0 ? static_cast<int>(width) : 0, height > 0 ? static_cast<int>(height) : 0);
    field->set_embedFonts(true);
    field->set_selectable(false);
    field->set_border(false);
    field->set_background(background);
    field->set_autoSize(autoSizeOf(autoSize));
    // The field takes no presses, so they reach the dialog.
    field->set_mouseEnabled(false);
    // Plain text: a hint may well contain "<" or "&".
    field->setText(text);
    return field;
}

void CBaseDlg::setPos(double x, double y) {
    if (!m_pClip) return;
    m_pClip->set_x(x);
    m_pClip->set_y(y);
}

void CBaseDlg::setCloseCb(CloseFunc func) { m_cbCloseDlg = std::move(func); }

// With no clip or no mouse every press counts as outside. The edges count as outside too: for a
// clip 400 wide, a press at x = 400 or x = 0 is outside.
bool CBaseDlg::pressOutsideClip() const {
    if (!m_pClip || !CG::mouse) return true;
    const double x = CG::mouse->getMouseX(m_pClip.get());
    const double y = CG::mouse->getMouseY(m_pClip.get());
    return x <= 0 || x >= m_pClip->width() || y <= 0 || y >= m_pClip->height();
}

// The pressed item is ignored; only the mouse position matters.
void CBaseDlg::onMDown(const corecode::SelectedItem& /*item*/) {
    if (!m_cbCloseDlg || !pressOutsideClip()) return;
    // A copy: closing usually disposes the dialog, which clears the field.
    const CloseFunc close = m_cbCloseDlg;
    close();
}

// Built fresh for each call, bound to this dialog: addClickBlock registers one and
// removeClickBlock builds another to unregister.
corecode::MouseFunc CBaseDlg::blockerFunc() { return corecode::MouseFunc::bind<&CBaseDlg::onMDown>(self<CBaseDlg>()); }

// This only records the settings; they take effect at the next addClickBlock.
void CBaseDlg::setBlockerState(bool blocker, const std::string& layer, bool visible) {
    m_bBlocker = blocker;
    m_szLayerOverride = layer;
    m_bBlockerVisible = visible;
}

// Does nothing when blocking is off. The sprite is built once and reused on later showings.
void CBaseDlg::addClickBlock() {
    if (!m_bBlocker) return;
    if (!m_pBlocker) {
        // One pixel stretched over the stage: a dim veil when visible, else all but clear.
        auto pixel =
            std::make_shared<flash::display::BitmapData>(1, 1, true, m_bBlockerVisible ? 0x77000000u : 0x11000000u);
        auto bitmap = flash::display::create<flash::display::Bitmap>(pixel);
        // Sized to the stage when first built; it is not resized on later showings.
        bitmap->set_width(stageWidth());
        bitmap->set_height(stageHeight());
        m_pBlocker = flash::display::create<flash::display::Sprite>();
        m_pBlocker->set_name("blocker");
        m_pBlocker->addChild(bitmap);
    }
    // The layer is m_szLayerOverride, "blocker" unless setBlockerState changed it.
    if (CG::layers) CG::layers->addChildToLayer(m_pBlocker, m_szLayerOverride);
    if (CG::mouse) CG::mouse->registerMDownListener(m_pBlocker, blockerFunc());
}

// Does nothing if no blocker was ever built. The listener is removed under the same m_bBlocker
// test that guards adding it.
void CBaseDlg::removeClickBlock() {
    if (!m_pBlocker) return;
    if (auto* parent = m_pBlocker->parent()) parent->removeChild(m_pBlocker.get());
    if (m_bBlocker && CG::mouse) CG::mouse->unregisterMDownListener(m_pBlocker, blockerFunc());
}

// Returns early when already displayed, so nothing is added twice. Example: stage 1363×768, clip
// 400×200, dy 0 gives x = 481.5 and y = 284.
void CBaseDlg::showCentred(double dy) {
    if (!m_pClip || m_bDisplayed) return;
    m_pClip->set_x(stageWidth() / 2 - m_pClip->width() / 2);
    m_pClip->set_y(stageHeight() / 2 - m_pClip->height() / 2 + dy);
    addClickBlock();
    if (CG::layers) CG::layers->addChildToLayer(m_pClip, "dialogs");
    m_bDisplayed = true;
}

void CBaseDlg::showDlg() { showCentred(0); }

// Shared by hideDlg and destructor. The clip stays loaded.
void CBaseDlg::takeOffStage() {
    removeClickBlock();
    if (m_pClip)
        if (auto* parent = m_pClip->parent()) parent->removeChild(m_pClip.get());
    m_bDisplayed = false;
}

// After this the dialog has no clip; it must be loaded again before the next show.
void CBaseDlg::hideDlg() {
    takeOffStage();
    destructor();
}

// Without an asset loader the clip is null, and showing it then does nothing.
void CBaseDlg::loadClip(const std::string& name) {
    m_szDlgName = name;
    m_pClip = CG::assetLoader ? CG::assetLoader->getMovieClip("assets:" + name) : nullptr;
}

// takeOffStage runs first, while m_pBlocker is still set, so the blocker can be unregistered. Only
// MovieClip2 clips get their own destructor call. A second call finds nothing to remove. Clearing
// the close callback here is why onMDown works on a copy.
void CBaseDlg::destructor() {
    takeOffStage();
    if (const auto clip = std::dynamic_pointer_cast<swfnew::movieclip2::MovieClip2>(m_pClip)) clip->destructor();
    m_pClip = nullptr;
    m_pBlocker = nullptr;
    m_cbCloseDlg = nullptr;
}
