/*
 * Makes a course from documents without a window and saves it. ImportCourseCommand installs its
 * own message service, page builders and Edit view, chooses the theme, builds the background,
 * fills the import presenter as a user would and lets CreateCourseNow drive the work through
 * hooks. The hooks report back through local variables, which decide whether the course is saved.
 * The three installed services are put back on the way out, the page builders by hand and the
 * other two by their destructors.
 */
#include "CourseImport.h"

#include "ScreenTypeName.h"

#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/ThemeSets.h"
#include "document/Topic.h"
#include "document/builders/DocumentBuilders.h"
#include "document/builders/FolderScreens.h"
#include "document/builders/ScreenLayouts.h"
#include "editor/screens/BackgroundScreen.h"
#include "editor/screens/DcTextMeasurer.h"
#include "editor/screens/ElementLayout.h"
#include "editor/screens/MainMenuUpkeep.h"
#include "editor/screens/TextMeasurer.h"
#include "editor/screens/UpkeepHost.h"
#include "import/ImportRun.h"
#include "import/ImportServices.h"
#include "import/LeaveImportedScreen.h"
#include "import/SourcePageBuilders.h"
#include "importview/presenter/ImportPresenter.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "settingsview/presenters/ThemesPresenter.h"
#include "shell/AppState.h"
#include "shell/LibraryLocation.h"
#include "shell/LibraryPaths.h"
#include "shell/ThemePaths.h"

#include <cstdio>
#include <filesystem>

