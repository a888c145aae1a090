// Screen records of the course file: the screen's fields, its page objects (each behind its type
// code) and, from 10000081, its search words and branch records.
#include "document/CourseFileError.h"
#include "document/CoursePictures.h"
#include "document/DocumentViews.h"
#include "document/FieldStream.h"
#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "document/RtfFixups.h"
#include "document/ScreenFurniture.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentFactory.h"
#include "objects/ComponentRoles.h"
#include "objects/ComponentTypes.h"
#include "objects/EditorServices.h"
#include "objects/MediaNames.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/Path.h"
#include "platform/base/strings/CodePage.h"
#include "questions/ChoiceQuestion.h"
#include "questions/ComponentQuestion.h"

#include <memory>

namespace {
// The screen writer has no record for the topic buttons and the media object.
bool IsWritten(const CComponentBase* c) {
    const int t = c->GetType();
    return t != kv::kSmallTopic && t != kv::kLargeTopic && t != kv::kMedia;
}

// Multiple choice is not listed here; LoadComponent tests for it beside this call.
bool GetsPanels(int code) {
    switch (code) {
    case kv::kCompleteParagraph:
    case kv::kFillBlanks:
    case kv::kMatchPairs:
    case kv::kPartIdentification:
    case kv::kFreeFormText:
    case kv::kFlashQuestion:
    case kv::kLikert:
    case kv::kTrueFalse:
        return true;
    default:
        return false;
    }
}

// The range test depends on the order of the type codes: a new code placed between kWordsearch and
// kMemory would get a heading too.
bool GetsHeading(int code) {
    return code == kv::kCrossword || (code >= kv::kWordsearch && code <= kv::kMemory);
}

bool TakesDefaultFont(int code) {
    return code == kv::kTextbox || code == kv::kTextbox2 || code == kv::kTable || code == kv::kLink;
}

bool AddedBeforeReading(int code) {
    return code == kv::kSlideshow || code == kv::kHTML5 || code == kv::kMagnifier;
}

// Reads the leading digits of a font size: "12" and "12pt" give 12, while "pt" and an empty text
// give 0.
int PointsOf(const CString& text) {
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        if (c < u'0' || c > u'9') {
            return i == 0 ? 0 : value;
        }
        value = value * 10 + (c - u'0');
        // A size above 10000 gives 0. Stopping here also keeps value from overflowing on a long
        // row of digits.
        if (value > 10000) {
            return 0;
        }
    }
    return value;
}
} // namespace

void CKestrovaDoc::SaveScreenList(CScreenList& list, CArchive& ar) {
    kv::CoursePictureScope pictures(*this);
    std::unique_ptr<kv::ProgressDialog> progress;
    if (!list.IsEmpty()) {
        progress = kv::GetDocumentViews().OpenProgress(static_cast<int>(list.GetCount()));
    }
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* screen = list.GetNext(pos);
        if (progress) {
            progress->SetStatus(CString::Formatted(u"Saving screen: %s", screen->Name));
        }
        // The order of these fields is the file format. LoadScreens reads them back in the same
        // order, so a change here needs a matching change there, with a version test for files
        // already written.
        ar << screen->Id << screen->Name << screen->BannerName << screen->SourceDocument
           << screen->AssessableQuestions << screen->OutlineKey << screen->Type << screen->MainMenu
           << screen->MenuBuilt;
        SaveComponents(*screen, ar, FALSE);
        ar << static_cast<unsigned int>(screen->SearchWords.size());
        for (const CString& word : screen->SearchWords) {
            ar << word;
        }
        ar << static_cast<unsigned int>(screen->Branches.size());
        for (const BranchRecord& branch : screen->Branches) {
            ar << branch.TreeIndex << branch.TreeKey << branch.TreeScreenId
               << static_cast<unsigned int>(branch.BranchNumbers.size());
            for (int number : branch.BranchNumbers) {
                ar << number;
            }
        }
        if (progress) {
            progress->StepIt();
        }
    }
    if (progress) {
        progress->Close();
    }
}

