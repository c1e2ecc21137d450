// Items used on a location: keys in locks, one item on several parts, items shared by two sites.
#include "KitTestEnv.h"

#include "framework/kit/FrameObject.h"
#include "framework/kit/ItemUse.h"

namespace {

// A lock: state 1 takes the key on "open_link", state 2 turns it, state 3 is unlocked.
class CFS_box : public kit::FrameObject {
public:
    using FrameObject::FrameObject;

protected:
    // When "cellarKey" is dropped on state 1's link, useKey takes the key from the inventory,
    // shows state 2 and stores 3 at once. State 2 then animates on to 3.
    kit::States states() override {
        return {
            kit::state(1).link("open_link").drop("cellarKey", [this] { kit::useKey(*this, "cellarKey", 2, 3); }),
            kit::state(2).anim("anim", to(3)),
            kit::state(3),
        };
    }
};

class ItemUseTest : public KitTest {
protected:
    // Turns on the GUI in KitTest, so a CGui with its inventory bar exists for these tests.
    bool withGui() const override { return true; }
    CInventory& inventory() { return *CG::gui->m_pInventory; }
    // Selects the item in the bar, then presses the hotspot with it.
    void useOn(const std::string& item, const std::shared_ptr<flash::display::MovieClip>& parent,
               const std::string& hotspot) {
        // The item's place in the list gives its slot: x is SLOT_WIDTH times the index, y is 0,
        // converted from the inventory clip to global coordinates. The third item, for example,
        // sits at 2 × SLOT_WIDTH.
        const auto it = std::find_if(inventory().m_aItems.begin(), inventory().m_aItems.end(),
                                     [&](const auto& i) { return i->m_szName == item; });
        // An ASSERT in this void helper ends only the helper, not the test, so later checks in the
        // test still run.
        ASSERT_NE(it, inventory().m_aItems.end()) << item;
        const auto slot = inventory().m_pInventoryMC->localToGlobal(
            {CInventory::SLOT_WIDTH * static_cast<double>(it - inventory().m_aItems.begin()), 0});
        press(slot.x, slot.y);
        release(slot.x, slot.y);
        // Pressing and releasing on the slot must leave the item selected before the hotspot is
        // clicked with it.
        ASSERT_EQ(inventory().selectedItemName(), item);
        clickChild(parent, hotspot);
    }
};

} // namespace

TEST_F(ItemUseTest, AKeyInItsLockLeavesTheInventoryAndTheUnlockedStateIsStoredAtOnce) {
    inventory().addItem("cellarKey");
    auto lock = corecode::create<CFS_box>(boxClip());
    useOn("cellarKey", lock->m_pClip, "open_link");
    EXPECT_FALSE(inventory().hasItem("cellarKey"));
    EXPECT_EQ(lock->frame(), 2);
    EXPECT_EQ(CProgress::GETFRAME("FS_box"), 3);
    lock->destructor(); // left while the key turns
    auto again = corecode::create<CFS_box>(boxClip());
    EXPECT_EQ(again->frame(), 3);
    again->destructor();
}

TEST_F(ItemUseTest, AnItemUsedOnSeveralPartsStaysSelectedUntilTheLastPart) {
    inventory().addItem("screwdriver");
    // Each drop decrements the counter first, so the calls pass keep = true, true, false. The item
    // stays selected and held after the first two parts and is removed at the third.
    int partsLeft = 3;
    auto box = corecode::create<kit::TableFrameObject>(
        boxClip(), kit::States{kit::state(1).link("open_link").drop("screwdriver", [&] {
            --partsLeft;
            kit::usePart("screwdriver", partsLeft > 0);
        })});
    useOn("screwdriver", box->m_pClip, "open_link");
    EXPECT_EQ(inventory().selectedItemName(), "screwdriver") << "kept selected for the next part";
    // The later clicks do not select the item again; they rely on it staying selected from the
    // first use.
    clickChild(box->m_pClip, "open_link");
    EXPECT_EQ(inventory().selectedItemName(), "screwdriver");
    EXPECT_TRUE(inventory().hasItem("screwdriver"));
    clickChild(box->m_pClip, "open_link");
    EXPECT_EQ(partsLeft, 0);
    EXPECT_FALSE(inventory().hasItem("screwdriver"));
    box->destructor();
}

TEST_F(ItemUseTest, ASharedItemLeavesAtItsLastPartOnlyWhenTheOtherSiteHasUsedIt) {
    for (const bool otherSiteDone : {false, true}) {
        SCOPED_TRACE(otherSiteDone ? "the garden gate is open" : "the garden gate is still shut");
        // The other site's stored frame decides the rule: 1 fails frameAtLeast 2, while 2 passes
        // it.
        CProgress::SETFRAME("FS_gardenGate", otherSiteDone ? 2 : 1);
        inventory().addItem("screwdriver");
        auto box = corecode::create<kit::TableFrameObject>(
            boxClip(), kit::States{kit::state(1).link("open_link").drop("screwdriver", [] {
                // Passing false marks this as the last part. With the rule, the item leaves the
                // inventory only if the garden gate's frame is at least 2; otherwise it is kept
                // for that site.
                kit::usePart("screwdriver", false, kit::SharedItemRule::frameAtLeast("FS_gardenGate", 2));
            })});
        useOn("screwdriver", box->m_pClip, "open_link");
        EXPECT_EQ(inventory().hasItem("screwdriver"), !otherSiteDone);
        // Not retained either way: the last part is done.
        EXPECT_EQ(inventory().selectedItemName(), std::nullopt);
        box->destructor();
        inventory().empty();
    }
}
