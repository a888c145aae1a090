// A course to import into: the builders' fixture course, a recording Edit view, page builders that
// record each call and fill screens as the page builders do in the simplest way, and a deck
// importer that records the decks.
#pragma once

#include "document/builders/BuilderFixture.h"
#include "import/ImportServices.h"
#include "import/SourceDocImporter.h"

#include "support/ToolCheck.h"

#include <string>
#include <vector>

// The path of a generated fixture, or the end of the test without them.
#define IMPORT_FIXTURE(var, name)                                                                            \
    const std::string var = Fixture(name);                                                                   \
    KV_REQUIRE_OR_SKIP(var.empty() ? std::string("make-fixtures.py (python3-docx) failed") : std::string())

namespace kvtest {
class RecordingEditView : public kv::import::ImportEditView {
public:
    RecordingEditView();
    ~RecordingEditView() override;
    void AddScreenToPanes(CMetaMPage* screen) override;
    void LeaveScreen(CMetaMPage*) override { ++left; }
    void RefreshThumbnail(CMetaMPage*) override {}
    void RefreshTreeText(CMetaMPage*) override {}
    void RedrawCanvas() override {}
    void MakeCurrentScreen(CMetaMPage* screen) override { current = screen; }
    void RefreshQuestionLayout(CMetaMPage*) override {}
    void AddPopupsOnlyFolder() override { ++popups; }
    void MakeGlossaryScreen(const CString& term, const CString& description) override {
        glossary.push_back(term.ToUtf8() + "=" + description.ToUtf8());
    }

    void ShowProgress(const CString& text) override { progress.push_back(text.ToUtf8()); }
    void ShowOnlyCurrent(CKestrovaDoc&, CMetaMPage* screen) override { shownOnly.push_back(screen); }
    std::vector<CMetaMPage*> shownOnly;
    std::vector<CMetaMPage*> added;
    std::vector<std::string> progress;
    std::vector<std::string> glossary;
    CMetaMPage* current = nullptr;
    int left = 0;
    int popups = 0;

private:
    kv::import::ImportEditView* m_previous;
};

// One recorded call: "P" paragraph or "T" table.
struct BuilderCall {
    char kind = 'P';
    kv::import::ParagraphCall paragraph;
    int tableRows = 0;
    int tableStart = 0;
    CString transferRtf;
};

class RecordingBuilders : public kv::import::PageBuilders {
public:
    RecordingBuilders();
    ~RecordingBuilders() override;
    BOOL BuildParagraph(CSourceDocImporter& importer, const kv::import::ParagraphCall& call,
                        const kv::office::WordDocument& doc) override;
    BOOL BuildTable(CSourceDocImporter& importer, const kv::office::WordTable& table,
                    const kv::office::WordDocument& doc) override;

    std::vector<BuilderCall> calls;
    // A call at which to fail (-1: none).
    int failAt = -1;

private:
    kv::import::PageBuilders* m_previous;
};

class ImportTest : public BuilderTest {
protected:
    ImportTest();
    ~ImportTest() override;
    // The generated fixture's path; ends the test (skip, or failure under CI) without it.
    std::string Fixture(const std::string& name);
    // Imports the documents as topics (named "Topic 1", ...).
    BOOL ImportTopics(const std::vector<std::string>& paths, BOOL menu,
                      CSourceDocImporter* importer = nullptr);
    // "name (outline)" of every main screen in order.
    std::vector<std::string> ScreenList() const;
    std::vector<std::string> Messages() const;
    // The text of the screen's text boxes joined.
    static std::string ScreenText(CMetaMPage* screen);

    RecordingEditView view;
    RecordingBuilders builders;
    bool fixturesMissing = false;
};
} // namespace kvtest