void CKestrovaDoc::SaveComponents(CMetaMPage& screen, CArchive& ar, BOOL mediaBesideArchive) {
    kv::CoursePictureScope pictures(*this);
    // The count stands before the objects in the file, so the objects to be written are gathered
    // first. A screen with five objects, one of them a media object, writes 4.
    std::vector<CComponentBase*> written;
    for (POSITION c = screen.Components.GetHeadPosition(); c != nullptr;) {
        CComponentBase* component = screen.Components.GetNext(c);
        if (IsWritten(component)) {
            written.push_back(component);
        }
    }
    ar << static_cast<unsigned int>(written.size());
    for (CComponentBase* component : written) {
        component->SetMediaBesideArchive(mediaBesideArchive);
        component->SerializeComponent(ar);
        // LoadComponent reads an RTF string after the record of these two types. An object without
        // the rich text role therefore still writes an empty string, or everything after it would
        // be read from the wrong place.
        if (component->GetType() == kv::kTextbox || component->GetType() == kv::kTopicLabel) {
            auto* text = dynamic_cast<kv::RichTextRole*>(component);
            ar << (text ? text->GetRtf() : CString());
        }
    }
}

void CKestrovaDoc::LoadLibraryItemComponents(CArchive& ar, CMetaMPage* page, unsigned int count) {
    kv::CoursePictureScope pictures(*this);
    const CString projectFolder = kv::ProjectFolderOf(ar.GetFilePath());
    m_bLoadingLibraryItem = true;
    try {
        for (unsigned int c = 0; c < count; ++c) {
            unsigned int code = 0;
            ar >> code;
            if (kv::EditorServices* editor = kv::GetEditorServices()) {
                editor->ScrollCanvasToOrigin();
            }
            LoadComponent(ar, page, static_cast<int>(code), projectFolder);
        }
    } catch (...) {
        // The flag must be cleared on failure too, or the next course load would treat its objects
        // as parts of a library item.
        m_bLoadingLibraryItem = false;
        throw;
    }
    m_bLoadingLibraryItem = false;
}

void CKestrovaDoc::LoadScreenList(CScreenList& list, CArchive& ar, int count, BOOL mainList) {
    // The kind of run matters just for the MainMenu flag, which some versions stored for main-list
    // screens alone.
    LoadScreens(list, ar, count, mainList ? kv::ScreenRun::Main : kv::ScreenRun::Popups);
}

// Reads count screen records and appends each to the list. Every version test must match what
// files of that version hold, because one field read too many or too few shifts all that follow.
void CKestrovaDoc::LoadScreens(CScreenList& list, CArchive& ar, int count, kv::ScreenRun run) {
    kv::CoursePictureScope pictures(*this);
    const CString projectFolder = kv::ProjectFolderOf(ar.GetFilePath());
    kv::FieldStream f(ar, FileVersion, LoadRetry != FALSE);
    std::unique_ptr<kv::ProgressDialog> progress;
    if (count > 0) {
        progress = kv::GetDocumentViews().OpenProgress(count);
    }
    int id = -1;
    for (int i = 0; i < count; ++i) {
        // Files before 1000003 hold no ids, so their screens are numbered 0, 1, 2 in file order,
        // from 0 again for each call. A retry reads an id whatever the version says.
        if (FileVersion >= 1000003 || LoadRetry) {
            ar >> id;
        } else {
            ++id;
        }
        CString name;
        ar >> name;
        if (progress) {
            progress->SetStatus(CString::Formatted(u"Loading screen %d/%d: %s", i + 1, count, name));
        }
        CString bannerName;
        CString sourceDocument;
        CString outlineKey;
        int assessable = 0;
        int type = 0;
        ar >> bannerName >> sourceDocument >> assessable >> outlineKey >> type;
        // A type out of range means that the reading has lost its place or the data is damaged, so
        // loading stops before a screen is made from it.
        if (type < kv::pt_folder || type > kv::pt_branching_question) {
            kv::ThrowCourseFileError(kv::CourseFileError::Damaged, type, ar.GetFilePath());
        }
        auto page = std::make_unique<CMetaMPage>(id, name, bannerName, sourceDocument, assessable, outlineKey,
                                                 type, -1);
        // Versions 10000031 to 10000061 store this flag for the main list alone, and later ones
        // for every list. In a 10000050 file a pop-up record goes straight on to its objects.
        if (FileVersion >= 10000062 || (FileVersion >= 10000031 && run == kv::ScreenRun::Main)) {
            ar >> page->MainMenu;
        }
        if (FileVersion >= 10000066) {
            ar >> page->MenuBuilt;
        }
        // Special screens point into the lists; only the background record makes the background.
        if (type == kv::pt_asmt_folder) {
            AssessmentFolderScreen = page.get();
        } else if (type == kv::pt_popups_only) {
            PopupsFolderScreen = page.get();
        } else if (type == kv::pt_glossary) {
            GlossaryFolderScreen = page.get();
        }

        const unsigned int components = f.ReadBoundedCount(4);
        for (unsigned int c = 0; c < components; ++c) {
            unsigned int code = 0;
            ar >> code;
            if (kv::EditorServices* editor = kv::GetEditorServices()) {
                editor->ScrollCanvasToOrigin();
            }
            LoadComponent(ar, page.get(), static_cast<int>(code), projectFolder);
        }

        // Older files end the record after the objects, so their screens get no search words or
        // branches from it.
        if (FileVersion >= 10000081) {
            const unsigned int words = f.ReadBoundedCount(1);
            std::vector<CString> searchWords;
            for (unsigned int w = 0; w < words; ++w) {
                CString word;
                ar >> word;
                searchWords.push_back(word);
            }
            page->SetSearchWords(searchWords);
            const unsigned int records = f.ReadBoundedCount(9);
            std::vector<BranchRecord> branches;
            for (unsigned int b = 0; b < records; ++b) {
                BranchRecord record;
                ar >> record.TreeIndex >> record.TreeKey;
                if (FileVersion >= 10000085) {
                    ar >> record.TreeScreenId;
                } else {
                    // Before 10000085 the record holds just the key, so the id is looked up among
                    // the screens already in the lists. This screen is not yet one of them, and a
                    // key without a match gives -1.
                    CMetaMPage* tree = FindScreenByLinkTarget(record.TreeKey);
                    record.TreeScreenId = tree ? tree->GetId() : -1;
                }
                const unsigned int numbers = f.ReadBoundedCount(4);
                for (unsigned int n = 0; n < numbers; ++n) {
                    int number = 0;
                    ar >> number;
                    record.BranchNumbers.push_back(number);
                }
                branches.push_back(std::move(record));
            }
            page->SetBranches(branches);
        }
        // The screen joins the list once its whole record has been read. If reading throws
        // earlier, the unique_ptr frees it and the list keeps complete screens only.
        list.AddTail(page.release());
        if (progress) {
            progress->StepIt();
        }
    }
    if (progress) {
        progress->Close();
    }
}

