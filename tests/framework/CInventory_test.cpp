// The GUI bar's inventory: slots, selection through the root press listener, the retain flag,
// the saved list, and items picked up in a scene.
#include "SceneTestEnv.h"

#include "engine/sound/CSoundManager.h"
#include "framework/CBacklink.h"
#include "framework/gui/CGui.h"
#include "framework/gui/CInventory.h"
#include "framework/gui/CInventoryItem.h"
#include "framework/gui/CItemInScene.h"
#include "framework/gui/CItemTooltip.h"
#include "tools/demo-data/GuiSymbols.h"

#include <algorithm>

namespace {

// The GUI bar on the demo data's art, with a spy scene standing in for the title.
class CInventoryTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        CCustomButton::setSoundPlayer([](auto&&...) {});
        demodata::AreaData art;
        demodata::addGuiSymbols(art);
        std::vector<demodata::ClipSpec> clips = art.assets.clips;
        clips.push_back(demodata::clip("CSpyA_scene_mc", {0, 0, 1363, 768}));
        clips.push_back(demodata::clip("demo_hammer", {-40, -40, 80, 80}));
        loadAssets(clips);
        std::string xml = "<texts><youFound>You found ITEMNAME.</youFound>";
        for (const auto& [tag, text] : art.texts) xml += "<" + tag + ">" + text + "</" + tag + ">";
        makeTexts(xml + "</texts>");
        CG::gui = corecode::create<CGui>();
        ASSERT_NE(CG::gui->m_pGuiClip, nullptr);
        // The bar as a location shows it, moved half a pixel so the inventory's origin sits on a
        // whole stage pixel and the slot table reads in the bar's own coordinates.
        CG::gui->m_pGuiClip->set_visible(true);
        CG::gui->m_pGuiClip->set_x(682);
        inv = CG::gui->m_pInventory;
        ASSERT_NE(inv, nullptr);
        origin = inv->m_pInventoryMC->localToGlobal({0, 0});
    }
    void TearDown() override {
        if (CG::gui) CG::gui->destructor();
        CG::gui = nullptr;
        inv = nullptr;
        SceneTest::TearDown();
    }

    // A press and release at a point of the bar's own coordinates.
    void clickBar(double localX, double localY = 0) {
        press(origin.x + localX, origin.y + localY);
        release(origin.x + localX, origin.y + localY);
    }
    void clickScenery() {
        press(600, 200);
        release(600, 200);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& i : inv->m_aItems) out.push_back(i->m_szName);
        return out;
    }
    int refusals() const {
        return static_cast<int>(std::count_if(traces.begin(), traces.end(), [](const std::string& l) {
            return l.find("to inventory. Does not exist.") != std::string::npos;
        }));
    }

    std::shared_ptr<CInventory> inv;
    flash::geom::Point origin;
};

TEST_F(CInventoryTest, ItemISitsAt91ITimesAndAPressPicksTheNearestSlot) {
    for (const char* name : {"hammer", "knife", "bucket"}) inv->addItem(name);
    for (std::size_t i = 0; i < inv->m_aItems.size(); ++i)
        EXPECT_DOUBLE_EQ(inv->m_aItems[i]->m_pItemMC->x(), 91.0 * static_cast<double>(i));

    struct Case {
        double x;
        std::optional<std::string> selected;
    };
    const Case cases[] = {
        {-46, std::nullopt}, {-45, "hammer"}, {0, "hammer"},
        {45.4, "hammer"},    {45.5, "knife"},                      // exactly half-way: the right-hand slot
        {91, "knife"},       {182, "bucket"}, {273, std::nullopt}, // past the end of the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        inv->clearSelection();
        clickBar(c.x);
        EXPECT_EQ(inv->selectedItemName(), c.selected);
        EXPECT_EQ(inv->m_pTool != nullptr, c.selected.has_value());
    }
}

