#include "tools/demo-data/GuiSymbols.h"

#include <cctype>

namespace demodata {
namespace {

// "bureauKey" -> "BK", "hammer" -> "Ha": a short, readable mark for a small tile.
std::string initials(const std::string& name) {
    std::string out(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name.front()))));
    for (std::size_t i = 1; i < name.size(); ++i)
        if (std::isupper(static_cast<unsigned char>(name[i]))) out += name[i];
    if (out.size() == 1 && name.size() > 1) out += name[1];
    return out;
}

} // namespace

const std::vector<std::pair<std::string, std::string>>& inventoryItems() {
    static const std::vector<std::pair<std::string, std::string>> items = {
        {"bellows", "bellows"},
        {"book", "book"},
        {"bucket", "bucket"},
        {"bureauKey", "bureau key"},
        {"carKeys", "car keys"},
        {"cellarKey", "cellar key"},
        {"churchKey", "church key"},
        {"coatHanger", "coat hanger"},
        {"crowbar", "crowbar"},
        {"drawerHandle", "drawer handle"},
        {"flashlight", "flashlight"},
        {"fuse", "fuse"},
        {"gardenGloves", "garden gloves"},
        {"gateKey", "gate key"},
        {"hammer", "hammer"},
        {"hosepipe", "hosepipe"},
        {"kitchenKey", "kitchen key"},
        {"knife", "knife"},
        {"matchstick", "matchstick"},
        {"newspaper", "newspaper"},
        {"padlockKey", "padlock key"},
        {"plasticKey", "plastic key"},
        {"pliers", "pliers"},
        {"plunger", "plunger"},
        {"ruby", "ruby"},
        {"screwdriver", "screwdriver"},
        {"shackKey", "shack key"},
        {"shears", "shears"},
        {"sledgehammer", "sledgehammer"},
        {"smallKey", "small key"},
        {"specimenKey", "specimen key"},
        {"spider", "spider"},
        {"spigot", "spigot"},
        {"squareCrank", "square crank"},
        {"superglue", "superglue"},
        {"tape", "tape"},
        {"telescopeLens", "telescope lens"},
        {"turpentine", "turpentine"},
        {"umbrella", "umbrella"},
        {"vaseline", "vaseline"},
        {"wateringCan", "watering can"},
        {"wateringCanF", "full watering can"},
        {"woodShavings", "wood shavings"},
        {"wrench", "wrench"},
    };
    return items;
}

void addGuiSymbols(AreaData& a) {
    // The bar spans the bottom 100 px of the 1363 x 768 stage; its origin is the bottom centre.
    // The inventory's shape is its hit area: 10 slots of 91 px, centred on x = 91 i.
    a.assets.clips.push_back(
        clip("CGui_mc", {-681.5, -100, 1363, 100})
            .withColor(0xCC15171C)
            .withoutCaption()
            .child("btn_back_bg", clip("btn_back_bg", {0, 0, 120, 90}).withColor(0xFF2E3542).withoutCaption(), -676,
                   -95)
            .child("backlink", clip("backlink", {0, 0, 100, 70}).withColor(0xFF56637A).captioned("back"), -666, -85)
            .child("inventory", clip("inventory", {-45, -45, 91 * 10, 90}).withColor(0x33FFFFFF).withoutCaption(), -500,
                   -50)
            .child("menu", clip("menu", {0, 0, 100, 70}).withColor(0xFF56637A).captioned("menu"), 455, -85)
            .child("hint", clip("hint", {0, 0, 100, 70}).withColor(0xFF7A6A3A).captioned("hint"), 565, -85));
    // Drawn over the selected item: a faint warm wash inside a bright frame, a little larger
    // than a tile.
    const uint32_t frame = 0xFFFFD060;
    a.assets.clips.push_back(
        clip("CInvItemHighlight", {-44, -44, 88, 88})
            .withColor(0x30FFD060)
            .withoutCaption()
            .child("top", clip("top", {0, 0, 88, 4}).withColor(frame).withoutCaption(), -44, -44)
            .child("bottom", clip("bottom", {0, 0, 88, 4}).withColor(frame).withoutCaption(), -44, 40)
            .child("left", clip("left", {0, 0, 4, 88}).withColor(frame).withoutCaption(), -44, -44)
            .child("right", clip("right", {0, 0, 4, 88}).withColor(frame).withoutCaption(), 40, -44));
    // The hint dialog: with a picture and without one (text only). Their sizes drive the layout;
    // the child "bg" is stopped by the dialog.
    for (const auto& [name, height] : {std::pair<const char*, double>{"CHint", 450}, {"CHint_small", 250}}) {
        a.assets.clips.push_back(
            clip(name, {0, 0, 800, height})
                .withColor(0xF21E1A16)
                .withoutCaption()
                .child("bg", clip("bg", {0, 0, 784, height - 16}).withColor(0xFF2E2822).withoutCaption().withFrames(2),
                       8, 8));
    }
    // Pictures some demo hints show: a wide one (shrunk under the text) and a tall one (beside it).
    a.assets.clips.push_back(clip(HINT_PICTURE_WIDE, {0, 0, 480, 240}).withColor(0xFF4F6B5A));
    a.assets.clips.push_back(clip(HINT_PICTURE_TALL, {0, 0, 180, 380}).withColor(0xFF6B4F5A));
    for (const auto& [name, display] : inventoryItems()) {
        a.assets.clips.push_back(clip(name + "_item", {-38, -38, 76, 76}).captioned(initials(name)));
        a.texts.emplace_back("item_" + name, display);
    }
}

} // namespace demodata