// Reads one object, whose type code the caller has already taken from the archive, and puts it on
// the page. The result belongs to the page. It is null when no single object was added: for an old
// media object, a topic button, or an object the page refuses.
CComponentBase* CKestrovaDoc::LoadComponent(CArchive& ar, CMetaMPage* page, int code,
                                            const CString& projectFolder) {
    const CString file = ar.GetFilePath();
    if (code == kv::kMedia) {
        // The old media object: its record is known, so it is read and dropped; the author is told
        // once, after loading, on which screens.
        RECT rect;
        unsigned int options[3];
        CString media;
        ar >> rect >> options[0] >> options[1] >> options[2] >> media;
        const CString screen = page->Name.IsEmpty() ? CString(u"(no name)") : page->Name;
        // The objects of a screen are read one after another, so comparing with the last entry is
        // enough to list a screen once, however many media objects it has.
        if (m_droppedMediaScreens.empty() || m_droppedMediaScreens.back().first != page) {
            m_droppedMediaScreens.emplace_back(page, screen);
        }
        return nullptr;
    }
    // Files before 10000057 cannot hold the second kind of text box, so its code there is treated
    // as unknown.
    if (!kv::IsComponentType(code) || (code == kv::kTextbox2 && FileVersion < 10000057)) {
        kv::ThrowCourseFileError(kv::CourseFileError::UnknownObject, code, file);
    }
    if (code == kv::kSmallTopic || code == kv::kLargeTopic) {
        return LoadTopicButton(ar, page, code);
    }
    // A classic text box is made as the newer kind unless the course keeps classic ones. From here
    // on, code says what the file holds and kind what is created; the tests below use code because
    // the layout of the record depends on it.
    const bool classicAsTextbox2 = code == kv::kTextbox && !KeepClassicTextboxes;
    const int kind = classicAsTextbox2 ? kv::kTextbox2 : code;
    std::unique_ptr<CComponentBase> object(kv::CreateComponent(kind, kv::GetCanvasView()));
    if (!object) {
        kv::ThrowCourseFileError(kv::CourseFileError::UnsupportedObject, code, file);
    }
    // The version and the place of the media are set before SerializeComponent, so that they are
    // known while the record is read.
    object->SetVersionRead(FileVersion);
    object->SetMediaBesideArchive(m_bLoadingLibraryItem);

    const CString face = FontName[0];
    const int points = PointsOf(FontSizePoints[0]);
    if (TakesDefaultFont(code)) {
        if (auto* font = dynamic_cast<kv::DefaultFontRole*>(object.get())) {
            font->SetDefaultFont(face, points, FontColor[0]);
        }
    }
    auto* question = dynamic_cast<CComponentQuestion*>(object.get());
    if (question != nullptr) {
        question->SetQuestionFont(face, points);
    }
    // The newer text box is told that the record about to be read has the classic layout.
    if (classicAsTextbox2) {
        if (auto* record = dynamic_cast<kv::TextboxRecordRole*>(object.get())) {
            record->SetReadsClassicRecord(TRUE);
        }
    }

    // These types are on the page before their record is read. The page owns the object from then
    // on, so a failed read must not delete it here, and the return skips all the steps below.
    if (AddedBeforeReading(code)) {
        CComponentBase* added = object.release();
        if (!page->AddComponent(added)) {
            delete added;
            return nullptr;
        }
        added->SerializeComponent(ar);
        return added;
    }

    object->SerializeComponent(ar);

    if (code == kv::kTextbox || code == kv::kTopicLabel) {
        auto* text = dynamic_cast<kv::RichTextRole*>(object.get());
        // Topic labels carry their RTF in the course file in every version, text boxes from
        // 1000004 on. Older text boxes name a file in the project's Rtfs folder.
        if (code == kv::kTopicLabel || FileVersion >= 1000004) {
            CString rtf;
            ar >> rtf;
            if (classicAsTextbox2 && !UseSourceDocumentFonts && !m_bLoadingLibraryItem) {
                rtf = kv::RemoveUpControlWords(rtf);
            }
            // The string has been read by now even if the object cannot take it, so the archive
            // stands at the next field.
            if (text != nullptr) {
                text->SetRtf(rtf);
            }
        } else if (text != nullptr) {
            const CString name = text->GetRtfFile();
            const CString path = kv::JoinBareName(projectFolder, u"Rtfs", name);
            std::string bytes;
            if (!path.IsEmpty() && kv::ReadFileBytes(kv::ResolveExistingPath(path), bytes)) {
                text->SetRtf(kv::AnsiToString(bytes));
            } else {
                // A missing or unreadable RTF file does not stop the load: its name is noted and
                // the text box is kept without that text.
                m_missingRtfs.push_back(name.IsEmpty() ? CString(u"(no name)") : name);
            }
        }
        if (text != nullptr) {
            text->RenumberLinks(FALSE);
        }
    }
    if (code == kv::kTopicImage) {
        if (auto* topic = dynamic_cast<kv::TopicImageRole*>(object.get())) {
            topic->SetShowMenuImage(!HideMainMenuImages);
        }
    }

    // Holds the type whose panels are wanted, which differs from code once a multiple choice
    // question has been turned into true/false.
    int panelsFor = code;
    if (code == kv::kMultipleChoice) {
        auto* choice = dynamic_cast<kv::MultipleChoiceRole*>(object.get());
        // Some multiple choice records are really true/false questions. They are read in full as
        // multiple choice first, since that is the layout in the file, and then converted.
        if (choice != nullptr && choice->IsTrueFalseForm()) {
            CComponentQuestion* trueFalse = ConvertToTrueFalse(question);
            if (trueFalse == nullptr) {
                kv::ThrowCourseFileError(kv::CourseFileError::UnsupportedObject, kv::kTrueFalse, file);
            }
            // This deletes the multiple choice object, so question points to nothing valid from
            // here on and must not be used again.
            object.reset(trueFalse);
            trueFalse->SetVersionRead(FileVersion);
            // The new object did not get the version and font given to the first one, so they are
            // set again.
            trueFalse->SetQuestionFont(face, points);
            trueFalse->UpdateData(FALSE);
            panelsFor = kv::kTrueFalse;
        }
    }

    // The page takes ownership if it accepts the object; otherwise it is deleted here. Its record
    // has been read in either case, so the next object can follow.
    CComponentBase* added = object.release();
    if (!page->AddComponent(added)) {
        delete added;
        return nullptr;
    }
    // Files from before the layout change get their panels or heading added now, after
    // AddComponent, when the question or activity itself is already on the page.
    if (FileVersion < kv::kLayoutChangeVersion) {
        if (GetsPanels(panelsFor) || panelsFor == kv::kMultipleChoice) {
            AddQuestionPanelPlaceholders(page, panelsFor);
        } else if (GetsHeading(code)) {
            AddActivityComposeImage(page, code);
        }
    }
    return added;
}

