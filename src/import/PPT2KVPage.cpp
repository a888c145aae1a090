// The run of an import through a slide extractor: the mode, the program started on the deck
// with a fresh output folder, the wait, then the mode's reader and builders; and the naming,
// inserting and showing of each new screen.
#include "import/PPT2KVPage.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/ScreenLayouts.h"
#include "import/ImportServices.h"
#include "import/ImportUpkeep.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FolderOps.h"
#include "platform/base/strings/CodePage.h"
#include "platform/base/system/ChildProcess.h"
#include "platform/base/system/MessageBox.h"
#include "shell/FolderHelpers.h"
#include "shell/Numbers.h"
#include "shell/ProcessTempFolder.h"

#include <chrono>
#include <filesystem>

namespace {
// Turns a slide deck into course screens with the help of an outside program. Import asks
// RunSlideExtractor for a result path, and an empty path ends the import at once. Otherwise
// StartRun clears what an earlier run left, and the builders of the mode read the result. Naming
// and placing rest on m_screens: NextLabel counts it and NewSlideScreen follows its last entry, so
// ShowNewScreen has to push each screen before the next one is made.
constexpr const char16_t* kExtractorCannotRead = u"Could not read the slide file %s of the deck %s.";
constexpr const char16_t* kExtractorFailed = u"The slide extractor could not read the deck %s:\n\n%s";
constexpr const char16_t* kExtractorCancelled = u"The import of the deck %s was cancelled.";
constexpr const char16_t* kExtractorTimedOut =
    u"The slide extractor did not finish the deck %s within %d seconds and was ended.";
constexpr const char16_t* kExtractorMissing = u"The slide extractor %s cannot be started.";

CString g_extractorFolder;
int g_extractorTimeLimit = 900;
// Shared by the whole process and raised before each run, so two imports in one session write to
// slides1 and slides2 rather than to the same folder.
int g_extractorRun = 0;

// The folder of the running executable, with its final separator.
CString ExtractorOwnFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        // GetExtractorFolder adds no separator to an empty folder, so after this failure the
        // program is started by its bare name.
        return CString();
    }
    return CString::FromUtf8(exe.parent_path().string() + "/");
}

const char16_t* ExtractorProgramName(CPPT2KVPage::Mode mode) {
    switch (mode) {
    case CPPT2KVPage::kSlideImages:
        return u"deckpainter";
    case CPPT2KVPage::kTaggedText:
        return u"decklister";
    default:
        return u"deckscribe";
    }
}
} // namespace

CPPT2KVPage::CPPT2KVPage(CKestrovaDoc* doc) : m_pDoc(doc) {}

CPPT2KVPage::~CPPT2KVPage() = default;

void CPPT2KVPage::SetExtractorFolder(const CString& folder) {
    g_extractorFolder = folder;
}

CString CPPT2KVPage::GetExtractorFolder() {
    CString folder = g_extractorFolder.IsEmpty() ? ExtractorOwnFolder() : g_extractorFolder;
    // "/opt/tools" becomes "/opt/tools/", ready for the program name. An empty folder is left
    // alone, since a lone slash would point at the root.
    if (!folder.IsEmpty() && folder.GetAt(folder.GetLength() - 1) != u'/') {
        folder += u'/';
    }
    return folder;
}

void CPPT2KVPage::SetExtractorTimeLimit(int seconds) {
    // Zero or a negative limit becomes one second, so the wait loop still has an end.
    g_extractorTimeLimit = seconds > 0 ? seconds : 1;
}

// Read from the course on each call. RunSlideExtractor and Import both ask, so the two flags must
// not change during a run: the kind of path returned depends on them.
CPPT2KVPage::Mode CPPT2KVPage::GetMode() const {
    if (m_pDoc->ImportPowerpointAsImages) {
        return kSlideImages;
    }
    return m_pDoc->FastPowerpointImport ? kTaggedText : kSlideXml;
}

CString CPPT2KVPage::WaitText(const CString& path) {
    return u"Powerpoint file \"" + path + u"\" is being parsed.\n\n\t\t    Please wait.\n";
}

