// The picture commands without a window: what each asks first, what it tells the author and
// when the screen and the course count as changed.
#include "editor/presenters/PresenterFixture.h"

#include "document/MetaMPage.h"
#include "editor/PictureRules.h"
#include "editor/presenters/DroppedFiles.h"
#include "editor/presenters/PicturePresenter.h"
#include "objects/ComponentTypes.h"
#include "objects/media/ComponentAudio.h"
#include "objects/pictures/ComponentImage.h"

#include <functional>
#include <stdexcept>

using kv::editor::PicturePresenter;

namespace {
// Logs every question in asked and every message in told, so a test can check order as well as
// outcome. Accept decides for all the dialogs, while readable and throws bring about the failures.
class PictureAnswers : public kv::editor::PictureView {
public:
    void Tell(const CString& text, unsigned) override { told.push_back(text); }
    bool AskFilePicture(kv::editor::PictureAnswer& a) override { return Ask("file", a); }
    bool AskLibraryPicture(kv::editor::PictureAnswer& a) override { return Ask("library", a); }
    bool IsReadablePicture(const CString&) override {
        asked.push_back("readable");
        return readable;
    }
    bool AskKeywords(CString& keywords) override {
        // The keywords handed in go into the log before they are replaced, so the entry "keywords
        // old" proves that the dialog opened with the picture's own. They are replaced on refusal
        // too, so the presenter may store them only when this returns true.
        asked.push_back("keywords " + keywords.ToUtf8());
        keywords = u"cat, mat";
        return accept;
    }
    bool ReplaceFromFile(CComponentImage&) override { return Edit("replace file"); }
    bool ReplaceFromLibrary(CComponentImage&) override { return Edit("replace library"); }
    bool EditAltTitle(CComponentImage&) override { return Edit("alt title"); }
    bool EditFlipcard(CComponentImage&) override { return Edit("flip card"); }
    bool EditKenBurns(CComponentImage&) override { return Edit("ken burns"); }

    kv::editor::PictureAnswer answer;
    bool accept = true;
    bool readable = true;
    bool throws = false;
    std::vector<std::string> asked;
    std::vector<CString> told;

private:
    bool Ask(const char* what, kv::editor::PictureAnswer& a) {
        asked.push_back(what);
        // Thrown after the call is logged and before an answer is given, as if the dialog itself
        // had failed.
        if (throws) {
            throw std::runtime_error("no memory");
        }
        a = answer;
        return accept;
    }
    // Leaves the picture untouched, so the presenter can learn of a change from the returned value
    // alone.
    bool Edit(const char* what) {
        asked.push_back(what);
        return accept;
    }
};

class PictureTest : public kvtest::BuilderTest {
protected:
    // The screen starts with one picture, which later counts have to include: two pictures means
    // that one was added.
    PictureTest() : screen(ShowNewScreen()) {
        picture = new CComponentImage();
        screen->AddComponent(picture);
        picture->SetKeywords(u"old");
    }
    // The selection is fixed when the presenter is made, so a test with another selection needs a
    // new one.
    PicturePresenter Presenter(CComponentBase* selected) {
        return PicturePresenter(&doc, screen, selected, dialogs);
    }
    // Building the fixture and earlier commands can leave the flags set; clearing both makes
    // Changed report only on the command that follows.
    void Unchanged() {
        screen->SetThumbDirty(FALSE);
        doc.SetModifiedFlag(FALSE);
    }
    // True needs both the screen's thumbnail and the document marked.
    bool Changed() const { return screen->IsThumbDirty() && doc.IsModified(); }

    CMetaMPage* screen;
    CComponentImage* picture;
    PictureAnswers dialogs;
};
} // namespace

TEST_F(PictureTest, TheSelectedPicturesCommandsMarkTheChangeOnlyWhenTheirDialogChangedIt) {
    using Command = void (PicturePresenter::*)();
    // The dialog text is the full log entry a command must leave, so an extra question or one to
    // the wrong dialog fails the comparison.
    struct Case {
        Command command;
        const char* dialog;
    } cases[] = {
        {&PicturePresenter::ReplaceFromFile, "replace file"},
        {&PicturePresenter::ReplaceFromLibrary, "replace library"},
        {&PicturePresenter::ReplaceAltTitle, "alt title"},
        {&PicturePresenter::Keywords, "keywords old"},
        {&PicturePresenter::Flipcard, "flip card"},
        {&PicturePresenter::KenBurns, "ken burns"},
    };
    for (const Case& c : cases) {
        // Refusal comes first on purpose: once accepted, the keywords are "cat, mat" and the next
        // log entry would no longer read "keywords old".
        for (bool accept : {false, true}) {
            Unchanged();
            dialogs.asked.clear();
            dialogs.accept = accept;
            PicturePresenter presenter = Presenter(picture);
            (presenter.*c.command)();
            EXPECT_EQ(dialogs.asked, std::vector<std::string>{c.dialog}) << c.dialog;
            EXPECT_EQ(Changed(), accept) << c.dialog;
        }
    }
    EXPECT_EQ(picture->GetKeywords(), u"cat, mat");
    EXPECT_TRUE(dialogs.told.empty());
}