CComponentBase* CKestrovaDoc::LoadTopicButton(CArchive& ar, CMetaMPage* page, int code) {
    // Topic buttons become topic pictures, marks and labels, made by the main-menu builders.
    const auto convert = kv::GetScreenFurnitureMakers().TopicButton;
    // Without a registered converter no button is created, so topic is null below and the load
    // ends with an unsupported object error.
    std::unique_ptr<CComponentBase> button(convert ? kv::CreateComponent(code, kv::GetCanvasView())
                                                   : nullptr);
    auto* topic = dynamic_cast<kv::TopicImageRole*>(button.get());
    if (topic == nullptr) {
        kv::ThrowCourseFileError(kv::CourseFileError::UnsupportedObject, code, ar.GetFilePath());
    }
    button->SetVersionRead(FileVersion);
    button->SetMediaBesideArchive(m_bLoadingLibraryItem);
    topic->SetShowMenuImage(!HideMainMenuImages);
    button->SerializeComponent(ar);
    // The button lives only until this function returns, so the converter has to copy what it
    // needs and not keep the pointer.
    convert(*this, page, button.get());
    return nullptr;
}

// Makes a true/false question from the values of a multiple choice one. The caller owns the result
// and still owns the source. Null means that one of the objects lacks a needed role.
CComponentQuestion* CKestrovaDoc::ConvertToTrueFalse(CComponentQuestion* multipleChoice) {
    auto* source = dynamic_cast<kv::MultipleChoiceRole*>(multipleChoice);
    if (source == nullptr) {
        return nullptr;
    }
    std::unique_ptr<CComponentBase> made(kv::CreateComponent(kv::kTrueFalse, kv::GetCanvasView()));
    auto* target = dynamic_cast<kv::TrueFalseRole*>(made.get());
    auto* question = dynamic_cast<CComponentQuestion*>(made.get());
    if (target == nullptr || question == nullptr) {
        return nullptr;
    }
    target->TakeConversionValues(source->GetConversionValues());
    // question points to the object that made holds, so made must let go of it or the caller would
    // get a deleted object.
    made.release();
    return question;
}