CString CPPT2KVPage::RunSlideExtractor(const CString& path) {
    const Mode mode = GetMode();
    const CString program = GetExtractorFolder() + ExtractorProgramName(mode);
    // A folder of this run alone: nothing an earlier run left can be read as this deck's.
    m_strOutputFolder = CString::Formatted(u"%s/slides%d", kv::GetProcessTempFolder(), ++g_extractorRun);
    kv::DeleteFolderContents(m_strOutputFolder, TRUE, TRUE);
    if (!kv::CreateFolderPath(m_strOutputFolder)) {
        AfxMessageBox(CString::Formatted(kExtractorFailed, path, u"its output folder cannot be made"));
        return CString();
    }
    CString output = m_strOutputFolder;
    if (mode == kSlideImages) {
        // The name runs from the last slash to the first dot: "/decks/Intro.v2.pptx" gives
        // "Intro", and the pictures go to "Intro_slides" inside the output folder. The other two
        // modes hand over the output folder itself.
        CString name = path.Mid(path.ReverseFind(u'/') + 1);
        if (const int dot = name.Find(u'.'); dot >= 0) {
            name = name.Left(dot);
        }
        output += u"/" + name + u"_slides";
    }
    const CString errors = m_strOutputFolder + u"/extractor-errors.txt";
    kv::ChildProcess child;
    // Deck and output folder travel joined in one string with " _%_ " between them, while the
    // error text goes to a file that is read back if the run fails.
    if (!child.Start({program, path + u" _%_ " + output}, errors)) {
        AfxMessageBox(CString::Formatted(kExtractorMissing, program));
        return CString();
    }
    // Without a wait object, as in the two other modes, nothing can cancel the run and the time
    // limit alone cuts it short.
    kv::import::ExtractorWait* wait = mode == kSlideXml ? kv::import::GetExtractorWait() : nullptr;
    if (wait != nullptr) {
        wait->Begin(WaitText(path));
    }
    // A steady clock, so that setting the system time during the wait neither shortens nor
    // stretches the limit.
    const auto began = std::chrono::steady_clock::now();
    int exitCode = 0;
    bool ended = false;
    while (!(ended = child.WaitFor(50, &exitCode))) {
        // Pump is called between two short waits, so a cancel is noticed while the child still
        // runs. The child is ended first, then the wait closed, and the message comes last.
        if (wait != nullptr && !wait->Pump()) {
            child.Kill();
            wait->End();
            AfxMessageBox(CString::Formatted(kExtractorCancelled, path));
            return CString();
        }
        if (std::chrono::steady_clock::now() - began >= std::chrono::seconds(g_extractorTimeLimit)) {
            child.Kill();
            if (wait != nullptr) {
                wait->End();
            }
            AfxMessageBox(CString::Formatted(kExtractorTimedOut, path, g_extractorTimeLimit));
            return CString();
        }
    }
    if (wait != nullptr) {
        wait->End();
    }
    // The program's own words are shown when it left some. A missing or blank error file leaves
    // the text empty, and the message then reads, for example, "it ended with the code 3".
    if (exitCode != 0) {
        std::string why;
        kv::ReadFileBytes(errors, why, 1 << 16);
        CString text = CString::FromUtf8(why);
        text.Trim();
        if (text.IsEmpty()) {
            text = CString::Formatted(u"it ended with the code %d", exitCode);
        }
        AfxMessageBox(CString::Formatted(kExtractorFailed, path, text));
        return CString();
    }
    // The path is put together here, not looked up. Whether the text or XML file is really there
    // shows when Import reads it.
    switch (mode) {
    case kSlideImages:
        return output;
    case kTaggedText:
        return output + u"/slides.export.txt";
    default:
        return output + u"/slides.export.xml";
    }
}

void CPPT2KVPage::StartRun(CMetaMPage* anchor, BOOL fromBase, const CString& baseName) {
    m_screens.clear();
    m_pShownScreen = nullptr;
    m_pAnchor = anchor;
    m_bNumberedFromBase = fromBase ? 1 : 0;
    // Without a base the old name may stay, because NextLabel looks at it only when
    // m_bNumberedFromBase is set.
    if (fromBase) {
        m_strBaseName = baseName;
    }
}