TEST_F(PictureTest, WithoutASelectedPictureTheAuthorIsAskedForOneExceptForFlipCardsAndKenBurns) {
    // A sound serves as a selection that is there but is not a picture; it must be treated like no
    // selection at all.
    auto* other = new CComponentAudio(nullptr);
    screen->AddComponent(other);
    for (CComponentBase* selected :
         {static_cast<CComponentBase*>(nullptr), static_cast<CComponentBase*>(other)}) {
        dialogs.told.clear();
        Unchanged();
        PicturePresenter presenter = Presenter(selected);
        presenter.ReplaceFromFile();
        presenter.ReplaceFromLibrary();
        presenter.ReplaceAltTitle();
        presenter.Keywords();
        presenter.Flipcard();
        presenter.KenBurns();
        // Six commands but four messages: the flip card and Ken Burns commands do nothing without
        // a word.
        EXPECT_EQ(dialogs.told, std::vector<CString>(4, kv::editor::kPictureNeedsSelection));
        EXPECT_TRUE(dialogs.asked.empty());
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(PictureTest, AnAddedPictureNeedsAScreenAReadableFileOrALibraryName) {
    const std::string file = program / "photo.png";
    kvtest::WritePicture(file, 40, 30, RGB(10, 20, 30));
    dialogs.answer.file = CString::FromUtf8(file);
    dialogs.answer.altText = u"A photo";

    // With no screen both commands stop at the message, before their dialog opens.
    PicturePresenter(&doc, nullptr, nullptr, dialogs).AddFromFile();
    PicturePresenter(&doc, nullptr, nullptr, dialogs).AddFromLibrary();
    EXPECT_EQ(dialogs.told, std::vector<CString>(2, kv::editor::kPictureNeedsScreen));
    EXPECT_TRUE(dialogs.asked.empty());

    dialogs.told.clear();
    dialogs.readable = false;
    Presenter(nullptr).AddFromFile();
    // The file is tested for readability only after the dialog has named it, and the count stays
    // at the one picture of the fixture.
    EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"file", "readable"}));
    EXPECT_EQ(screen->ComponentsOfType(kv::kImage).size(), 1u);

    dialogs.readable = true;
    Presenter(nullptr).AddFromFile();
    const auto pictures = screen->ComponentsOfType(kv::kImage);
    ASSERT_EQ(pictures.size(), 2u);
    // The new picture is expected last, behind the fixture's own.
    auto* added = dynamic_cast<CComponentImage*>(pictures.back());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetImageFile(), dialogs.answer.file);
    EXPECT_EQ(added->GetAltText(), u"A photo");

    // A name the graphics library does not hold adds nothing.
    dialogs.answer.file = u"no such library picture.png";
    Presenter(nullptr).AddFromLibrary();
    EXPECT_EQ(screen->ComponentsOfType(kv::kImage).size(), 2u);

    dialogs.throws = true;
    Presenter(nullptr).AddFromFile();
    // The exception must not leave AddFromFile; it becomes this message. As told was last cleared
    // before the unreadable file, the single entry also shows that neither that file nor the
    // unknown library name gave a message.
    EXPECT_EQ(dialogs.told, std::vector<CString>{CString(u"Caught exception on Insert Graphic From File")});
}

TEST_F(PictureTest, DroppedFilesOfKnownKindsCascadeFromTheDropPointAndASecondEqualSoundIsRefused) {
    const std::string photo = program / "photo.png";
    kvtest::WritePicture(photo, 40, 30, RGB(10, 20, 30));
    // The positions matter below: 0 photo, 1 text file, 2 film, 3 song, 4 the same song again, 5
    // guide.
    const std::vector<CString> files = {CString::FromUtf8(photo), u"/media/notes.txt", u"/media/film.mp4",
                                        u"/media/song.mp3",       u"/media/song.mp3",  u"/media/guide.pdf"};
    std::vector<CComponentBase*> selected;
    const CPoint drop(100, 80);
    kv::editor::InsertDroppedFiles(doc, *screen, nullptr, files, drop,
                                   [&](CComponentBase* placed) { selected.push_back(placed); });
    // The fixture's picture and the dropped photo.
    EXPECT_EQ(screen->ComponentsOfType(kv::kImage).size(), 2u);
    const auto videos = screen->ComponentsOfType(kv::kVideo);
    // The film and the PDF, which is placed as a video component too.
    ASSERT_EQ(videos.size(), 2u);
    const auto sounds = screen->ComponentsOfType(kv::kAudio);
    ASSERT_EQ(sounds.size(), 1u);
    using kv::editor::DroppedKind;
    // Works out the expected place from a file's position in the whole list. The guide is looked
    // up at 5, not 3, so the refused text file and the repeated song still take up their step in
    // the cascade.
    const auto placedAt = [&](int index, DroppedKind kind) {
        return kv::editor::DroppedMediaRect(kv::editor::DroppedFilePoint(drop, index, kind), kind);
    };
    EXPECT_EQ(videos[0]->GetRect(), placedAt(2, DroppedKind::Video));
    EXPECT_EQ(sounds[0]->GetRect(), placedAt(3, DroppedKind::Audio));
    EXPECT_EQ(videos[1]->GetRect(), placedAt(5, DroppedKind::Pdf));
    // The callback reports the film and then the guide; the photo and the song are placed without
    // it.
    EXPECT_EQ(selected, videos);
}
