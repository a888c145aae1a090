// "Print to Word document..." without a window: which screens the dialog's choice prints, what
// the document holds and what the author is told.
#include "editor/presenters/PresenterFixture.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/presenters/PrintPresenter.h"
#include "platform/office/ZipReader.h"

#include <functional>

using kv::editor::PrintPresenter;
using kv::editor::WordPrintRequest;

namespace {
class WordView : public kv::editor::PrintToWordView {
public:
    // Matches the three screens the fixture adds, and the request is expected to open with this
    // number as its upper end.
    int ScreenCount() override { return 3; }
    bool AskWordPrint(WordPrintRequest& request) override {
        // Copied before the answer changes anything, so asked holds the choices the dialog opened
        // with.
        asked = request;
        // An empty function plays the cancelled dialog.
        if (!answer) {
            return false;
        }
        answer(request);
        return true;
    }
    // A balance, not a count: it is back at 0 only if each wait begun was also ended, on failure
    // too.
    void BeginWait() override { ++waits; }
    void EndWait() override { --waits; }
    std::string TakeScreenPicture(CMetaMPage* screen, CSize) override {
        taken.push_back(screen->GetName().ToUtf8());
        // The blank screen is logged as taken but yields no bytes, which is how a picture that
        // could not be made is played.
        return screen == blank ? std::string() : std::string("\xFF\xD8 picture");
    }
    void EndScreenPictures() override { ++ended; }
    bool OpenDocument(const CString& path) override {
        opened.push_back(path);
        return opens;
    }
    void Tell(const CString& text, unsigned) override { told.push_back(text); }

    std::function<void(WordPrintRequest&)> answer;
    WordPrintRequest asked;
    CMetaMPage* blank = nullptr;
    bool opens = true;
    int waits = 0;
    int ended = 0;
    std::vector<std::string> taken;
    std::vector<CString> opened;
    std::vector<CString> told;
};

class PrintToWordTest : public kvtest::BuilderTest {
protected:
    PrintToWordTest() {
        for (const char16_t* name : {u"One", u"Two", u"Three"}) {
            auto* screen =
                new CMetaMPage(doc.NextScreenId++, name, CString(), CString(), 0, u"1", kv::pt_document, -1);
            doc.AddScreen(screen, nullptr, FALSE, FALSE);
            // The index is the number of screens stored so far, so it has to be read before
            // push_back: One gets 0, Two 1 and Three 2. The captions count from 1.
            screen->SetIndex(static_cast<int>(screens.size()));
            screens.push_back(screen);
        }
    }
    // A .docx is a zip archive whose body text is in word/document.xml. The checks are EXPECT
    // because ASSERT cannot be used in a function that returns a value; after a failure the string
    // may be empty.
    std::string Document(const std::string& path) {
        kv::office::ZipReader zip;
        CString error;
        std::string xml;
        EXPECT_TRUE(zip.OpenFile(CString::FromUtf8(path), error)) << error.ToUtf8();
        EXPECT_TRUE(zip.Read("word/document.xml", xml, error)) << error.ToUtf8();
        return xml;
    }
    std::vector<CMetaMPage*> screens;
    WordView view;
    PrintPresenter printing;
};
} // namespace