CMetaMPage* CPPT2KVPage::Import(const CString& path, CMetaMPage* anchor, BOOL fromBase,
                                const CString& baseName) {
    // Set before anything can go wrong, so every early return below counts as a failure. It is
    // taken back only at the end.
    m_bFailed = TRUE;
    const CString result = RunSlideExtractor(path);
    // No message here: RunSlideExtractor has shown one before each empty result.
    if (result.IsEmpty()) {
        return nullptr;
    }
    switch (GetMode()) {
    case kSlideImages:
        CollectSlideImages(path, result);
        StartRun(anchor, fromBase, baseName);
        BuildScreensFromSlideImages(result);
        break;
    case kTaggedText: {
        std::string bytes;
        if (!kv::ReadFileBytes(result, bytes)) {
            AfxMessageBox(CString::Formatted(kExtractorCannotRead, result, path));
            return nullptr;
        }
        StartRun(anchor, fromBase, baseName);
        if (!BuildScreensFromTaggedDocument(kv::AnsiToString(bytes))) {
            AfxMessageBox(CString::Formatted(kExtractorCannotRead, result, path));
            // Screens built before the bad spot stay in the course and the last is returned, with
            // m_bFailed still TRUE. A caller must ask Failed() rather than test the pointer.
            return m_screens.empty() ? nullptr : m_screens.back();
        }
        break;
    }
    default: {
        std::unique_ptr<DocumentFromXML> document = ReadSlideXmlFile(result);
        StartRun(anchor, fromBase, baseName);
        if (!document) {
            AfxMessageBox(CString::Formatted(kExtractorCannotRead, result, path));
            return nullptr;
        }
        BuildScreensFromDocument(*document);
        break;
    }
    }
    m_bFailed = FALSE;
    return m_screens.empty() ? nullptr : m_screens.back();
}

CMetaMPage* CPPT2KVPage::ImportAfterScreen(const CString& path, CMetaMPage* anchor) {
    return Import(path, anchor, FALSE, CString());
}

CMetaMPage* CPPT2KVPage::ImportWithBaseName(const CString& path, const CString& baseName) {
    return Import(path, nullptr, TRUE, baseName);
}

CString CPPT2KVPage::NextLabel() const {
    // With two screens built, n is 3 and an anchor with the outline "2.1" gives "2.1_3". The
    // anchor is tested first, so a base name counts only without one.
    const int n = static_cast<int>(m_screens.size()) + 1;
    if (m_pAnchor != nullptr) {
        return CString::Formatted(u"%s_%d", m_pAnchor->OutlineKey, n);
    }
    if (!m_bNumberedFromBase) {
        return CString::Formatted(u"%d", n);
    }
    // base + n: each new screen one further along the series.
    CString label = m_strBaseName;
    for (int i = 0; i < n; ++i) {
        CString next;
        kv::MakeNextNumberedName(label, next);
        label = next;
    }
    return label;
}

CMetaMPage* CPPT2KVPage::NewSlideScreen(const CString& name) {
    // The anchor places the first screen only. Later ones follow their predecessor, which keeps
    // the slides in deck order instead of stacking them in reverse behind the anchor.
    CMetaMPage* after = m_screens.empty() ? m_pAnchor : m_screens.back();
    return kv::AddScreenBlank(*m_pDoc, name, NextLabel(), after, 0);
}

void CPPT2KVPage::ShowNewScreen(CMetaMPage* screen) {
    // Recorded even when there is no edit view, because labels and positions depend on the list
    // and not on what is displayed.
    m_screens.push_back(screen);
    // The screen shown before is left before the new one becomes current. StartRun clears the
    // pointer, so the first screen of a run leaves nothing.
    if (m_pShownScreen != nullptr) {
        kv::import::LeaveScreen(m_pShownScreen);
    }
    if (kv::import::ImportEditView* view = kv::import::GetImportEditView()) {
        view->AddScreenToPanes(screen);
        view->MakeCurrentScreen(screen);
        view->RedrawCanvas();
        view->RefreshThumbnail(screen);
    }
    m_pShownScreen = screen;
}
