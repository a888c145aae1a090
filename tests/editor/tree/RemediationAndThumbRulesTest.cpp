/*
 * Checks which screens may serve as remediation targets or candidates, how a pass mark is clamped,
 * and which screens get a thumbnail, of what size and with what caption. The course tests add
 * screens to a TreeCourse and hand its document straight to the rules without filling the tree, so
 * the outline keys and types in the document's lists decide the result. Screen lists are compared
 * as one joined string of keys, which checks order as well as membership.
 */
#include "document/PageTypes.h"
#include "document/RemediationRules.h"
#include "editor/tree/ThumbRules.h"
#include "editor/tree/TreeFixture.h"

#include <gtest/gtest.h>

using kvtest::TreeCourse;
using namespace kv;
using namespace kv::editor;

namespace {
std::string Keys(const std::vector<CMetaMPage*>& screens) {
    std::string out;
    for (CMetaMPage* s : screens) {
        out += (out.empty() ? "" : " ") + s->GetOutlineKey().ToUtf8();
    }
    return out;
}
} // namespace

TEST(RemediationRules, ScreensInsideARemediationAreNotTargets) {
    // A remediation counts as inside itself, and letter case is ignored. Sharing the leading text
    // is not enough: 0_50 is outside 0_5.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"0_5", "0_5", true},   {"0_5", "0_5_1", true}, {"0_5", "0_5_1_2", true}, {"r0_5", "R0_5_1", true},
        {"0_5", "0_50", false}, {"0_5", "0_6", false},  {"0_5", "0", false},      {"0_5", "0_", false},
    };
    for (const auto& [rem, id, inside] : cases) {
        EXPECT_EQ(IsInsideRemediation(rem, id), inside) << rem << " / " << id;
    }

    TreeCourse c;
    c.Add("0_1", pt_document);
    c.Add("0_2", pt_container);
    c.Add("0_3", pt_question);
    c.Add("0_4", pt_asmt_folder);
    c.Add("0_5", pt_remediation);
    c.Add("0_5_1", pt_document);
    c.Add("0_50", pt_question);
    c.Add("0_6", pt_activity);
    c.Add("0_7", pt_asmt_container);
    c.Add("0_8", pt_asmt_document);
    // 0_5 and its content 0_5_1 drop out, and so do the container and assessment types; 0_50 stays
    // because it is a sibling.
    EXPECT_EQ(Keys(RemediationTargets(c.doc)), "0_1 0_3 0_50 0_6");
}

TEST(RemediationRules, CandidatesCountedIdsAndPassMarks) {
    TreeCourse c;
    CMetaMPage* q1 = c.Add("1", pt_question);
    c.Add("2", pt_branching_question);
    CMetaMPage* q3 = c.Add("3", pt_question);
    c.Add("4", pt_activity);
    EXPECT_EQ(Keys(RemediationCandidates(c.doc, {})), "1 3");
    EXPECT_EQ(Keys(RemediationCandidates(c.doc, {q1->GetId()})), "3");
    // The result keeps the order of the ids passed in, not the course order, and drops 4711, which
    // no screen has.
    EXPECT_EQ(ExistingScreenIds(c.doc, {q3->GetId(), 4711, q1->GetId()}),
              (std::vector<int>{q3->GetId(), q1->GetId()}));

    // A mark outside 0 to 100 becomes 80, not the nearest limit, so 101 and -1 both give 80.
    const std::pair<int, int> marks[] = {{101, 80}, {-1, 80}, {0, 0}, {100, 100}, {55, 55}};
    for (const auto& [in, out] : marks) {
        EXPECT_EQ(ClampPassMark(in), out) << in;
    }
}

TEST(ThumbRules, SizesForThePageShape) {
    // The small size is 100 wide with the height scaled and cut to a whole number: 680 * 100 /
    // 1008 gives 67. A square page takes the portrait sizes.
    const std::tuple<int, int, CSize, CSize, CSize> cases[] = {
        {1008, 680, CSize(100, 67), CSize(190, 140), CSize(190, 170)},
        {680, 1008, CSize(100, 148), CSize(140, 190), CSize(170, 190)},
        {800, 800, CSize(100, 100), CSize(140, 190), CSize(170, 190)},
    };
    for (const auto& [w, h, small, large, render] : cases) {
        EXPECT_EQ(SmallThumbSize(w, h), small) << w << "x" << h;
        EXPECT_EQ(LargeThumbSize(w, h), large) << w << "x" << h;
        EXPECT_EQ(LargeRenderSize(w, h), render) << w << "x" << h;
    }
}

TEST(ThumbRules, CaptionsCountThePositionInTheWholeList) {
    const char* ids[] = {"1", "2", "2_1", "2_2", "3", "4", "5", "P6_1", "G1_1"};
    std::string captions;
    for (int i = 0; i < 9; ++i) {
        captions += (i ? " " : "") + ThumbCaption(i, ids[i]).ToUtf8();
    }
    // The number is the index plus one and the leading letter is kept, so P6_1 at index 7 reads
    // P8.
    EXPECT_EQ(captions, "1 2 3 4 5 6 7 P8 G9");
}

TEST(ThumbRules, FolderKindsGetNoThumbnailAndStrayLettersGoWhenTheListIsRefilled) {
    TreeCourse c;
    c.Add("1", pt_container);
    c.Add("1_1", pt_document);
    c.Add("P2", pt_question); // a popup dragged among the main screens
    c.Add("3", pt_folder);
    c.Add("4", pt_asmt_folder);
    c.Add("5", pt_asmt_container);
    c.Add("6", pt_remediation);
    c.Add("P7", pt_popups_only, TreeCourse::List::Popups);
    c.Add("P7_1", pt_document, TreeCourse::List::Popups);
    c.Add("G1", pt_glossary, TreeCourse::List::Glossary);
    c.Add("G1_1", pt_document, TreeCourse::List::Glossary);
    EXPECT_EQ(CountAllScreens(c.doc), 11);
    EXPECT_EQ(Keys(ThumbnailScreens(c.doc)), "1_1 P2 3 P7_1 G1_1");
    // This must come after the check above, because relisting changes the key itself: P2 in the
    // main list becomes 2, while P7_1 in the popups list keeps its letter.
    EXPECT_EQ(Keys(RelistScreens(c.doc)), "1_1 2 3 P7_1 G1_1");

    TreeCourse empty;
    EXPECT_TRUE(ThumbnailScreens(empty.doc).empty());
}
