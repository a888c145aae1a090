// A screen holding one object of each text kind, through the course's screen writer and loader,
// and copies of each kind.
#include "RecordBytes.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/ComponentFactory.h"
#include "objects/ComponentRoles.h"
#include "objects/ComponentTypes.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "objects/text/ComponentTopicLabel.h"
#include "objects/text/TextFormatting.h"
#include "platform/ui/desktop/Clipboard.h"

#include <gtest/gtest.h>

namespace {
// Builds one object of each kind with content that is easy to lose in storing: a link, RTF
// formatting, a speech bubble, moved splitters and empty cells. The order matters, as one test
// compares the type codes in sequence.
void AddEveryTextKind(CMetaMPage* screen) {
    auto* box = new CComponentTextbox(nullptr);
    box->SetDefaultFont(u"Arial", 12, 0);
    box->GetEdit().SetWindowText(u"A classic box\rwith a link");
    // The line break counts as one character: 13 for the first line, 1 for the break and 7 for the
    // words before the link make 21.
    EXPECT_TRUE(box->InsertLink(u"link", 21, 1, 3, u"", TRUE, FALSE, FALSE, 200, 300, u"Go"));
    box->Corners() = {TRUE, {3, 0, 0, 0, 0}};
    screen->AddComponent(box);

    auto* box2 = new CComponentTextbox2(nullptr);
    box2->SetDefaultFont(u"Arial", 12, 0);
    box2->SetContent(u"{\\rtf1\\ansi A {\\i control} box}");
    box2->SetSpeechBubble(TRUE, 2);
    box2->SetPosition(CRect(10, 10, 200, 100), TRUE);
    screen->AddComponent(box2);

    auto* table = new CComponentTable(nullptr, 2, 2, 1, 1, 2, RGB(250, 250, 250), u"Summary", 2, TRUE,
                                      RGB(200, 200, 200), FALSE, 0, RGB(9, 9, 9));
    // Empty cells keep no font of their own through RTF: they take the course font on loading.
    table->SetDefaultFont(u"Arial", 12, 0);
    // Two of the four cells get text and the other two stay empty, so both ways of finding a font
    // on loading are covered.
    table->SetCellText(u"head", 0, 0);
    table->SetCellText(u"value", 1, 1);
    CURLLink values;
    values.Kind = 0;
    values.Address = u"http://example.org";
    // The link text is the whole content of the cell, so it starts at 0.
    EXPECT_TRUE(table->InsertLink(1, 1, u"value", 0, values));
    table->SetSplitterPositions({100, 60});
    screen->AddComponent(table);

    auto* label = new CComponentTopicLabel(nullptr);
    label->SetDefaultFont(u"Arial", 12, 0);
    label->GetEdit().SetWindowText(u"Topic one");
    label->SetTargetScreen(4);
    label->SetTopicNumber(1);
    screen->AddComponent(label);

    auto* html = new CComponentHTMLEditor(nullptr);
    html->SetFileName(u"tb5.rtf");
    html->SetHtml(u"<p>Some <i>HTML</i></p>");
    screen->AddComponent(html);
}

// The inner block destroys the archive before the bytes are taken, so that anything it still
// buffers has reached the file.
std::string SaveScreen(CKestrovaDoc& doc, CScreenList& list) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        doc.SaveScreenList(list, ar);
    }
    return file.Bytes();
}

void LoadScreen(CKestrovaDoc& doc, CScreenList& list, const std::string& bytes) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    doc.LoadScreenList(list, ar, 1, TRUE);
}

// The list holds plain pointers and does not delete the screens itself. Each test that fills a
// list has to call this at its end.
void DeleteScreens(CScreenList& list) {
    while (!list.IsEmpty()) {
        delete list.RemoveHead();
    }
}