namespace kv {
namespace {
// Every message the import shows, on standard output; questions are answered Yes.
class ImportMessages : public MessageBoxService {
public:
    ImportMessages() : m_previous(SetMessageBoxService(this)) {}
    ~ImportMessages() override { SetMessageBoxService(m_previous); }
    int Show(const MessageBoxRequest& request) override {
        Print(request.text);
        // The mask strips the icon and default-button flags: MB_YESNO | MB_ICONQUESTION is 0x24,
        // and 0x24 & 0x0F leaves 0x04, MB_YESNO, so the answer is Yes. Requests without a Yes
        // button set get their own default button.
        const UINT buttons = request.type & MB_TYPEMASK;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES
                                                                : MessageBoxDefaultButton(request.type);
    }
    // Static, so that callbacks can print a message without holding the installed service.
    static void Print(const CString& text) { std::printf("message: %s\n", text.ToUtf8().c_str()); }

private:
    MessageBoxService* m_previous;
};

class HeadlessHost : public editor::UpkeepHost {
public:
    // The tree is filled just once, from the screens the document holds at this moment, so a host
    // is made afresh for each menu rebuild. The document must outlive it.
    explicit HeadlessHost(CKestrovaDoc& doc) : m_doc(doc) { m_tree.Fill(doc); }
    CKestrovaDoc& Document() override { return m_doc; }
    CourseTree& Tree() override { return m_tree; }
    editor::TextMeasurer& Measurer() override { return m_measurer; }

private:
    CKestrovaDoc& m_doc;
    CourseTree m_tree;
    editor::OffscreenTextMeasurer m_measurer;
};

// The Edit view's part in an import, without its panes: screens are left as the Edit view
// leaves them; the "Popups Only" folder and glossary screens are made as it makes them.
class HeadlessEditView : public import::ImportEditView {
public:
    explicit HeadlessEditView(CKestrovaDoc& doc) : m_doc(doc), m_previous(import::SetImportEditView(this)) {}
    ~HeadlessEditView() override { import::SetImportEditView(m_previous); }
    void AddScreenToPanes(CMetaMPage*) override {}
    void LeaveScreen(CMetaMPage* screen) override { import::LeaveImportedScreen(screen); }
    void RefreshThumbnail(CMetaMPage*) override {}
    void RefreshTreeText(CMetaMPage*) override {}
    void RedrawCanvas() override {}
    void MakeCurrentScreen(CMetaMPage*) override {}
    // There is no layout to draw again here; the screen's thumbnail is only marked as out of date.
    void RefreshQuestionLayout(CMetaMPage* screen) override { screen->SetThumbDirty(TRUE); }
    void AddPopupsOnlyFolder() override {
        // Later calls find the folder already there and add nothing.
        if (m_doc.PopupsFolderScreen == nullptr) {
            m_doc.PopupsFolderScreen = CreatePopupsOnlyFolder(m_doc, u"Popups Only", u"1000", nullptr);
        }
    }
    void MakeGlossaryScreen(const CString& term, const CString& description) override;
    void ShowProgress(const CString& text) override { std::printf("progress: %s\n", text.ToUtf8().c_str()); }

private:
    CKestrovaDoc& m_doc;
    import::ImportEditView* m_previous;
    // Counts attempts, not screens: it goes up before the screen is made, so a failed one leaves a
    // gap in the ids.
    int m_glossaryScreens = 0;
};

// Makes the glossary folder on first use, then a text-only screen named after the term, and puts
// the description into its textbox. When the folder or the screen cannot be made the entry is
// dropped without a message.
void HeadlessEditView::MakeGlossaryScreen(const CString& term, const CString& description) {
    if (m_doc.GlossaryFolderScreen == nullptr) {
        m_doc.GlossaryFolderScreen = CreateGlossaryFolder(m_doc, u"Glossary", u"9000", nullptr);
        if (m_doc.GlossaryFolderScreen == nullptr) {
            return;
        }
    }
    // Made after the folder (which puts it into the glossary list), then moved behind the others.
    const CString id =
        m_doc.GlossaryFolderScreen->GetOutlineKey() + CString::Formatted(u"_%d", ++m_glossaryScreens);
    // The id joins the folder's outline key and the running number: with a key of 9000 the third
    // entry gets 9000_3.
    CMetaMPage* screen = AddScreenTextOnly(m_doc, term, id, m_doc.GlossaryFolderScreen, FALSE);
    if (screen == nullptr) {
        return;
    }
    // A screen that is not in the glossary list is left alone. The position is no longer valid
    // after RemoveAt, so the screen is added again by its pointer.
    if (POSITION at = m_doc.GlossaryScreens.Find(screen); at != nullptr) {
        m_doc.GlossaryScreens.RemoveAt(at);
        m_doc.GlossaryScreens.AddTail(screen);
    }
    // The course setting decides which kind of textbox to look for; the casts below then decide
    // how its text is set.
    const int type = m_doc.KeepClassicTextboxes ? kTextbox : kTextbox2;
    for (CComponentBase* c : screen->ComponentsOfType(type)) {
        if (auto* classic = dynamic_cast<CComponentTextbox*>(c)) {
            // Both ends of the selection at the text's length make an empty selection at the end,
            // so ReplaceSel appends the description to the text already there. The other kind of
            // textbox has its whole text replaced instead.
            classic->GetEdit().SetSel(classic->GetEdit().GetTextLength(), classic->GetEdit().GetTextLength());
            classic->GetEdit().ReplaceSel(description);
        } else if (auto* rich = dynamic_cast<CComponentTextbox2*>(c)) {
            rich->GetControl().SetWholeText(description);
        }
        // Only the first textbox found takes the description; without this it would be repeated in
        // each one.
        break;
    }
    screen->HideComponents();
}

// The new course's theme chosen as the Themes page chooses it.
bool ChooseTheme(CKestrovaDoc& doc, const std::string& theme) {
    settings::ThemesPresenter themes(doc, InstalledThemesFolder());
    // Both callbacks are set before SetDefaults, so that a message raised there is printed too.
    themes.showMessage = [](const CString& text) { ImportMessages::Print(text); };
    themes.themesIncomplete = [](const CString& text) { ImportMessages::Print(text); };
    themes.SetDefaults();
    // No name given means the defaults just set are kept, which counts as success. False is left
    // for a name that matches no installed theme.
    if (theme.empty()) {
        return true;
    }
    const std::vector<CString>& names = themes.Themes();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].CompareNoCase(CString::FromUtf8(theme)) == 0) {
            themes.ChooseTheme(static_cast<int>(i));
            return true;
        }
    }
    std::fprintf(stderr, "kvcourse: there is no theme %s in %s\n", theme.c_str(),
                 InstalledThemesFolder().ToUtf8().c_str());
    return false;
}

// Runs once before the import and again from the rebuildBackground hook. Both runs share one
// layout state, which therefore belongs to the caller and has to outlive the hooks.
void BuildBackground(CKestrovaDoc& doc, editor::BackgroundLayoutState& state) {
    EnsureThemeSets(doc);
    editor::OffscreenTextMeasurer measurer;
    editor::BuildBackgroundScreen(doc, measurer, state, nullptr, nullptr);
}

void PrintScreens(const char* list, CScreenList& screens) {
    for (POSITION pos = screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* s = screens.GetNext(pos);
        std::printf("screen %s %s \"%s\" %s\n", list, s->GetOutlineKey().ToUtf8().c_str(),
                    s->GetName().ToUtf8().c_str(), ScreenTypeName(s->GetType()).ToUtf8().c_str());
    }
}
} // namespace

