// The free-form question: its ids, its record, the keyword line of the answers script and its
// page snippet.
#include "QuizFixtures.h"
#include "ScriptCheck.h"

#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "platform/base/system/MessageBox.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/FreeFormIds.h"
#include "shell/ProgramInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

namespace {
using kvtest::RecordBytes;

class PanelScreen : public kv::ComponentScreen {
public:
    int GetId() const override { return 1; }
    const CString& GetName() const override { return name; }
    int GetType() const override { return 0; }
    const CString& GetOutlineKey() const override { return name; }
    BOOL IsCompositionMode() const override { return FALSE; }
    std::vector<CComponentBase*> ComponentsOfType(int) const override { return {}; }
    CComponentBase* FindComposeImage(int style) const override {
        auto it = parts.find(style);
        return it == parts.end() ? nullptr : it->second;
    }
    void SetThumbDirty(BOOL) override {}
    CString name = u"Reflection <1>";
    std::map<int, CComponentBase*> parts;
};

// A stand-in for a composed picture: only its rectangle matters here.
class Part : public CComponentBase {
public:
    Part(int l, int t, int r, int b) : CComponentBase(kv::kComposeImage) { m_rect = CRect(l, t, r, b); }
    void UpdateData(BOOL) override {}
    void Show() override {}
    void Hide() override {}
    CWnd* GetWnd() override { return nullptr; }
    CComponentBase* Clone(BOOL) override { return nullptr; }
};

class FreeFormText : public ::testing::Test {
protected:
    void SetUp() override {
        kvtest::UseQuizKinds();
        kv::SetAppFolder(CString(KV_DATA_DIR));
    }
    void TearDown() override { kv::SetAppFolder(CString()); }
    kv::MessageBoxRecorder boxes;
};

TEST_F(FreeFormText, IdsRunThroughTheLettersAndSkipIdsInUse) {
    ASSERT_TRUE(kv::SetIdCounter('A', 'Y'));
    EXPECT_EQ(kv::NextComponentId(), CString(u"AY"));
    EXPECT_EQ(kv::NextComponentId(), CString(u"AZ"));
    EXPECT_EQ(kv::NextComponentId(), CString(u"BA"));
    kv::SetIdCounter('Z', 'Z');
    EXPECT_EQ(kv::NextComponentId(), CString(u"ZZ"));
    EXPECT_EQ(kv::NextComponentId(), CString(u"AA"));

    // Bytes outside A to Z are refused.
    for (auto [first, second] : {std::pair{'a', 'B'}, std::pair{'A', '['}, std::pair{'\0', 'A'}}) {
        EXPECT_FALSE(kv::SetIdCounter(first, second));
    }
    EXPECT_EQ(kv::CounterFirstLetter(), 'A');
    EXPECT_EQ(kv::CounterSecondLetter(), 'B');

    // A clone takes two ids and never the source's.
    kv::SetIdCounter('A', 'C');
    CComponentFreeFormText source;
    EXPECT_EQ(source.GetQuestionId(), CString(u"AC"));
    std::unique_ptr<CComponentBase> copy(source.Clone(FALSE));
    EXPECT_EQ(static_cast<CComponentFreeFormText*>(copy.get())->GetQuestionId(), CString(u"AE"));
    EXPECT_EQ(kv::CounterSecondLetter(), 'F');

    // After the counter comes round again, ids that live questions hold are passed over.
    kv::SetIdCounter('A', 'C');
    CComponentFreeFormText next;
    EXPECT_EQ(next.GetQuestionId(), CString(u"AD"));
    CComponentFreeFormText after;
    EXPECT_EQ(after.GetQuestionId(), CString(u"AF"));
}

std::string FreeFormRecord(int version, char first, char second) {
    RecordBytes r;
    r.U32(kv::kFreeFormText).Rect(3, 3, 9, 9);
    for (int i = 0; i < 10; ++i) {
        r.Str(i == 0 ? u"photosynthesis" : i == 2 ? u"light;sun" : u"");
    }
    r.Str(u"QX").Str(u"Explain.").Str(u"Good").Str(u"Try again");
    r.Flag(false).Flag(true).Flag(false).Flag(true).Flag(true).Flag(false).Flag(true).U32(2).U32(500);
    r.Raw(std::string{first, second});
    if (version >= 10000048) {
        r.Flag(false);
    }
    if (version >= 10000071) {
        r.Flag(true).Flag(true).Str(u"").Flag(false).Flag(false).Str(u"");
    }
    return r.Bytes();
}

TEST_F(FreeFormText, RecordsSetTheCounterAndKeepTheirIds) {
    auto old = kvtest::Load(FreeFormRecord(10000047, 'A', 'C'), 10000047, kvtest::ScratchCourseFile());
    auto* q = dynamic_cast<CComponentFreeFormText*>(old.get());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->GetQuestionId(), CString(u"QX"));
    EXPECT_TRUE(q->m_bNonAssessable); // the constructor's value
    EXPECT_EQ(q->m_nMaxCharacters, 500u);
    EXPECT_EQ(q->CountKeywords(), 2);
    EXPECT_EQ(kv::CounterFirstLetter(), 'A');
    EXPECT_EQ(kv::CounterSecondLetter(), 'C');

