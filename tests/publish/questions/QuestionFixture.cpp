/*
 * Builds one question screen in a fixture course and hands back what the publisher makes of it as
 * plain strings. The constructor makes the screen and the page context, the layout pictures go on
 * next, and the question is placed over them. From there a test either runs the registered writer
 * of a single object on a fresh page state, or has the whole screen written to disk and read back.
 * Both see the screen as it stands at that moment, so everything has to be placed before the
 * output is asked for.
 */
#include "publish/questions/QuestionFixture.h"

#include "document/MetaMPage.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "platform/rtf/RichEditModel.h"
#include "publish/pages/PageObjectWriters.h"
#include "publish/pages/ScreenPageFile.h"
#include "publish/pages/StoryMaker.h"
#include "publish/questions/PageFileWriters.h"
#include "questions/ComponentQuestion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace kvtest {
const CRect kBarBox(0, 0, 1008, 40), kTopBox(20, 50, 988, 200), kBottomBox(20, 210, 988, 550),
    kDoneBox(880, 570, 980, 610);

CString StoredRtf(const std::vector<Para>& paras) {
    kv::rtf::RichEditModel model;
    model.SetStory(MakeStory(paras));
    return model.GetRTF();
}

// The screen and the context are both made from course, so the header has to declare course ahead
// of them: members are initialised in declaration order, not in the order of this list.
QuestionPage::QuestionPage()
    : screen(course.Add("3", 3, FixtureCourse::List::Main, "Question \"one\"")),
      context(TestContext(course, course.OutputFolder("out"))) {
    kv::InstallPageFileWriters();
    screen->SetPublishId(u"1_3q");
    course.doc.ShowQBar = TRUE;
    course.doc.QBarHeight = 30;
    course.doc.Buttons[kv::kBtnDone].Use = TRUE;
    course.doc.Buttons[kv::kBtnDone].Label = u"Done";
    course.doc.Buttons[kv::kBtnPrint].Use = TRUE;
    course.doc.Buttons[kv::kBtnPrint].Label = u"Print";
}

void QuestionPage::AddPart(int part, const CRect& rect) {
    auto* picture = new CComponentComposeImage();
    picture->SetStyle(part);
    PlaceObject(screen, picture, rect);
}

void QuestionPage::StandardLayout(int topPart) {
    AddPart(20, kBarBox);
    AddPart(topPart, kTopBox);
    AddPart(23, kBottomBox);
    AddPart(24, kDoneBox);
}

void QuestionPage::AddQuestion(CComponentQuestion* question) {
    PlaceObject(screen, question, CRect(0, 0, 1008, 680));
    question->SetValid(TRUE, FALSE);
}

std::string QuestionPage::Fragment(CComponentBase& object) {
    kv::StringOutput out;
    kv::PageState page(context, screen);
    // A type without a registered writer, or a writer without a contents function, gives an empty
    // string and not a failure.
    if (const kv::PageObjectWriter* writer = kv::FindPageObjectWriter(object.GetType());
        writer && writer->contents) {
        writer->contents(out, object, page);
    }
    return out.Text().ToUtf8();
}

std::string QuestionPage::Scripts(CComponentBase& object) {
    kv::PageState page(context, screen);
    if (const kv::PageObjectWriter* writer = kv::FindPageObjectWriter(object.GetType());
        writer && writer->scripts) {
        writer->scripts(object, page);
    }
    // The extra text comes ahead of the script entries, so an expected string has to begin with
    // it.
    return (page.extra.Text() + page.scripts).ToUtf8();
}

std::string QuestionPage::PagePath() const {
    return kv::PageFilePath(context, *screen).ToUtf8();
}

std::string QuestionPage::PageFile() {
    kv::WriteScreenPageFile(context, screen);
    std::ifstream in(PagePath(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void ExpectGolden(const std::string& text, const std::string& name) {
    const std::string path = std::string(KV_TEST_SOURCE_DIR) + "/publish/questions/golden/" + name;
    // Only the exact value "1" rewrites the file. The comparison below still runs and then reads
    // back what was just written. Without the variable, a golden file that does not exist reads as
    // empty and fails for any non-empty text.
    if (const char* update = std::getenv("KV_UPDATE_GOLDEN");
        update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(text, golden.str()) << name;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // The search goes on behind each match, so matches do not overlap: "aa" is found twice in
    // "aaaa". The part must not be empty, or the position would never advance.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++n;
    }
    return n;
}
} // namespace kvtest