void CKestrovaDoc::ReadOldImportTopics(CArchive& ar) {
    signed char count = 0;
    unsigned char skipped = 0;
    ar >> count >> skipped;
    // The count is a signed byte, so a negative one reads no topics.
    for (int i = 0; i < count; ++i) {
        auto* topic = new CTopic;
        // The topic joins the list before it is read, so that DeleteImportTopics can still free it
        // if reading throws.
        ImportTopics.AddTail(topic);
        topic->Serialize(ar);
    }
}

CMetaMPage* CKestrovaDoc::CreateDefaultBackgroundScreen() {
    // The previous background screen is deleted, so pointers to it taken before this call are no
    // longer valid.
    delete BackgroundScreen;
    BackgroundScreen =
        new CMetaMPage(0, u"Background", CString(), CString(), 0, u"B1", kv::pt_background, -1);
    return BackgroundScreen;
}

namespace kv {
namespace {
ScreenFurnitureMakers g_furniture;
} // namespace

const ScreenFurnitureMakers& GetScreenFurnitureMakers() {
    return g_furniture;
}

void SetScreenFurnitureMakers(const ScreenFurnitureMakers& makers) {
    // The whole set is replaced, so a maker left null here switches off one registered earlier.
    g_furniture = makers;
}
} // namespace kv

void CKestrovaDoc::AddQuestionPanelPlaceholders(CMetaMPage* screen, int typeCode) {
    if (auto make = kv::GetScreenFurnitureMakers().QuestionPanels) {
        make(*this, screen, typeCode);
    }
}

void CKestrovaDoc::AddActivityComposeImage(CMetaMPage* screen, int typeCode) {
    if (auto make = kv::GetScreenFurnitureMakers().ActivityHeading) {
        make(*this, screen, typeCode);
    }
}