    // Damaged counter bytes leave the counter as it was.
    auto bad = kvtest::Load(FreeFormRecord(kv::kCourseFileVersion, 'a', '\xC4'), kv::kCourseFileVersion,
                            kvtest::ScratchCourseFile());
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(kv::CounterFirstLetter(), 'A');
    EXPECT_EQ(kv::CounterSecondLetter(), 'D'); // the new object drew AC; the bytes changed nothing

    const std::string current = FreeFormRecord(kv::kCourseFileVersion, 'B', 'D');
    auto loaded = kvtest::Load(current, kv::kCourseFileVersion, kvtest::ScratchCourseFile());
    EXPECT_EQ(kvtest::Store(*loaded, kvtest::ScratchCourseFile()).substr(20), current.substr(20));
}

TEST_F(FreeFormText, TheKeywordScriptEncodesEveryKeyword) {
    CComponentFreeFormText q;
    CString script;
    q.GetKeywordScript(u"K", script);
    EXPECT_EQ(script, CString(u"quest[\"K\"] = [];\n"));

    q.SetKeyword(0, u"ab");
    q.SetKeyword(2, u"c;;d");
    q.GetKeywordScript(u"K", script);
    EXPECT_EQ(script, CString(u"quest[\"K\"] = [\"172-173-\",[\"174-\",\"175-\"]];\n"));
    EXPECT_EQ(kvtest::JavaScriptSyntaxError("var quest = {};\n" + script.ToUtf8()), "");

    // A key holding quotes, backslashes, a line break and an end tag stays one string literal.
    const CString key = u"a\"b\\c\nd</script>";
    q.GetKeywordScript(key, script);
    EXPECT_EQ(script.Find(u"</"), -1);
    EXPECT_EQ(kvtest::JavaScriptSyntaxError("var quest = {};\n" + script.ToUtf8()), "");
}

TEST_F(FreeFormText, ThePageSnippetPlacesItsPartsByTheScreensPanels) {
    PanelScreen screen;
    Part bar(0, 0, 1008, 40), top(10, 50, 990, 250), bottom(10, 260, 990, 560), done(800, 600, 900, 640),
        print(680, 600, 780, 640);
    screen.parts = {{20, &bar}, {22, &top}, {23, &bottom}, {24, &done}, {30, &print}};
    CComponentFreeFormText q;
    q.SetPage(&screen);
    q.m_bShowPrintButton = TRUE;
    kv::FreeFormPage page;
    page.showQuestionBar = TRUE;
    page.questionBarHeight = 30;
    page.screenName = screen.name;
    page.doneButtonLabel = u"Done";
    page.printButtonLabel = u"Print";
    page.stemHtml = u"<p>Explain.</p>";
    CString html;
    q.GenerateHTML(page, html);
    const std::string s = html.ToUtf8();
    EXPECT_EQ(s.find("<~"), std::string::npos) << s;
    EXPECT_NE(s.find("left:10px; top:260px; width:980px; height:300px;"), std::string::npos) << s;
    EXPECT_NE(s.find("height:233px;"), std::string::npos) << s;           // 300 - (47 + 20)
    EXPECT_NE(s.find("top:10px; width:1008px;"), std::string::npos) << s; // the bar's bottom less its height
    EXPECT_NE(s.find("Reflection &lt;1&gt;"), std::string::npos) << s;
    EXPECT_NE(s.find("<p>Explain.</p>"), std::string::npos) << s;
    EXPECT_NE(s.find("left:680px"), std::string::npos) << s;
    EXPECT_TRUE(boxes.Texts().empty());

    // A label stands in a string literal of the markup: nothing in it ends the string or the tag.
    page.doneButtonLabel = u"D\"o\\n\te\r\n\u2028<";
    q.GenerateHTML(page, html);
    EXPECT_NE(html.Find(u"D&quot;o\\\\n\\te\\r\\n\\u2028&lt;"), -1) << html.ToUtf8();

    // Without a bottom panel the question template stays as it was read.
    screen.parts.erase(23);
    q.GenerateHTML(page, html);
    EXPECT_NE(html.Find(u"<~left_tp~>"), -1);

    // A missing template says so and leaves the snippet as it was.
    kvtest::TempDir empty;
    kv::SetAppFolder(CString(empty.path().string()));
    html = u"kept";
    q.GenerateHTML(page, html);
    EXPECT_EQ(html, CString(u"kept"));
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_NE(boxes.Texts().back().Find(u"FATAL Error: CComponentFreeFormText: Could not open file\n"), -1);
}
} // namespace