TEST_F(CInventoryTest, ASelectionShowsItsHighlightAndNameAndPressingItAgainDeselectsIt) {
    inv->addItem("hammer");
    inv->addItem("bureauKey");
    clickBar(91);
    ASSERT_EQ(inv->selectedItemName(), "bureauKey");
    EXPECT_EQ(inv->m_pHighlight->parent(), inv->m_pInventoryMC.get());
    EXPECT_DOUBLE_EQ(inv->m_pHighlight->x(), 91);
    ASSERT_NE(inv->m_pTool, nullptr);
    EXPECT_EQ(inv->m_pTool->m_szItem, "bureau key");
    EXPECT_TRUE(CG::layers->layerContains("bbt", inv->m_pTool->m_pToolClip.get()));
    EXPECT_DOUBLE_EQ(inv->m_pTool->m_pToolClip->y(), 768 - 150);
    // The name is centred on the screen, its fading ends 30 px to either side.
    const auto& tool = inv->m_pTool->m_pToolClip;
    EXPECT_NEAR(tool->x() + (tool->width() - 60) / 2, 681.5, 0.01);
    const auto tooltip = inv->m_pTool->m_pToolClip;

    clickBar(91);
    EXPECT_EQ(inv->selectedItemName(), std::nullopt);
    EXPECT_EQ(inv->m_pHighlight->parent(), nullptr);
    EXPECT_EQ(tooltip->parent(), nullptr);

    clickBar(0);
    EXPECT_EQ(inv->selectedItemName(), "hammer");
    clickScenery();
    EXPECT_EQ(inv->selectedItemName(), std::nullopt);
}

TEST_F(CInventoryTest, WhileTheBarIsHiddenPressesNeverChangeTheSelection) {
    inv->addItem("hammer");
    inv->addItem("knife");
    clickBar(0);
    CG::gui->m_pGuiClip->set_visible(false);
    for (const double x : {0.0, 91.0}) {
        clickBar(x);
        EXPECT_EQ(inv->selectedItemName(), "hammer");
    }
    clickScenery();
    EXPECT_EQ(inv->selectedItemName(), "hammer");
}

TEST_F(CInventoryTest, AHotspotGetsTheItemFirstAndRetainKeepsItThroughThatPressOnly) {
    inv->addItem("hammer");
    auto spot = boxOnLayer("scene", "spot", 600, 200, 100, 100);
    std::vector<std::optional<std::string>> got;
    bool retain = true;
    CG::mouse->registerMDownListener(spot, [&](const corecode::SelectedItem& item) {
        got.push_back(item);
        if (retain) inv->retainItem();
    });
    clickBar(0);
    press(650, 250);
    release(650, 250);
    EXPECT_EQ(inv->selectedItemName(), "hammer");
    retain = false;
    press(650, 250);
    release(650, 250);
    EXPECT_EQ(inv->selectedItemName(), std::nullopt);
    EXPECT_EQ(got, (std::vector<std::optional<std::string>>{"hammer", "hammer"}));

    // A retain flag set outside a press does not outlive the next press.
    clickBar(0);
    inv->retainItem();
    clickScenery();
    EXPECT_EQ(inv->selectedItemName(), std::nullopt);
}

