#include "framework/gui/CItemTooltip.h"

#include "engine/CLayerManager.h"
#include "engine/CTextTagReader.h"
#include "engine/app/CG.h"
#include "engine/app/TextField.h"
#include "platform/flash/display/Graphics.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/geom/Matrix.h"

CORECODE_METHODS(CItemTooltip, corecode::CObject, {"destructor", corecode::method(&CItemTooltip::destructor)})

namespace {
constexpr double kFadeBand = 30;
constexpr double kPlateAlpha = 0.7;

// A horizontal black band from x to x + width whose alpha goes from one stop to the other.
void fadeBand(flash::display::Graphics& g, double x, double width, double height, double alphaFrom, double alphaTo,
              double ratioFrom, double ratioTo) {
    flash::geom::Matrix box;
    // The gradient box spans the band: unit gradient square (1638.4 px) scaled to it.
    box.createBox(width / 1638.4, height / 1638.4, 0, x + width / 2, height / 2);
    g.beginGradientFill(flash::display::GradientType::LINEAR, {0x000000, 0x000000}, {alphaFrom, alphaTo},
                        {ratioFrom, ratioTo}, &box);
    g.drawRect(x, 0, width, height);
    g.endFill();
}
} // namespace

CItemTooltip::CItemTooltip(const std::string& itemName)
    : m_szItem(CG::textloader ? CG::textloader->getText("item_" + itemName) : itemName) {
    // An item missing from the text table is still named, by its own name.
    if (m_szItem.empty()) m_szItem = itemName;
}

void CItemTooltip::init() {
    createClip();
    if (CG::layers && m_pToolClip) CG::layers->addChildToLayer(m_pToolClip, "bbt");
}

void CItemTooltip::createClip() {
    using flash::display::Sprite;
    auto text = flash::display::create<flash::text::TextField>();
    text->init(0, 0, std::string(), std::string("hinttext1"), 36, 0xECE1CD, "left", false, false);
    text->set_selectable(false);
    text->set_border(false);
    text->set_autoSize(flash::text::TextFieldAutoSize::LEFT);
    text->set_mouseEnabled(false);
    text->setText(m_szItem);

    const double w = text->width();
    const double h = text->height();
    auto plate = flash::display::create<Sprite>();
    auto& g = plate->graphics();
    g.beginFill(0x000000, kPlateAlpha);
    g.drawRect(0, 0, w, h);
    g.endFill();
    fadeBand(g, -kFadeBand, kFadeBand, h, 0, kPlateAlpha, 0, 215);
    fadeBand(g, w, kFadeBand, h, kPlateAlpha, 0, 40, 255);

    m_pToolClip = flash::display::create<Sprite>();
    m_pToolClip->set_mouseEnabled(false);
    m_pToolClip->addChild(plate);
    m_pToolClip->addChild(text);
    const double stageW = CG::stageWidth > 0 ? CG::stageWidth : 1363;
    const double stageH = CG::stageHeight > 0 ? CG::stageHeight : 768;
    // Centred by what is drawn: the fade bands reach 30 px left of the sprite's origin.
    m_pToolClip->set_x((stageW - m_pToolClip->width()) * 0.5 + kFadeBand);
    m_pToolClip->set_y(stageH - 150);
}

void CItemTooltip::destructor() {
    if (!m_pToolClip) return;
    if (auto* parent = m_pToolClip->parent()) parent->removeChild(m_pToolClip.get());
    m_pToolClip = nullptr;
}