int ImportCourseCommand(const std::string& course, const std::vector<std::string>& documents,
                        const std::string& theme) {
    // Checked before anything is installed, so this return has nothing to put back. Each document
    // of a menu course takes one topic row, indexed directly below, and a longer list would run
    // past the table.
    if (documents.size() > static_cast<std::size_t>(importview::kTopicRows)) {
        std::fprintf(stderr, "kvcourse: a course takes at most %d documents\n", importview::kTopicRows);
        return 2;
    }
    ImportMessages messages;
    InstallDocumentBuilders();
    import::PageBuilders* previousBuilders = import::SetPageBuilders(&import::TheSourcePageBuilders());

    FindGraphicsLibrary();
    CKestrovaDoc doc;
    doc.OnNewDocument();
    if (!ChooseTheme(doc, theme)) {
        import::SetPageBuilders(previousBuilders);
        return 2;
    }
    editor::BackgroundLayoutState layout;
    BuildBackground(doc, layout);

    // Has to be in place before CreateCourseNow runs, as the import reaches the Edit view through
    // this registration.
    HeadlessEditView view(doc);
    importview::ImportPresenter presenter(doc);
    presenter.Initialise();
    presenter.UpdateFromDocument();
    if (documents.size() == 1) {
        presenter.OnLinearCourse();
        presenter.OnSourceDocumentChanged(PathFromNative(documents.front()));
    } else {
        presenter.OnMenuCourse();
        for (std::size_t i = 0; i < documents.size(); ++i) {
            // A reference into the presenter's own table, so the writes below change it in place.
            // OnTopicListEdited is called once, after the last row, to tell the presenter of them.
            importview::TopicRow& row = presenter.TopicRows()[i];
            row[1] = PathFileTitle(PathFromNative(documents[i]));
            row[3] = PathFromNative(documents[i]);
            row[4] = u"false";
        }
        presenter.OnTopicListEdited();
    }

    // Stays false unless the importTopics hook runs and reports success, so a run that ends before
    // that hook is not saved either.
    bool completed = false;
    std::vector<CString> unplaced;
    importview::ImportRunHooks hooks;
    hooks.fileExists = [](const CString& path) {
        // With an error code, exists does not throw; a path that cannot be checked counts as not
        // there.
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::path(kv::NativePath(path)), ec);
    };
    hooks.importTopics = [&](CKestrovaDoc& d, CTypedPtrList<CPtrList, CTopic*>& topics, BOOL menu,
                             int& entries) {
        // Besides the entry count and result handed back to the caller, the hook keeps the
        // unplaced pictures and the outcome for the printing and saving below.
        const import::TopicsImported imported = import::ImportTopics(d, topics, menu);
        entries = imported.glossaryEntries;
        unplaced = imported.unplacedPictures;
        completed = imported.completed != FALSE;
        return imported.completed;
    };
    hooks.importGlossary = [](CKestrovaDoc& d) { return import::ImportGlossaryDocuments(d); };
    hooks.rebuildMainMenu = [&doc] {
        HeadlessHost host(doc);
        editor::RebuildMainMenu(host, FALSE, TRUE);
    };
    hooks.rebuildBackground = [&doc, &layout] { BuildBackground(doc, layout); };
    // The hooks hold references to locals of this function, and completed and unplaced are read
    // right after this call, so the hooks must have run by the time it returns.
    presenter.CreateCourseNow(
        hooks, [](const CString&, const CString&) { return true; },
        [](const CString& text) { ImportMessages::Print(text); }, nullptr);

    // The lists are printed after an incomplete import as well, to show how far it came; only the
    // save depends on completed.
    PrintScreens("main", doc.Screens);
    PrintScreens("popup", doc.PopupScreens);
    PrintScreens("glossary", doc.GlossaryScreens);
    for (const CString& what : unplaced) {
        std::printf("not placed: %s\n", what.ToUtf8().c_str());
    }
    import::SetPageBuilders(previousBuilders);
    if (!completed) {
        std::fprintf(stderr, "kvcourse: the import did not complete; %s not saved\n", course.c_str());
        return 1;
    }
    if (!doc.SaveCourseFile(PathFromNative(course))) {
        std::fprintf(stderr, "kvcourse: %s could not be saved\n", course.c_str());
        return 1;
    }
    return 0;
}
} // namespace kv
