// The media insertions without a window: what each kind's dialog answer puts on the screen.
#include "editor/presenters/PresenterFixture.h"

#include "dialogs/media/MediaDialogIds.h"
#include "document/MetaMPage.h"
#include "editor/MediaRules.h"
#include "editor/presenters/MediaPresenter.h"
#include "objects/ComponentTypes.h"
#include "objects/media/ComponentAudio.h"

using namespace kv::media_dialogs;
using kv::editor::MediaPresenter;

namespace {
// Answers each dialog with a fixed file, address or code. One accept flag decides for all of them,
// and asked keeps the commands in the order their dialogs opened.
class MediaAnswers : public kv::editor::MediaView {
public:
    bool AskImportMedia(UINT command, kv::editor::ImportMediaAnswer& a) override {
        asked.push_back(command);
        // The answer is filled in even when the dialog is refused, so the presenter has to go by
        // the return value and not by the file name.
        a = media;
        return accept;
    }
    // The assignment is evaluated as an argument, before Ask runs, so here too the answer is
    // filled whether or not it is accepted.
    bool AskFlash(kv::editor::FlashAnswer& a) override { return Ask(kFlashCommand, a.file = u"movie.swf"); }
    bool AskFlashVideo(kv::editor::FlashVideoAnswer& a) override {
        return Ask(kFlashVideoCommand, a.videoFile = u"movie.flv");
    }
    bool AskGif(kv::editor::GifAnswer& a) override { return Ask(kGifCommand, a.file = u"moving.gif"); }
    bool AskPdf(kv::editor::PdfAnswer& a) override { return Ask(kPdfCommand, a.file = u"manual.pdf"); }
    bool AskYouTube(CString& code) override {
        return Ask(kYouTubeCommand, code = u"<iframe width=\"320\" height=\"200\"></iframe>");
    }
    bool AskFacebook(kv::editor::FacebookAnswer& a) override {
        return Ask(kFacebookCommand, a.url = facebookUrl);
    }
    bool AskSilverlight(kv::editor::SilverlightAnswer& a) override {
        return Ask(kSilverlightCommand, a.file = u"app.xap");
    }
    bool AskHtml5(kv::editor::Html5Answer& a) override { return Ask(kHTML5Command, a.file = u"game.html"); }
    void Select(CComponentBase* object) override { selected.push_back(object); }

    kv::editor::ImportMediaAnswer media;
    CString facebookUrl = u"https://example.org/page";
    bool accept = true;
    std::vector<UINT> asked;
    std::vector<CComponentBase*> selected;

private:
    // The unnamed parameter only gives the callers a place for their assignment; its value is not
    // read.
    bool Ask(UINT command, const CString&) {
        asked.push_back(command);
        return accept;
    }
};

class MediaTest : public kvtest::BuilderTest {
protected:
    MediaTest() : screen(ShowNewScreen()) {}
    // Keeps the order in which the screen returns its sounds. The pair test depends on it: the
    // play button is expected at 0 and the stop button at 1.
    std::vector<CComponentAudio*> Sounds() {
        std::vector<CComponentAudio*> out;
        for (CComponentBase* c : screen->ComponentsOfType(kv::kAudio)) {
            out.push_back(dynamic_cast<CComponentAudio*>(c));
        }
        return out;
    }
    // Takes the head off until the list is empty, which ends only because RemoveComponent unlinks
    // the component. It lets one test run many insertions and count each from zero.
    void Clear() {
        while (!screen->Components.IsEmpty()) {
            screen->RemoveComponent(screen->Components.GetHead(), FALSE, TRUE);
        }
    }
    CMetaMPage* screen;
    MediaAnswers dialogs;
};
} // namespace

