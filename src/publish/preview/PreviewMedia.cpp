// The media of one previewed screen, kind by kind: plain copies of the objects' files, and for the
// kinds whose published pictures are rendered while the object is stored, a store of the object
// alone into an export folder under the process's temporary folder, whose renderings are copied.
// Every name is the one the page writers use (lower case, special characters stripped).
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentSlideshow.h"
#include "objects/media/ComponentVideo.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/Clock.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/PublishedName.h"
#include "questions/ComponentQuestion.h"
#include "questions/activities/ComponentFlashQuestion.h"
#include "questions/activities/PicturePuzzle.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "shell/FolderHelpers.h"
#include "shell/ProcessTempFolder.h"

#include <vector>

namespace {
// Copies a file into a folder of the preview under a name; a failure is ignored.
void PreviewCopy(const CString& source, const CString& folder, const CString& name) {
    if (source.IsEmpty() || name.IsEmpty()) {
        return;
    }
    kv::CreateDirectoryPath(folder);
    ::CopyFile(kv::ResolveExistingPath(source), kv::PathJoin(folder, name), FALSE);
}

// The base name: the file name up to and including its last full stop.
CString PreviewBaseName(const CString& name) {
    const int dot = name.ReverseFind(u'.');
    return dot >= 0 ? name.Left(dot + 1) : name + u".";
}

CString PreviewExtension(const CString& path) {
    CString ext = kv::PathExtension(path);
    ext.MakeLower();
    return ext;
}

// The ASX companion that names a Windows Media file.
void WritePreviewAsx(const CString& path, const CString& referred) {
    try {
        kv::WriteUtf8File(path,
                          CString(u"<ASX version = \"3.0\">\n    <Entry>\n   <Ref href = \"") + referred +
                              u"\" />\n    </Entry>\n</ASX>\n",
                          true);
    } catch (const kv::PublishFileError&) {
        // the preview simply lacks the file
    }
}

// A new export folder for an object: "<temp>/<stem><ticks>", unique within the run.
CString MakePreviewExportFolder(const char16_t* stem) {
    const CString temp = kv::GetProcessTempFolder();
    std::uint64_t ticks = kv::GetTickCount64();
    CString folder;
    do {
        folder =
            temp + u"/" + CString::Formatted(u"%s%d", CString(stem), static_cast<int>(ticks++ % 1000000000u));
    } while (kv::IsExistingFolder(folder) || kv::IsExistingFile(folder + u".cobject"));
    return folder;
}

// Stores the object alone into "<export>.cobject" with its media kept in the export folder, which
// gets the sub-folders the object's storing writes into.
CString ExportPreviewObject(CComponentBase* object, const char16_t* stem,
                            std::initializer_list<const char16_t*> subs) {
    const CString folder = MakePreviewExportFolder(stem);
    kv::CreateFolderPath(folder);
    for (const char16_t* sub : subs) {
        kv::CreateFolderPath(folder + sub);
    }
    object->SetMediaBesideArchive(FALSE);
    object->SetKeepPaths(TRUE);
    object->SaveToFile(folder + u".cobject");
    object->SetKeepPaths(FALSE);
    return folder;
}

// A feedback or answer sound: a name without a folder lives in the project's Questions/Audio.
void CopyPreviewSound(const CKestrovaDoc& doc, CString sound, const CString& target) {
    if (sound.IsEmpty() || sound.CompareNoCase(u"Browse/record...") == 0) {
        return;
    }
    if (sound.Find(u'/') < 0) {
        sound = kv::PathReplaceExtension(doc.GetPathName(), CString()) + u"/Questions/Audio/" + sound;
    }
    PreviewCopy(sound, target, kv::PublishedName(sound));
}

void CopyPreviewFeedbackSounds(const CKestrovaDoc& doc, CComponentQuestion& q, const CString& target) {
    if (q.m_bCorrectSoundOn) {
        CString sound = q.m_strCorrectSound;
        if (q.m_bCorrectUseDefault) {
            doc.GetFeedbackAudioCorrect(sound);
        }
        CopyPreviewSound(doc, sound, target);
    }
    if (q.m_bWrongSoundOn) {
        CString sound = q.m_strWrongSound;
        if (q.m_bWrongUseDefault) {
            doc.GetFeedbackAudioWrong(sound);
        }
        CopyPreviewSound(doc, sound, target);
    }
}

std::vector<CComponentBase*> PreviewObjectsOfType(CMetaMPage* screen, std::initializer_list<int> types) {
    std::vector<CComponentBase*> out;
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = screen->Components.GetNext(pos);
        for (int t : types) {
            if (c != nullptr && c->GetType() == t) {
                out.push_back(c);
                break;
            }
        }
    }
    return out;
}
} // namespace