TEST_F(PrintToWordTest, TheChosenScreensArePrintedEachAsAPictureAndItsCaption) {
    // The ends of a range count from 1 and are both included, so 2 to 3 takes Two and Three. In
    // the last case range and current are both set, and the range wins.
    struct Case {
        const char* name;
        std::function<void(WordPrintRequest&)> choose;
        std::vector<std::string> taken;
    } cases[] = {
        {"all course screens", [](WordPrintRequest&) {}, {"One", "Two", "Three"}},
        {"a range", [](WordPrintRequest& r) { r.range = true, r.from = 2, r.to = 3; }, {"Two", "Three"}},
        {"the current screen", [](WordPrintRequest& r) { r.current = true; }, {"Two"}},
        {"a range before the current screen",
         [](WordPrintRequest& r) { r.range = r.current = true, r.from = r.to = 1; },
         {"One"}},
    };
    for (const Case& c : cases) {
        // A new view puts the counters and logs back to zero. It also drops the answer and the
        // blank screen, so those are set after it.
        view = WordView();
        const std::string path = program / (std::string(c.name) + ".docx");
        view.answer = [&](WordPrintRequest& r) {
            r.path = CString::FromUtf8(path);
            c.choose(r);
        };
        // Three is still expected among the pictures taken, but its caption must not reach the
        // document.
        view.blank = screens[2];
        // Two is the current screen, which matters only to the cases that set current.
        printing.PrintToWord(doc, screens[1], view);
        EXPECT_EQ(view.taken, c.taken) << c.name;
        EXPECT_EQ(view.ended, 1) << c.name;
        EXPECT_EQ(view.waits, 0) << c.name;
        EXPECT_EQ(view.told, std::vector<CString>{CString::FromUtf8("Print completed to Word document \"" +
                                                                    path + "\"")})
            << c.name;
        const std::string xml = Document(path);
        for (const std::string& name : c.taken) {
            const int number = name == "One" ? 1 : name == "Two" ? 2 : 3;
            // A screen without a picture is left out.
            EXPECT_EQ(xml.find("Screen " + std::to_string(number) + " - " + name) != std::string::npos,
                      name != "Three")
                << c.name << " " << name;
        }
    }
    // The dialog opens on every course screen, the glossary and popups not ticked.
    EXPECT_TRUE(view.asked.all && view.asked.courseScreens && !view.asked.glossaryScreens &&
                !view.asked.popupScreens);
    // The last case had set the range to 1 to 1, so seeing 1 to 3 here confirms that asked was
    // copied before the answer.
    EXPECT_EQ(view.asked.from, 1);
    EXPECT_EQ(view.asked.to, 3);
}

TEST_F(PrintToWordTest, NothingIsWrittenWithoutAChoiceAndAFailedSaveOrOpenIsSaid) {
    // Cancelled, no name, no kind of screens.
    const std::string path = program / "out.docx";
    // The second answer accepts the dialog but leaves the path empty; the third names a file but
    // unticks the course screens, the only kind ticked at the start.
    const std::function<void(WordPrintRequest&)> answers[] = {
        nullptr,
        [](WordPrintRequest&) {},
        [&](WordPrintRequest& r) { r.path = CString::FromUtf8(path), r.courseScreens = false; },
    };
    for (const auto& answer : answers) {
        view.answer = answer;
        printing.PrintToWord(doc, screens[0], view);
    }
    // No picture was taken either, so the request is turned down before the work starts.
    EXPECT_TRUE(view.taken.empty());
    EXPECT_TRUE(view.told.empty());
    EXPECT_TRUE(kvtest::ReadBytes(path).empty());

    // The folder does not exist, so the save fails. The name has no extension, and the message
    // below shows that .docx was added.
    view.answer = [&](WordPrintRequest& r) { r.path = CString::FromUtf8(program / "no folder/out"); };
    printing.PrintToWord(doc, screens[0], view);
    ASSERT_EQ(view.told.size(), 1u);
    // Found at 0 means that the message begins with this text; the reason after the colon is left
    // open.
    EXPECT_EQ(view.told[0].Find(CString::FromUtf8("Could not save the document \"" +
                                                  (program / "no folder/out.docx") + "\": ")),
              0);
    EXPECT_EQ(view.waits, 0);

    view.told.clear();
    view.opens = false;
    view.answer = [&](WordPrintRequest& r) { r.path = CString::FromUtf8(path), r.openOnCompletion = true; };
    printing.PrintToWord(doc, screens[0], view);
    EXPECT_EQ(view.opened, std::vector<CString>{CString::FromUtf8(path)});
    EXPECT_EQ(view.told,
              std::vector<CString>{CString::FromUtf8("Could not open the document \"" + path + "\"")});
    // The document was written before the attempt to open it, and the failed opening leaves it in
    // place.
    EXPECT_FALSE(Document(path).empty());
}