TEST_F(CInventoryTest, TheSavedListLoadsItemByItemAndKeepsWhatCannotBeShown) {
    struct Case {
        const char* text;
        std::vector<std::string> shown;
        int refused; // pieces refused: the first is traced, the rest counted in one line
        const char* savedAgain;
    };
    const Case cases[] = {
        {"hammer:knife:", {"hammer", "knife"}, 1, "hammer:knife:"},
        {"", {}, 0, ""},
        {"hammer:hammer:", {"hammer"}, 1, "hammer:"},
        // A missing picture: refused with its trace, but still the player's item.
        {"hammer:teapot:knife:", {"hammer", "knife"}, 2, "hammer:knife:teapot:"},
        {"knife", {"knife"}, 0, "knife:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        inv->addItem("bucket"); // replaced by every load
        traces.clear();
        inv->loadInventoryFromSaveString(std::string(c.text));
        EXPECT_EQ(names(), c.shown);
        EXPECT_EQ(refusals(), c.refused > 0 ? 1 : 0);
        EXPECT_EQ(tracedPart("cannot add " + std::to_string(c.refused - 1) + " more items of the saved list"),
                  c.refused > 1);
        EXPECT_EQ(inv->getInventorySaveString(), c.savedAgain);
        for (std::size_t i = 0; i < inv->m_aItems.size(); ++i) {
            EXPECT_DOUBLE_EQ(inv->m_aItems[i]->m_pItemMC->x(), 91.0 * static_cast<double>(i));
            EXPECT_EQ(inv->m_aItems[i]->m_pItemMC->parent(), inv->m_pInventoryMC.get());
        }
    }
    inv->loadInventoryFromSaveString(std::nullopt);
    EXPECT_EQ(names(), std::vector<std::string>{});
}

// Guards against a hostile save hanging the start-up and flooding the log: adding is indexed, and
// the items the art lacks are asked for quietly and traced once with a count.
TEST_F(CInventoryTest, ASavedListOfThousandsOfUnknownItemsLoadsWithTwoTraceLines) {
    std::string text = "hammer:";
    std::string savedAgain = "hammer:knife:";
    for (int i = 0; i < 5000; ++i) {
        const std::string junk = "junk" + std::to_string(i) + ":";
        text += junk + junk;
        savedAgain += junk;
    }
    traces.clear();
    inv->loadInventoryFromSaveString(text + "knife:");
    EXPECT_EQ(names(), (std::vector<std::string>{"hammer", "knife"}));
    EXPECT_TRUE(inv->hasItem("junk4999"));
    EXPECT_TRUE(tracedPart("cannot add junk0 to inventory. Does not exist."));
    // 4999 more names, and the empty piece after the last ":".
    EXPECT_TRUE(tracedPart("cannot add 5000 more items of the saved list to inventory. They do not exist."));
    EXPECT_EQ(traces.size(), 2u) << traces.back();
    EXPECT_EQ(inv->getInventorySaveString(), savedAgain);
    // Added one by one after the load, a missing picture is traced each time as before.
    inv->addItem("teapot");
    EXPECT_TRUE(tracedPart("cannot add teapot to inventory. Does not exist."));
}

TEST_F(CInventoryTest, ADuplicateOrAMissingPictureIsRefusedAndRemovingClosesTheGap) {
    inv->addItem("hammer");
    inv->addItem("knife");
    inv->addItem("hammer");
    EXPECT_EQ(names(), (std::vector<std::string>{"hammer", "knife"}));
    inv->addItem("teapot");
    EXPECT_TRUE(traced("cannot add teapot to inventory. Does not exist."));
    EXPECT_EQ(names(), (std::vector<std::string>{"hammer", "knife"}));
    EXPECT_TRUE(inv->hasItem("teapot"));
    EXPECT_EQ(inv->getInventorySaveString(), "hammer:knife:teapot:");

    clickBar(91);
    const auto hammerClip = inv->m_aItems[0]->m_pItemMC;
    inv->removeItem("hammer");
    EXPECT_EQ(inv->selectedItemName(), std::nullopt);
    EXPECT_EQ(hammerClip->parent(), nullptr);
    EXPECT_DOUBLE_EQ(inv->m_aItems[0]->m_pItemMC->x(), 0);
    inv->removeItem("teapot");
    inv->removeItem("nothing"); // only redraws
    EXPECT_EQ(inv->getInventorySaveString(), "knife:");
    inv->empty();
    EXPECT_EQ(inv->getInventorySaveString(), "");
    EXPECT_EQ(inv->m_pInventoryMC->numChildren(), 1); // the bar's own drawing
}

TEST_F(CInventoryTest, TheListIsSavedUnderInventoryAndComesBackInANewBar) {
    inv->addItem("hammer");
    inv->addItem("knife");
    EXPECT_TRUE(CG::savegame->m_bChanged);
    EXPECT_EQ(CG::savegame->m_aSaveCBs.back().m_cbSave(), "hammer:knife:");
    CG::savegame->saveToFile();
    flash::net::SolWriter::instance().waitUntilIdle();

    CG::gui->destructor();
    CG::savegame->destructor();
    CG::persSavegame->destructor();
    openStores();
    CG::gui = corecode::create<CGui>();
    inv = CG::gui->m_pInventory;
    EXPECT_EQ(names(), (std::vector<std::string>{"hammer", "knife"}));
}

TEST_F(CInventoryTest, ASceneItemGoesIntoTheBarWithItsCaptionAndSoundAndStaysCollected) {
    auto picture = clipOf("demo_hammer");
    CG::layers->addChildToLayer(picture, "scene");
    picture->set_x(300);
    picture->set_y(300);
    int pickedUp = 0;
    auto item = corecode::create<CItemInScene>(picture, "hammer");
    item->setCB([&] { ++pickedUp; });
    press(300, 300);
    release(300, 300);
    EXPECT_EQ(names(), std::vector<std::string>{"hammer"});
    EXPECT_FALSE(picture->visible());
    EXPECT_TRUE(CProgress::GETBOOL("hammer_collected"));
    EXPECT_EQ(CG::bbt->text(), "You found hammer.");
    EXPECT_EQ(pickedUp, 1);
    const auto sound = corecode::sound::CSoundManager::getSound("find_item");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->m_szGroup, "option");
    // The same press does not select the item it just put into the bar.
    EXPECT_EQ(inv->selectedItemName(), std::nullopt);

    press(300, 300);
    release(300, 300);
    EXPECT_EQ(pickedUp, 1);
    item->destructor();

    // The scene built again: the picture stays hidden and presses on it do nothing.
    auto again = clipOf("demo_hammer");
    CG::layers->addChildToLayer(again, "scene");
    auto rebuilt = corecode::create<CItemInScene>(again, "hammer");
    EXPECT_TRUE(rebuilt->m_bCollected);
    EXPECT_FALSE(again->visible());
    rebuilt->destructor();
}