TEST(TextKindsOnAScreen, StoreLoadStoreIsByteIdentical) {
    CKestrovaDoc doc;
    // With this set the classic box is expected to come back as its own kind, which the type codes
    // below check.
    doc.KeepClassicTextboxes = TRUE;
    CScreenList list;
    list.AddTail(new CMetaMPage(1, u"Screen", CString(), CString(), 0, u"1", 2, -1));
    AddEveryTextKind(list.GetHead());
    const std::string first = SaveScreen(doc, list);

    CScreenList loaded;
    LoadScreen(doc, loaded, first);
    ASSERT_EQ(loaded.GetCount(), 1);
    std::vector<int> codes;
    // GetNext returns the current object and moves the position on, so it is called just once in
    // each round.
    for (POSITION p = loaded.GetHead()->Components.GetHeadPosition(); p != nullptr;) {
        codes.push_back(loaded.GetHead()->Components.GetNext(p)->GetType());
    }
    EXPECT_EQ(codes,
              (std::vector<int>{kv::kTextbox, kv::kTextbox2, kv::kTable, kv::kTopicLabel, kv::kHTMLEditor}));
    // Comparing the bytes of a second store catches any value that loading drops or changes,
    // without a check for each field.
    EXPECT_EQ(SaveScreen(doc, loaded), first);
    DeleteScreens(list);
    DeleteScreens(loaded);
}

// Returns the first object of the wanted kind in the screen's order, or null if there is none. The
// object still belongs to the screen.
template <class Kind> Kind* FirstOf(CMetaMPage* screen) {
    for (POSITION p = screen->Components.GetHeadPosition(); p != nullptr;) {
        if (auto* object = dynamic_cast<Kind*>(screen->Components.GetNext(p))) {
            return object;
        }
    }
    return nullptr;
}

// A loaded screen stores what it loaded without reading its texts; whatever shows, checks or
// publishes a text reads it then; the box and the cell an author changed store their new text.
TEST(TextKindsOnAScreen, StoringALoadedScreenReadsNoTextAndChangedTextsStoreTheirNewText) {
    CKestrovaDoc doc;
    doc.KeepClassicTextboxes = TRUE;
    CScreenList list;
    list.AddTail(new CMetaMPage(1, u"Screen", CString(), CString(), 0, u"1", 2, -1));
    AddEveryTextKind(list.GetHead());
    const std::string first = SaveScreen(doc, list);

    CScreenList loaded;
    LoadScreen(doc, loaded, first);
    ASSERT_EQ(loaded.GetCount(), 1);
    auto* box = FirstOf<CComponentTextbox2>(loaded.GetHead());
    auto* table = FirstOf<CComponentTable>(loaded.GetHead());
    auto* classic = FirstOf<CComponentTextbox>(loaded.GetHead());
    ASSERT_TRUE(box && table && classic);
    // Cell (1, 1) holds a link, which loading marks in its text; the other cells wait.
    const kv::rtf::RichEditModel& head = table->GetCell(0, 0)->Edit();
    // A pending read means that the stored text is held but has not been turned into the model
    // yet. The checks before and after storing depend on nothing in between asking for the text.
    EXPECT_TRUE(box->GetControl().IsReadPending());
    EXPECT_TRUE(head.IsReadPending());
    EXPECT_FALSE(table->GetCell(1, 1)->Edit().IsReadPending());

    EXPECT_EQ(SaveScreen(doc, loaded), first);
    EXPECT_TRUE(box->GetControl().IsReadPending()) << "storing read the box";
    EXPECT_TRUE(head.IsReadPending()) << "storing read the cell";

    // Asking for the visible text does the pending read, even through the constant reference to
    // the cell. The store after it has to give the same bytes as before.
    EXPECT_EQ(kv::VisibleText(box->GetControl()), CString(u"A control box"));
    EXPECT_EQ(kv::VisibleText(head), CString(u"head"));
    EXPECT_EQ(SaveScreen(doc, loaded), first) << "reading changed what is stored";

    // A start of -1 puts the caret at the end of the text, so the words are appended and nothing
    // is replaced.
    box->GetControl().SetSelStart(-1);
    box->GetControl().SetSelectedText(u" changed");
    table->SetCellText(u"new head", 0, 0);
    const std::string second = SaveScreen(doc, loaded);
    EXPECT_NE(second, first);

    CScreenList again;
    LoadScreen(doc, again, second);
    ASSERT_EQ(again.GetCount(), 1);
    EXPECT_EQ(kv::VisibleText(FirstOf<CComponentTextbox2>(again.GetHead())->GetControl()),
              CString(u"A control box changed"));
    EXPECT_EQ(kv::VisibleText(FirstOf<CComponentTable>(again.GetHead())->GetCell(0, 0)->Edit()),
              CString(u"new head"));
    // The changed texts have to be as stable as the first ones: loading and storing them again
    // gives the same bytes.
    EXPECT_EQ(SaveScreen(doc, again), second);
    DeleteScreens(list);
    DeleteScreens(loaded);
    DeleteScreens(again);
}