TEST_F(MediaTest, ASoundIsOnePlayButtonThatStartsItselfOrAPlayAndStopPairWithButtonControls) {
    dialogs.media.file = u"sound.mp3";
    MediaPresenter(dialogs, nullptr).Add(kAudioCommand, *screen);
    std::vector<CComponentAudio*> sounds = Sounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(sounds[0]->GetAutostart());
    EXPECT_TRUE(sounds[0]->IsPlayButton());

    for (UINT command : {kAudioCommand, kNarrationCommand}) {
        // The sound of the previous round has to go first, or the count of two below would include
        // it.
        Clear();
        dialogs.media.controller = TRUE;
        MediaPresenter(dialogs, nullptr).Add(command, *screen);
        sounds = Sounds();
        ASSERT_EQ(sounds.size(), 2u) << command;
        EXPECT_FALSE(sounds[0]->GetAutostart()) << command;
        EXPECT_TRUE(sounds[0]->IsPlayButton()) << command;
        EXPECT_FALSE(sounds[1]->IsPlayButton()) << command;
        // The distance comes from the same rule the editor code offers, with narration told apart
        // from plain audio, so the test follows a change of the rule and checks only that it is
        // applied.
        const int offset =
            kv::editor::AudioPairOffset(kv::editor::CurrentMediaPageScale(), command == kNarrationCommand);
        CRect moved = sounds[0]->GetRect();
        // Only x moves, so the stop button must have the play button's top, width and height.
        moved.OffsetRect(offset, 0);
        EXPECT_EQ(sounds[1]->GetRect(), moved) << command;
    }

    // A recorder closed before anything was recorded places nothing.
    Clear();
    // The controller option is still on from the loop, so this also shows that neither half of a
    // pair is placed without a file.
    dialogs.media.file.Empty();
    MediaPresenter(dialogs, nullptr).Add(kNarrationCommand, *screen);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(MediaTest, EachKindPutsItsObjectOnTheScreenOnlyWhenItsDialogIsAccepted) {
    // Pairs each command with the component type it must create. Flash, GIF and PDF share the
    // video type, so for them the type alone does not tell which dialog ran; the asked list does.
    struct Case {
        UINT command;
        int type;
    } cases[] = {
        {kVideoCommand, kv::kVideo},
        {kFlashCommand, kv::kVideo},
        {kFlashVideoCommand, kv::kFlashVideo},
        {kGifCommand, kv::kVideo},
        {kPdfCommand, kv::kVideo},
        {kYouTubeCommand, kv::kYouTube},
        {kFacebookCommand, kv::kFacebookComments},
        {kSilverlightCommand, kv::kSilverlight},
        {kHTML5Command, kv::kHTML5},
    };
    // Of these cases only the video reads this answer; the other dialogs bring their own file,
    // code or address.
    dialogs.media.file = u"film.mp4";
    for (const Case& c : cases) {
        Clear();
        dialogs.accept = false;
        MediaPresenter(dialogs, nullptr).Add(c.command, *screen);
        // The refused dialog had filled in its answer, so an empty screen shows that the refusal
        // was respected.
        EXPECT_EQ(screen->Components.GetCount(), 0) << c.command;
        dialogs.accept = true;
        MediaPresenter(dialogs, nullptr).Add(c.command, *screen);
        ASSERT_EQ(screen->Components.GetCount(), 1) << c.command;
        EXPECT_EQ(screen->Components.GetHead()->GetType(), c.type) << c.command;
        // Once for the refused round and once for the accepted one: each Add opens its dialog a
        // single time.
        EXPECT_EQ(dialogs.asked, (std::vector<UINT>{c.command, c.command})) << c.command;
        dialogs.asked.clear();
    }
    // Only the PDF is selected once placed.
    ASSERT_EQ(dialogs.selected.size(), 1u);

    // Comments without a page address, and a command of no media kind, place nothing.
    Clear();
    dialogs.facebookUrl.Empty();
    MediaPresenter(dialogs, nullptr).Add(kFacebookCommand, *screen);
    MediaPresenter(dialogs, nullptr).Add(kFlashQuestionCommand, *screen);
    EXPECT_EQ(screen->Components.GetCount(), 0);
    // Only the comments dialog opened; the other command was turned down before anything was
    // asked.
    EXPECT_EQ(dialogs.asked, std::vector<UINT>{kFacebookCommand});
}
