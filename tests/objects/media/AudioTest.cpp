// Audio objects: play/stop pairs, the Sounds copy, records by version and the sound snippets.
#include "objects/media/ComponentAudio.h"
#include "objects/media/MediaFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
using kvtest::RecordBytes;

// Of the rectangle passed in, only the corner 200, 300 is used. The fixed size of 74 by 71 gives
// 274 and 371, not the 500 and 310 asked for.
TEST(Audio, MovesButKeepsItsSize) {
    CComponentAudio audio(nullptr);
    EXPECT_EQ(audio.GetRect(), CRect(36, 92, 36 + 74, 92 + 71));
    audio.SetPosition(CRect(200, 300, 500, 310), TRUE);
    EXPECT_EQ(audio.GetRect(), CRect(200, 300, 274, 371));
}

// A partner has the same sound file, compared without regard to case, and the opposite play
// setting. Only play is set to 1; the others keep the constructor's value.
TEST(Audio, PartnerIsTheOtherButtonWithTheSameFile) {
    kvtest::FakeScreen screen;
    auto* play = screen.Add(new CComponentAudio(nullptr));
    auto* stop = screen.Add(new CComponentAudio(nullptr));
    auto* other = screen.Add(new CComponentAudio(nullptr));
    play->SetSoundFile(u"/s/Song.mp3");
    play->SetPlayButton(1);
    stop->SetSoundFile(u"/s/song.MP3");
    other->SetSoundFile(u"/s/other.mp3");
    EXPECT_EQ(play->FindPartnerButton(), stop);
    EXPECT_EQ(stop->FindPartnerButton(), play);
    // With its controller off the button has no partner, even though a matching stop button is
    // still on the screen.
    play->SetController(FALSE);
    EXPECT_EQ(play->FindPartnerButton(), nullptr);
    CComponentAudio alone(nullptr);
    // A button on no screen has nowhere to look and gives null.
    EXPECT_EQ(alone.FindPartnerButton(), nullptr);
}

TEST(Audio, OldRecordsKeepTheConstructorsOptions) {
    kvtest::MediaTestEnvironment env;
    // The record holds the type code, the rectangle, the play setting and the file name.
    // Autostart, controller and loop are not in it, so the values expected below come from the
    // constructor. The version is old enough for the shift by 60: 20 becomes 80 and 91 becomes
    // 151.
    const std::string record = RecordBytes().U32(9).Rect(10, 20, 84, 91).U32(1).Str(u"bell.wav").Bytes();
    auto audio = kvtest::LoadRecord(record, 1000005);
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->GetRect(), CRect(10, 80, 84, 151));
    EXPECT_EQ(kvtest::Dump(*audio),
              "play button: 1\nautostart: 1\ncontroller: 1\nloop: 0\nsound file: bell.wav\n");
}

TEST(Audio, StopButtonCopiesNothingAndNamesThePlayButtonsCopy) {
    kvtest::MediaTestEnvironment env;
    kvtest::TempDir dir;
    dir.Write("in/Song One.WMA", "song");
    kvtest::FakeScreen screen;
    // The stop button is added first, so objects[0] below is the one that must not copy.
    for (int play : {0, 1}) {
        auto* button = screen.Add(new CComponentAudio(nullptr));
        button->SetSoundFile(CString(dir / "in/Song One.WMA"));
        button->SetPlayButton(play);
    }
    // Done before the whole screen is stored, as the Sounds folder exists after that.
    const std::string bytes = kvtest::StoredFields(*screen.objects[0]);
    EXPECT_FALSE(std::filesystem::exists(dir / "c/Sounds"));
    // The stop button already names the file as the play button will write it: in lower case and
    // without the space.
    EXPECT_NE(bytes.find(RecordBytes().Str(u"songone.wma").Bytes()), std::string::npos);

    kvtest::StoreObjects(dir / "c.ksv", screen.objects);
    EXPECT_EQ(kvtest::ReadFile(dir / "c/Sounds/songone.wma"), "song");
    // A wma sound also gets a small playlist file beside it, which refers to the copy by its bare
    // name.
    EXPECT_EQ(
        kvtest::ReadFile(dir / "c/Sounds/songone.wax"),
        "<ASX version = \"3.0\">\n    <Entry>\n   <Ref href = \"songone.wma\" />\n    </Entry>\n</ASX>\n");
    EXPECT_TRUE(env.messages.Texts().empty());
}

TEST(AudioSnippet, TemplateAndTypeByExtension) {
    kvtest::MediaTestEnvironment env;
    struct Case {
        const char16_t* file;
        bool autostart;
        bool loop;
        const char* html;
    };
    // The extension picks the template and the type whatever its case, while the name keeps its
    // own, as bell.WAV shows. The flags are written as 1 and 0 for wma and wav, as true and false
    // for ra and ogg, and as bare attributes for mp3, where two spaces remain when both are off. A
    // wma sound refers to its wax playlist.
    const Case cases[] = {
        {u"/p/Sounds/songone.wma", true, false,
         "\"<audio id=\\\"sound3\\\" src=\\\"media/songone.wax\\\" data-type=\\\"audio/x-ms-wax\\\" "
         "data-autostart=\\\"1\\\" data-loop=\\\"0\\\" preload=\\\"none\\\"></audio>\"\n"},
        {u"/p/Sounds/bell.WAV", false, true,
         "\"<audio id=\\\"sound3\\\" src=\\\"media/bell.WAV\\\" data-type=\\\"audio/x-wav\\\" "
         "data-autostart=\\\"0\\\" data-loop=\\\"1\\\" preload=\\\"none\\\"></audio>\"\n"},
        {u"/p/Sounds/voice.ra", true, true,
         "\"<audio id=\\\"sound3\\\" src=\\\"media/voice.ra\\\" data-type=\\\"audio/x-pn-realaudio-plugin\\\" "
         "data-autostart=\\\"true\\\" data-loop=\\\"true\\\" preload=\\\"none\\\"></audio>\"\n"},
        {u"/p/Sounds/tune.ogg", false, false,
         "\"<audio id=\\\"sound3\\\" src=\\\"media/tune.ogg\\\" data-type=\\\"audio/basic\\\" "
         "data-autostart=\\\"false\\\" data-loop=\\\"false\\\"></audio>\"\n"},
        {u"/p/Sounds/tune.mp3", true, true,
         "\"<audio id=\\\"sound3\\\" src=\\\"media/tune.mp3\\\" data-type=\\\"audio/mpeg\\\" autoplay loop></audio>\"\n"},
        {u"/p/Sounds/tune.mp3", false, false,
         "\"<audio id=\\\"sound3\\\" src=\\\"media/tune.mp3\\\" data-type=\\\"audio/mpeg\\\"  ></audio>\"\n"},
    };
    for (const Case& c : cases) {
        CComponentAudio audio(nullptr);
        audio.SetSoundFile(c.file);
        audio.SetAutostart(c.autostart);
        audio.SetLoop(c.loop);
        CString html;
        // The number passed in becomes part of the element's id, here sound3.
        audio.GenerateHTML(3, html);
        EXPECT_EQ(html.ToUtf8(), c.html) << CString(c.file).ToUtf8();
    }
    // Without a sound file the output is left as it was and no message appears.
    CComponentAudio empty(nullptr);
    CString html = u"kept";
    empty.GenerateHTML(1, html);
    EXPECT_EQ(html, u"kept");
    EXPECT_TRUE(env.messages.Texts().empty());
}
} // namespace
