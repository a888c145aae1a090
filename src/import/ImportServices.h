// What the importer asks of the parts around it, each a small interface registered by the part
// that fills it; with none registered the importer runs headless:
// - ImportEditView: the Edit view's upkeep while screens are made (panes, thumbnails, the canvas,
//   "Popups Only", glossary screens). Without it nothing is shown and no glossary screen is made.
// - PageBuilders: body paragraphs and tables turned into text screens. Without them body text and
//   tables make no screens.
// - DeckImporters: slide decks. Without them a deck topic keeps only its topic screen.
// - ExtractorWait: the wait shown while a slide extractor runs, with its Cancel button. Without
//   it the run waits unseen, ended only by the time limit.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

class CKestrovaDoc;
class CMetaMPage;
class CSourceDocImporter;

namespace kv::office {
class WordDocument;
struct WordTable;
} // namespace kv::office

namespace kv::import {
class ImportEditView {
public:
    virtual ~ImportEditView() = default;
    virtual void AddScreenToPanes(CMetaMPage* screen) = 0;
    // Leaves the screen: its empty text boxes are deleted and its objects hidden.
    virtual void LeaveScreen(CMetaMPage* screen) = 0;
    virtual void RefreshThumbnail(CMetaMPage* screen) = 0;
    virtual void RefreshTreeText(CMetaMPage* screen) = 0;
    virtual void RedrawCanvas() = 0;
    virtual void MakeCurrentScreen(CMetaMPage* screen) = 0;
    virtual void RefreshQuestionLayout(CMetaMPage* screen) = 0;
    virtual void AddPopupsOnlyFolder() = 0;
    virtual void MakeGlossaryScreen(const CString& term, const CString& description) = 0;
    // A line on how far a long step has come (the slides of a deck, LibreOffice's time).
    virtual void ShowProgress(const CString& /*text*/) {}
    // At the end of an import (whether it completed or not): the canvas shows the current screen's
    // objects and no other's.
    virtual void ShowOnlyCurrent(CKestrovaDoc& /*doc*/, CMetaMPage* /*current*/) {}
};

// One body paragraph as Word reading hands it on.
struct ParagraphCall {
    CString text; // cleaned (the plain builders' argument)
    BOOL newScreen = FALSE;
    BOOL heading = FALSE;
    BOOL list = FALSE;
    int listType = 0;
    int alignment = 0;
    float leftIndent = 0;
    int start = 0;
    int end = 0;
    BOOL legacy = FALSE;    // PreferLegacyTextboxes: the builder for classic text boxes
    BOOL formatted = FALSE; // UseSourceDocumentFonts: the range's rich text is in the transfer buffer
};

class PageBuilders {
public:
    virtual ~PageBuilders() = default;
    // FALSE ends the run.
    virtual BOOL BuildParagraph(CSourceDocImporter& importer, const ParagraphCall& call,
                                const kv::office::WordDocument& doc) = 0;
    virtual BOOL BuildTable(CSourceDocImporter& importer, const kv::office::WordTable& table,
                            const kv::office::WordDocument& doc) = 0;
};

struct DeckImported {
    CMetaMPage* last = nullptr; // the last screen made, or null
    BOOL read = TRUE;           // FALSE: the deck could not be read (the reason has been shown)
};

class DeckImporters {
public:
    virtual ~DeckImporters() = default;
    // Imports the deck after the screen (null: by the insert outline or at the end).
    virtual DeckImported ImportDeck(CKestrovaDoc& doc, const CString& path, CMetaMPage* after,
                                    BOOL insertAfter, const CString& insertOutline) = 0;
};

class ExtractorWait {
public:
    virtual ~ExtractorWait() = default;
    virtual void Begin(const CString& text) = 0;
    // Lets the window answer events; FALSE once the author has cancelled.
    virtual BOOL Pump() = 0;
    virtual void End() = 0;
};

ImportEditView* GetImportEditView();
ImportEditView* SetImportEditView(ImportEditView* view);
PageBuilders* GetPageBuilders();
PageBuilders* SetPageBuilders(PageBuilders* builders);
DeckImporters* GetDeckImporters();
DeckImporters* SetDeckImporters(DeckImporters* importers);
ExtractorWait* GetExtractorWait();
ExtractorWait* SetExtractorWait(ExtractorWait* wait);
} // namespace kv::import