void CPublish::CopyPreviewScreenMedia(CMetaMPage* screen) {
    if (screen == nullptr) {
        return;
    }
    const CKestrovaDoc& doc = *m_pDoc;
    const CString content = m_strTargetFolder + u"/content";
    const CString media = content + u"/media";
    const CString images = content + u"/images";
    const CString activities = media + u"/activities";
    const CString questionAudio = media + u"/questions/audio";

    // 1. Audio, with the companions of Windows Media files.
    for (CComponentBase* c : PreviewObjectsOfType(screen, {9})) {
        auto* audio = dynamic_cast<CComponentAudio*>(c);
        if (audio == nullptr) {
            continue;
        }
        const CString file = audio->GetAudioFile();
        const CString name = kv::PublishedName(file);
        PreviewCopy(file, media, name);
        const CString ext = PreviewExtension(file);
        if (ext == u".wax") {
            PreviewCopy(kv::PathReplaceExtension(file, u"wma"), media, PreviewBaseName(name) + u"wma");
        } else if (ext == u".wma") {
            WritePreviewAsx(kv::PathJoin(media, PreviewBaseName(name) + u"wax"), name);
        }
    }
    // 2. Pictures.
    for (CComponentBase* c : PreviewObjectsOfType(screen, {7})) {
        auto* image = dynamic_cast<CComponentImage*>(c);
        if (image == nullptr) {
            continue;
        }
        ExportPreviewObject(
            c, u"Img", {u"/Images", u"/Images/magnifier", u"/Images/KV", u"/Images/M", u"/Images/Resized"});
        const CString file = image->GetImageFile();
        PreviewCopy(file, images, kv::PublishedName(file));
        if (image->GetMagnifier()) {
            PreviewCopy(file, images + u"/magnifier", kv::PublishedName(file));
        }
    }
    // 3, 4. Jigsaw and sliding puzzle.
    for (CComponentBase* c : PreviewObjectsOfType(screen, {33, 34})) {
        if (auto* puzzle = dynamic_cast<CComponentPicturePuzzle*>(c)) {
            ExportPreviewObject(c, u"Img", {u"/Images", u"/Images/Activities"});
            PreviewCopy(puzzle->GetPicture(), activities, kv::PublishedName(puzzle->GetPicture()));
        }
    }
    // 5. Memory: its resized cards.
    for (CComponentBase* c : PreviewObjectsOfType(screen, {36})) {
        const CString folder = ExportPreviewObject(
            c, u"Img", {u"/Images", u"/Images/Activities", u"/Images/Activities/Resized"});
        kv::CreateDirectoryPath(activities);
        kv::CopyFolderFiles(folder + u"/Images/Activities/Resized", activities, FALSE, FALSE);
    }
    // 6. Slideshow.
    for (CComponentBase* c : PreviewObjectsOfType(screen, {45})) {
        const CString folder = ExportPreviewObject(c, u"Img", {u"/Images", u"/Images/Slideshow"});
        kv::CreateDirectoryPath(images + u"/slideshow");
        kv::CopyFolderFiles(folder + u"/Images/Slideshow", images + u"/slideshow", TRUE, TRUE);
    }
    // 7. The questions' feedback sounds; multiple choice also its answers' sounds.
    for (CComponentBase* c : PreviewObjectsOfType(screen, {0, 44, 1, 18, 24, 3, 4, 30})) {
        auto* q = dynamic_cast<CComponentQuestion*>(c);
        if (q == nullptr) {
            continue;
        }
        CopyPreviewFeedbackSounds(doc, *q, questionAudio);
        if (auto* mc = dynamic_cast<CComponentMultipleChoice*>(c)) {
            for (int i = 0; i < kv::kChoiceOptions; ++i) {
                if (mc->GetOptionSoundOn(i)) {
                    CopyPreviewSound(doc, mc->GetOptionSound(i), questionAudio);
                }
            }
        }
    }
    // 8. Match the pairs: the renderings of its item pictures, then its sounds.
    for (CComponentBase* c : PreviewObjectsOfType(screen, {2})) {
        auto* pairs = dynamic_cast<CComponentMatchPairs*>(c);
        if (pairs == nullptr) {
            continue;
        }
        const CString folder = ExportPreviewObject(c, u"Img", {u"/Images", u"/Images/Questions"});
        const CString from = kv::ResolveExistingPath(folder + u"/Images/Questions");
        for (char16_t side : {u'L', u'R'}) {
            const CString* pictures = side == u'L' ? pairs->GetLeftImages() : pairs->GetRightImages();
            for (int i = 0; i < kv::kPairCount; ++i) {
                if (pictures[i].IsEmpty()) {
                    continue;
                }
                CString stem = screen->OutlineKey;
                stem += side;
                stem += CString::Formatted(u"%d", i);
                for (const CString& name : {stem + u".png", stem + u"large.png"}) {
                    CString lower = name;
                    lower.MakeLower();
                    PreviewCopy(kv::PathJoin(from, name), images + u"/questions", lower);
                }
            }
        }
        CopyPreviewFeedbackSounds(doc, *pairs, questionAudio);
    }
    // 9 to 11. Topic pictures: the tile just rendered, numbered in the screen's order of each kind.
    const struct {
        int type;
        const char16_t* stem;
        const char16_t* name;
    } topics[] = {{13, u"CoSmallTopic", u"m%d.png"},
                  {40, u"CoLargeTopic", u"kv%d.png"},
                  {14, u"CoLargeTopic", u"kv%d.png"}};
    for (const auto& kind : topics) {
        int n = 0;
        for (CComponentBase* c : PreviewObjectsOfType(screen, {kind.type})) {
            auto* topic = dynamic_cast<CComponentTopicImage*>(c);
            if (topic == nullptr) {
                continue;
            }
            ExportPreviewObject(c, kind.stem, {u"/Images", u"/Images/KV", u"/Images/M", u"/Images/Resized"});
            PreviewCopy(topic->GetTilePath(), images, CString::Formatted(kind.name, n++));
        }
    }
    // 12. Video, with the companions of Windows Media files.
    for (CComponentBase* c : PreviewObjectsOfType(screen, {8})) {
        auto* video = dynamic_cast<CComponentVideo*>(c);
        if (video == nullptr) {
            continue;
        }
        const CString file = video->GetFileName();
        const CString name = kv::PublishedName(file);
        PreviewCopy(file, media, name);
        const CString ext = PreviewExtension(file);
        if (ext == u".wvx") {
            PreviewCopy(kv::PathReplaceExtension(file, u"wmv"), media, PreviewBaseName(name) + u"wmv");
        } else if (ext == u".wmv") {
            WritePreviewAsx(kv::PathJoin(media, PreviewBaseName(name) + u"wvx"), name);
        }
    }
    // 13. Flash question.
    for (CComponentBase* c : PreviewObjectsOfType(screen, {20})) {
        if (auto* flash = dynamic_cast<CComponentFlashQuestion*>(c)) {
            PreviewCopy(flash->GetSWFFile(), media + u"/questions", kv::PublishedName(flash->GetSWFFile()));
        }
    }
    // 14. HTML5 activity: its folder, under the name stored in the object.
    for (CComponentBase* c : PreviewObjectsOfType(screen, {47})) {
        auto* html5 = dynamic_cast<CComponentHTML5*>(c);
        if (html5 == nullptr || html5->GetSourceFile().IsEmpty()) {
            continue;
        }
        if (html5->GetFolder().IsEmpty()) {
            html5->SetFolder(CString::Formatted(u"%s_%d_%s", kv::PathFileTitle(html5->GetSourceFile()),
                                                kv::CurrentMillisecondField(), screen->OutlineKey));
        }
        const CString target = media + u"/html5activities/" + html5->GetFolder();
        kv::CreateDirectoryPath(target);
        // The package keeps its own spelling: its pages name their files so.
        kv::CopyFolderByXcopy(kv::PathFolder(kv::ResolveExistingPath(html5->GetSourceFile())), target);
    }
    // 15. Part identification: its picture.
    for (CComponentBase* c : PreviewObjectsOfType(screen, {4})) {
        if (auto* part = dynamic_cast<CComponentPartIdentification*>(c)) {
            ExportPreviewObject(
                c, u"CoPI",
                {u"/Images", u"/Images/KV", u"/Images/M", u"/Images/Resized", u"/Images/Questions/Resized"});
            CString name = kv::PathFileName(part->GetImageFile());
            name.MakeLower();
            PreviewCopy(part->GetImageFile(), images + u"/questions", name);
        }
    }
}
