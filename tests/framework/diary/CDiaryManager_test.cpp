// The journal file and the pages by number: what the manager reads, what it refuses, and which
// page object it shows.
#include "tests/framework/diary/DiaryTestEnv.h"

#include <climits>

namespace {

class CDiaryManagerTest : public DiaryTest {};

// Entries are kept in file order. The note element is skipped with a trace, and an entry without
// an id attribute reads as id 0.
TEST_F(CDiaryManagerTest, KeepsTheEntriesInFileOrderAndSkipsUnknownElements) {
    makeJournal(entry(7, "First page\nsecond line") + "<note>not a page</note>" +
                "<entry><title>No id</title><contents>Third</contents></entry>" +
                "<entry id=\"4\"><title/><contents/></entry>");
    const auto& pages = CG::diaryManager->m_aEntries;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0]->m_nId, 7);
    EXPECT_EQ(pages[0]->m_szTitle, "T7");
    EXPECT_EQ(pages[0]->m_szContents, "First page\nsecond line");
    EXPECT_EQ(pages[1]->m_nId, 0);
    EXPECT_EQ(pages[1]->m_szContents, "Third");
    // An empty element reads as the empty text.
    EXPECT_EQ(pages[2]->m_szTitle, "");
    EXPECT_EQ(pages[2]->m_szContents, "");
    EXPECT_TRUE(traced("unknown tag: note"));
    EXPECT_EQ(CG::diaryManager->m_szXMLFileName, "diary.xml");
}

// Numbers are 1-based positions, not ids: with ids 7, 1 and 3, number 1 gives "a". The numbers 0,
// -1, 4 and both int extremes return null with the range trace. Found pages trace nothing, so
// traces are cleared before each case.
TEST_F(CDiaryManagerTest, GetDiaryFindsPagesByPositionAndRefusesNumbersOutsideThem) {
    makeJournal(entry(7, "a") + entry(1, "b") + entry(3, "c"));
    struct Case {
        int number;
        const char* contents; // null: no page
    };
    for (const Case c : {Case{1, "a"}, Case{2, "b"}, Case{3, "c"}, Case{0, nullptr}, Case{-1, nullptr},
                         Case{4, nullptr}, Case{INT_MAX, nullptr}, Case{INT_MIN, nullptr}}) {
        traces.clear();
        const auto page = CG::diaryManager->getDiary(c.number);
        if (c.contents) {
            ASSERT_NE(page, nullptr) << c.number;
            EXPECT_EQ(page->m_szContents, c.contents);
            EXPECT_TRUE(traces.empty()) << c.number;
        } else {
            EXPECT_EQ(page, nullptr) << c.number;
            EXPECT_TRUE(traced("trying to access too high or low in the array of hints")) << c.number;
        }
    }
}

// A missing file traces its path under external/conf/, and a truncated one traces that it is not
// well-formed. Either way no entries are kept, and showing page 1 then yields no page and adds
// nothing to the diaries layer.
TEST_F(CDiaryManagerTest, AMissingOrBrokenFileLeavesTheJournalEmpty) {
    CG::diaryManager = corecode::create<CDiaryManager>();
    CG::diaryManager->loadFile("nothing.xml");
    EXPECT_TRUE(CG::diaryManager->m_aEntries.empty());
    EXPECT_TRUE(tracedPart("could not read external/conf/nothing.xml"));

    writeJournal("<diary><entry id=\"1\"><contents>cut off");
    CG::diaryManager->loadFile("diary.xml");
    EXPECT_TRUE(CG::diaryManager->m_aEntries.empty());
    EXPECT_TRUE(tracedPart("is not well-formed XML"));
    loadPageArt();
    CG::diaryManager->showDiaryEntry(1);
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(CG::layers->getLayer("diaries")->numChildren(), 0);
}

// showDiaryEntry also counts by position: position 1 opens the page with id 9. Reopening it after
// closing returns the same object, while position 2 gives a different one.
TEST_F(CDiaryManagerTest, APageWhoseIdDiffersFromItsPositionOpensUnderItsPositionAndIsKept) {
    loadPageArt();
    makeJournal(entry(9, "page one") + entry(1, "page two"));
    CG::diaryManager->showDiaryEntry(1);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->m_pDiaryData->m_szContents, "page one");
    const auto first = page();
    CG::diaryManager->closeDiaryEntry();
    // Its "id" (9) is not its position (1): it is still the same page.
    CG::diaryManager->showDiaryEntry(1);
    EXPECT_EQ(page(), first);
    CG::diaryManager->showDiaryEntry(2);
    EXPECT_NE(page(), first);
    EXPECT_EQ(page()->m_pDiaryData->m_szContents, "page two");
}

} // namespace