// The kinds that take the course font on loading, with no text at all.
TEST(TextKindsOnAScreen, EmptyTextsInTheCourseFontStoreAndLoad) {
    CKestrovaDoc doc;
    doc.KeepClassicTextboxes = TRUE;
    // The course font and the font given to the objects below have to agree. An empty text takes
    // its font from the course on loading, so a difference would change the second store.
    doc.FontName[0] = u"Georgia";
    doc.FontSizePoints[0] = u"14";
    doc.FontColor[0] = RGB(0, 0, 128);
    CScreenList list;
    CMetaMPage* screen = new CMetaMPage(1, u"Screen", CString(), CString(), 0, u"1", 2, -1);
    list.AddTail(screen);
    for (int code : {kv::kTextbox, kv::kTextbox2, kv::kTable}) {
        CComponentBase* object = nullptr;
        if (code == kv::kTable) {
            // The table is built directly because its size is given to the constructor; the other
            // kinds come from the factory.
            object = new CComponentTable(nullptr, 1, 2, 1, 1, 1, 0, CString(), 0, FALSE, 0, FALSE, 0, 0);
        } else {
            object = kv::CreateComponent(code, nullptr);
        }
        ASSERT_NE(object, nullptr) << code;
        // The cast is to a reference, so a kind without this role throws and fails the test
        // instead of being passed over.
        dynamic_cast<kv::DefaultFontRole&>(*object).SetDefaultFont(u"Georgia", 14, RGB(0, 0, 128));
        screen->AddComponent(object);
    }
    const std::string first = SaveScreen(doc, list);
    CScreenList loaded;
    LoadScreen(doc, loaded, first);
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.GetHead()->Components.GetCount(), 3);
    EXPECT_EQ(SaveScreen(doc, loaded), first);
    DeleteScreens(list);
    DeleteScreens(loaded);
}

TEST(TextKindsOnAScreen, CopiesLeaveTheClipboardAlone) {
    auto clipboard = std::make_shared<kv::ui::MemoryClipboard>();
    // The backend is shared by the whole process, so the earlier one is kept and put back at the
    // end.
    auto previous = kv::ui::SetClipboardBackend(clipboard);
    ASSERT_TRUE(kv::ui::SetClipboardText(u"the author's own text"));
    // Counted after the test's own write, so that a later difference can only come from the
    // copying.
    const int writes = clipboard->writes;

    CMetaMPage screen(1, u"Screen", CString(), CString(), 0, u"1", 2, -1);
    AddEveryTextKind(&screen);
    int copies = 0;
    for (POSITION p = screen.Components.GetHeadPosition(); p != nullptr;) {
        std::unique_ptr<CComponentBase> copy(screen.Components.GetNext(p)->Clone(FALSE));
        copies += copy != nullptr;
    }
    EXPECT_EQ(copies, 4); // the HTML text object cannot be copied
    // The count also catches a copy that uses the clipboard and then restores the text, which
    // comparing the text alone would miss.
    EXPECT_EQ(clipboard->writes, writes);
    CString text;
    ASSERT_TRUE(kv::ui::GetClipboardText(text));
    EXPECT_EQ(text, CString(u"the author's own text"));
    kv::ui::SetClipboardBackend(previous);
}
} // namespace