TEST_F(CInventoryTest, TheBarBuildsHiddenWithItsButtonsAndTheMenuLeadsToTheTitle) {
    auto fresh = corecode::create<CGui>();
    EXPECT_FALSE(fresh->m_pGuiClip->visible());
    EXPECT_DOUBLE_EQ(fresh->m_pGuiClip->x(), 681.5);
    EXPECT_DOUBLE_EQ(fresh->m_pGuiClip->y(), 768);
    EXPECT_TRUE(CG::layers->layerContains("gui", fresh->m_pGuiClip.get()));
    EXPECT_EQ(fresh->m_pBacklinkBG->name(), "btn_back_bg");
    // The back button and its background stay hidden until a scene gives it a target.
    EXPECT_FALSE(fresh->m_pBacklinkBG->visible());
    EXPECT_EQ(fresh->m_pBacklink->m_pBtnMC->alpha(), 0);
    EXPECT_TRUE(fresh->m_pBacklink->m_bDisabled);
    fresh->m_pBacklink->setLink("CSpyB_scene");
    EXPECT_TRUE(fresh->m_pBacklinkBG->visible());
    EXPECT_EQ(fresh->m_pBacklink->m_pBtnMC->alpha(), 1);
    fresh->destructor();

    registerScene<CSpyA_scene>("CTitle_scene");
    CG::beenPlaying = false;
    CG::gui->onMenuClicked();
    EXPECT_TRUE(CG::beenPlaying);
    framesUntilFree();
    EXPECT_EQ(current(), "CTitle_scene");
}

TEST(CInventorySlots, APointOfTheBarFallsInTheSlotOfTheNearestCentre) {
    struct Case {
        double x;
        int slot;
    };
    const Case cases[] = {{-46, -1}, {-45.6, -1}, {-45, 0}, {0, 0}, {45.4, 0}, {45.5, 1}, {91, 1}, {136.5, 2}};
    for (const Case& c : cases) EXPECT_EQ(CInventory::slotAt(c.x), c.slot) << c.x;
}

} // namespace
