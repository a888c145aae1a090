// The text box on the rich-text control on the canvas: its window over the object's control, the
// ruler's place, the menu this kind shows, the clipboard, links written and read back, the table
// dialog, pictures at their scale and in the course's images, the speech bubble shape, the
// effects dialog and the canvas enabling the selected box's text.
#include "editor/windows/WindowFixture.h"

#include "dialogs/graphics/DlgSpeechBubbleShape.h"
#include "dialogs/kenburnsdlg/DlgKenBurnsEffect.h"
#include "dialogs/links/DlgAddLink.h"
#include "editor/view/ScrollViewEx.h"
#include "editor/windows/TextboxMenu.h"
#include "editor/windows/WndTextbox2.h"
#include "objects/text/ComponentTextbox2.h"
#include "objects/text/TextboxLinkCodes.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"
#include "support/TempDir.h"

#include <string>
#include <vector>

namespace kvtest {
namespace {
namespace ed = kv::editor;
using Control = kv::rtf::RichTextControl;

// Works the text box's window the way an author would, by menu commands, clicks and typed
// characters, and reads much of the outcome from the object's rich-text control, which the window
// shares. AddBox makes the box under test and AddSecondBox a neighbour, while Command and MenuOf
// wrap the messages. Dialog handlers and the popup menu driver are set before the command, since
// the dialog or menu runs while the command is being handled. Tests that swap the clipboard or
// message box service put the previous one back, so that later tests do not meet the substitute.
struct Textbox2Menu {
    std::vector<std::string> texts;
    std::vector<std::string> greyed;
};
// Submenus are walked right after their parent item, so both lists are flat and do not tell which
// submenu an item came from. A greyed item is in both lists, which lets a test ask for presence
// and state separately.
void Textbox2CollectMenu(CMenu& menu, Textbox2Menu& out) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        out.texts.push_back(text.ToUtf8());
        if (menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) {
            out.greyed.push_back(text.ToUtf8());
        }
        if (CMenu* sub = menu.GetSubMenu(i)) {
            Textbox2CollectMenu(*sub, out);
        }
    }
}
// The context is the Textbox2Menu that MenuOf passes to the driver. Returning 0 chooses no
// command, so looking at the menu does not run one of its items.
UINT Textbox2CollectAndClose(CMenu& menu, void* context) {
    Textbox2CollectMenu(menu, *static_cast<Textbox2Menu*>(context));
    return 0;
}
bool Textbox2Has(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Answers OK at once so that a message box cannot block the test, and keeps the texts so that the
// number of boxes can be checked.
class Textbox2Boxes : public kv::MessageBoxService {
public:
    int Show(const kv::MessageBoxRequest& r) override {
        shown.push_back(r.text);
        return IDOK;
    }
    std::vector<CString> shown;
};

class Textbox2WindowTest : public EditWindowTest {
protected:
    CWndTextbox2* AddBox(const char16_t* text) {
        box = AddOnScreen<CComponentTextbox2>(CRect(300, 100, 700, 300));
        // The text goes into the rich text unescaped, so it must hold no braces or backslashes:
        // "Hi" becomes {\rtf1 Hi}.
        box->SetContent(CString(u"{\\rtf1 ") + text + u"}");
        box->UpdateData(FALSE);
        ShowScreen(screen);
        auto* window = dynamic_cast<CWndTextbox2*>(box->GetWnd());
        EXPECT_NE(window, nullptr);
        return window;
    }
    Textbox2Menu MenuOf(CWndTextbox2& window) {
        Textbox2Menu contents;
        kv::ui::SetPopupMenuDriver(&Textbox2CollectAndClose, &contents);
        window.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
        Pump();
        // The driver holds the address of the local contents, so it must be cleared before this
        // function returns.
        kv::ui::SetPopupMenuDriver(nullptr, nullptr);
        return contents;
    }
    static void Command(CWndTextbox2& window, UINT id) {
        window.SendMessage(WM_COMMAND, id, 0);
        Pump();
    }
    // The box member keeps pointing at the first box. A test that needs the new object takes it
    // from the window's component or from the tail of the screen's list.
    CWndTextbox2* AddSecondBox(const CRect& rect) {
        auto* other = AddOnScreen<CComponentTextbox2>(rect);
        other->SetContent(u"{\\rtf1 Other}");
        other->UpdateData(FALSE);
        ShowScreen(screen);
        return dynamic_cast<CWndTextbox2*>(other->GetWnd());
    }
    CRect TextRect(CWndTextbox2& window) {
        CRect r;
        window.Host().TextWindow().GetWindowRect(&r);
        window.ScreenToClient(&r);
        return r;
    }
    CComponentTextbox2* box = nullptr;
};
} // namespace

TEST_F(Textbox2WindowTest, TheWindowShowsTheObjectsOwnControlAndTheRulerMovesTheText) {
    CWndTextbox2* window = AddBox(u"Hello");
    ASSERT_NE(window, nullptr);
    // Comparing addresses proves there is one control and no copy to keep in step, so text put in
    // through the window is in the object at once.
    EXPECT_EQ(&window->Host().Control(), &box->GetControl());
    window->Host().Control().SetSelStart(-1);
    window->Host().Control().SetSelectedText(u" there");
    EXPECT_EQ(box->GetControl().GetWholeText().Left(11), CString(u"Hello there"));

    const CRect before = TextRect(*window);
    Command(*window, ed::ID_TB_SHOW_RULER);
    EXPECT_TRUE(window->IsRulerShown());
    const CRect after = TextRect(*window);
    // The top goes down by the same amount as the height shrinks, so the lower edge of the text
    // stays where it was.
    EXPECT_EQ(after.top, before.top + CWndTextbox2::kRulerTextOffset);
    EXPECT_EQ(after.Height(), before.Height() - CWndTextbox2::kRulerTextOffset);
    CRect ruler;
    window->Host().Ruler().GetWindowRect(&ruler);
    EXPECT_EQ(ruler.Height(), TXWrapper::kRulerHeight);
    EXPECT_TRUE(window->Host().Ruler().IsWindowVisible());
    const Textbox2Menu menu = MenuOf(*window);
    EXPECT_TRUE(Textbox2Has(menu.texts, "Hide ruler"));
}

TEST_F(Textbox2WindowTest, TheMenuShowsThisKindsItemsAndGreysTableItemsOutsideTables) {
    CWndTextbox2* window = AddBox(u"Hello");
    ASSERT_NE(window, nullptr);
    const Textbox2Menu menu = MenuOf(*window);
    for (const char* kept : {"Show ruler", "Change speech bubble shape...", "Insert new table...",
                             "Arabic numeral (1,2,3,...)", "Restart numbering", "Textbox order"}) {
        EXPECT_TRUE(Textbox2Has(menu.texts, kept)) << kept;
    }
    for (const char* gone : {"Numbered", "Left to right", "Right to left", "Text direction"}) {
        EXPECT_FALSE(Textbox2Has(menu.texts, gone)) << gone;
    }
    EXPECT_TRUE(Textbox2Has(menu.greyed, "Edit link"));
    EXPECT_FALSE(Textbox2Has(menu.greyed, "Insert Link"));
    EXPECT_FALSE(Textbox2Has(menu.greyed, "Insert new table..."));
    EXPECT_TRUE(Textbox2Has(menu.greyed, "Insert row after"));

    // A table inserted only on OK, and its items then offered.
    kv::ui::QueueDialogHandler([](CDialog& d) { d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK); });
    Command(*window, ed::ID_TB_TABLE_INSERT);
    // Cancel must not use up an id. The first table takes 10 on OK, and the counter then stands at
    // 11.
    EXPECT_EQ(window->GetNextTableId(), 10);
    kv::ui::QueueDialogHandler([](CDialog& d) { d.GetDlgItem(IDOK)->SendMessage(BM_CLICK); });
    Command(*window, ed::ID_TB_TABLE_INSERT);
    EXPECT_EQ(window->GetNextTableId(), 11);
    // Table items depend on the caret, so it is put into cell (1, 1), counted from 1, of the table
    // just added under id 10.
    box->GetControl().SetSelStart(box->GetControl().CellTextPosition(10, 1, 1));
    EXPECT_TRUE(window->IsInTable());
    const Textbox2Menu inTable = MenuOf(*window);
    EXPECT_FALSE(Textbox2Has(inTable.greyed, "Insert row after"));
}

TEST_F(Textbox2WindowTest, CopyWithoutASelectionPutsAnEmptyRichTextAndALineBreakAndPicturesAreNotPasted) {
    CWndTextbox2* window = AddBox(u"Hello");
    ASSERT_NE(window, nullptr);
    auto clipboard = std::make_shared<kv::ui::MemoryClipboard>();
    auto previous = kv::ui::SetClipboardBackend(clipboard);
    // The caret between "He" and "llo" is used twice: nothing is selected for the copy, and the
    // last paste lands here, giving "HeXYllo".
    box->GetControl().SetSelStart(2);
    Command(*window, ed::ID_TB_COPY_TEXT);
    ASSERT_TRUE(clipboard->content.text.has_value());
    EXPECT_EQ(*clipboard->content.text, CString(u"\r\n"));
    ASSERT_TRUE(clipboard->content.rtf.has_value());
    EXPECT_EQ(clipboard->content.rtf->rfind("{\\rtf", 0), 0u);

    Textbox2Boxes boxes;
    kv::MessageBoxService* before = kv::SetMessageBoxService(&boxes);
    clipboard->content = {};
    clipboard->content.rtf = std::string("{\\rtf1 a{\\pict\\pngblip 00}b}");
    const CString text = box->GetControl().GetWholeText();
    Command(*window, ed::ID_TB_PASTE_TEXT);
    EXPECT_EQ(boxes.shown.size(), 1u);
    // The refusal covers the whole paste: the letters a and b around the picture stay out too.
    EXPECT_EQ(box->GetControl().GetWholeText(), text);
    clipboard->content = {};
    clipboard->content.rtf = std::string("{\\rtf1 XY}");
    Command(*window, ed::ID_TB_PASTE_TEXT);
    EXPECT_NE(box->GetControl().GetWholeText().Find(u"HeXYllo"), -1);
    // The service was given a pointer to the local boxes, so the earlier one goes back before that
    // object ends.
    kv::SetMessageBoxService(before);
    kv::ui::SetClipboardBackend(previous);
}

TEST_F(Textbox2WindowTest, LinksAreWrittenAsCodesAndEditKeepsACustomPopupSize) {
    CWndTextbox2* window = AddBox(u"Hello world");
    ASSERT_NE(window, nullptr);
    Control& c = box->GetControl();
    c.SetSelStart(0);
    c.SetSelLength(5);
    // Height comes before width in this call but after it in the code: 300, 400 is written as
    // 400;300. The title stands last, which leaves room for its own semicolon: "Next; more" is
    // read back whole.
    window->InsertLink(u"Hello", TRUE, 42, CString(), TRUE, FALSE, FALSE, 300, 400, CString(), u"Next; more");
    c.SetSelStart(2);
    // The lookup needs the caret inside the linked text, here 2 within 0 to 5, and gives 0 when
    // there is no field.
    const int field = c.FieldAtCaret();
    ASSERT_NE(field, 0);
    EXPECT_EQ(c.GetFieldKind(field), 2);
    EXPECT_EQ(c.GetFieldData(field, 1), CString(u"^X1;400;300;42;Next; more"));
    EXPECT_EQ(c.GetFieldData(field, 2), c.GetFieldData(field, 1));

    // Edit link opens with the custom size, so confirming keeps it.
    kv::ui::QueueDialogHandler([](CDialog& d) {
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_LINK_CUSTOM));
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    Command(*window, ed::ID_TB_EDIT_LINK);
    c.SetSelStart(2);
    const int edited = c.FieldAtCaret();
    ASSERT_NE(edited, 0);
    const kv::LinkCodeValues v = kv::ReadLinkCode(c.GetFieldData(edited, 2));
    EXPECT_EQ(v.kind, kv::LinkCodeValues::kScreen);
    EXPECT_EQ(v.width, 400);
    EXPECT_EQ(v.height, 300);
    EXPECT_EQ(v.title, CString(u"Next; more"));

    // No kind: a plain field without a code.
    c.SetSelStart(6);
    c.SetSelLength(5);
    window->InsertLink(u"world", FALSE, -1, CString(), FALSE, FALSE, FALSE, 0, 0, CString(), CString());
    c.SetSelStart(8);
    const int plain = c.FieldAtCaret();
    ASSERT_NE(plain, 0);
    EXPECT_TRUE(c.GetFieldData(plain, 2).IsEmpty());
    Command(*window, ed::ID_TB_DELETE_LINK);
    c.SetSelStart(8);
    EXPECT_EQ(c.FieldAtCaret(), 0);
}

TEST_F(Textbox2WindowTest, ALinkCopiedIntoAnotherBoxStaysALink) {
    CWndTextbox2* window = AddBox(u"Hello world");
    ASSERT_NE(window, nullptr);
    Control& c = box->GetControl();
    c.SetSelStart(6);
    c.SetSelLength(5);
    window->InsertLink(u"world", FALSE, -1, u"https://example.org/", TRUE, FALSE, FALSE, 0, 0, CString(),
                       CString());
    CWndTextbox2* second = AddSecondBox(CRect(300, 400, 700, 500));
    ASSERT_NE(second, nullptr);
    auto* other = dynamic_cast<CComponentTextbox2*>(screen->Components.GetTail());
    auto clipboard = std::make_shared<kv::ui::MemoryClipboard>();
    auto previous = kv::ui::SetClipboardBackend(clipboard);
    c.SetSelStart(0);
    c.SetSelLength(-1);
    Command(*window, ed::ID_TB_COPY_TEXT);
    Control& o = other->GetControl();
    o.SetSelStart(o.GetWholeText().GetLength());
    o.SetSelLength(0);
    Command(*second, ed::ID_TB_PASTE_TEXT);
    kv::ui::SetClipboardBackend(previous);
    // The pasted words follow "Other", so their place is searched for; two characters further on
    // lies inside "world", where FieldAtCaret can find the link.
    const int at = o.GetWholeText().Find(u"world");
    ASSERT_NE(at, -1) << o.GetWholeText().ToUtf8();
    o.SetSelStart(at + 2);
    o.SetSelLength(0);
    const int field = o.FieldAtCaret();
    ASSERT_NE(field, 0) << "the pasted link is still a link";
    EXPECT_EQ(o.GetFieldKind(field), 2);
    EXPECT_EQ(o.GetFieldData(field, 1), CString(u"^Uhttps://example.org/^T"));
}

TEST_F(Textbox2WindowTest, APictureSmallerThanTheDefaultSizeGoesInAtFullSize) {
    CWndTextbox2* window = AddBox(u"Picture: ");
    ASSERT_NE(window, nullptr);
    const CString picture(KV_TEST_SOURCE_DIR "/platform/image/fixtures/sample.png");
    box->GetControl().SetSelStart(-1);
    ASSERT_TRUE(window->InsertPictureFile(picture, 1));
    const int id = box->GetControl().NextObject(Control::kPictureKind, 0);
    ASSERT_NE(id, 0);
    // The scale is asked of the current object, not by id, so the picture is made current first.
    box->GetControl().SetCurrentObjectId(id);
    EXPECT_EQ(box->GetControl().GetObjectScale(), 100);
    EXPECT_EQ(box->GetControl().GetObjectPlacement(1), 3);
    EXPECT_EQ(box->GetControl().GetObjectPlacement(4), 2);
}

TEST_F(Textbox2WindowTest, ChangingTheBubbleShapeMakesARoundedSolidBubbleAndNoneEndsIt) {
    CWndTextbox2* window = AddBox(u"Hi");
    ASSERT_NE(window, nullptr);
    kv::ui::QueueDialogHandler([](CDialog& d) {
        // The release of the button on a shape is the whole choice; the handler presses no OK.
        d.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 60)); // the upper left bubble
    });
    Command(*window, ed::ID_TB_CHANGE_BUBBLE);
    EXPECT_TRUE(box->GetSpeechBubble());
    EXPECT_EQ(box->GetBubbleShape(), 3);
    EXPECT_EQ(box->Frame().borderStyle, CString(u"solid"));
    EXPECT_TRUE(box->Frame().backgroundOn);
    EXPECT_TRUE(box->Corners().rounded);
    window->UpdateWindow();
    Pump();
    kv::ui::QueueDialogHandler([](CDialog& d) { d.GetDlgItem(IDC_BUBBLE_NONE)->SendMessage(BM_CLICK); });
    Command(*window, ed::ID_TB_CHANGE_BUBBLE);
    EXPECT_FALSE(box->GetSpeechBubble());
    // No bubble reads back as shape 8, so a test for shape 0 would not tell that the bubble is
    // off.
    EXPECT_EQ(box->GetBubbleShape(), 8);
}

TEST_F(Textbox2WindowTest, TheCanvasEnablesTheTextWindowsOfTheSelectedBoxOnly) {
    CWndTextbox2* first = AddBox(u"First");
    ASSERT_NE(first, nullptr);
    CComponentTextbox2* firstBox = box;
    CWndTextbox2* second = AddSecondBox(CRect(300, 350, 700, 450));
    ASSERT_NE(second, nullptr);
    // BOOL may be any nonzero number, so both values are compared with FALSE before they are
    // compared with each other.
    auto enabled = [](CWndTextbox2& w) {
        const bool host = w.Host().IsWindowEnabled() != FALSE;
        EXPECT_EQ(w.Host().TextWindow().IsWindowEnabled() != FALSE, host) << "the two go together";
        return host;
    };
    Canvas()->OnSelectComponent(0, reinterpret_cast<LPARAM>(firstBox));
    EXPECT_TRUE(enabled(*first));
    EXPECT_FALSE(enabled(*second));
    Canvas()->OnSelectComponent(0, reinterpret_cast<LPARAM>(second->GetComponent()));
    EXPECT_FALSE(enabled(*first));
    EXPECT_TRUE(enabled(*second));
    Canvas()->OnSelectComponent(0, 0);
    EXPECT_FALSE(enabled(*first));
    EXPECT_FALSE(enabled(*second));
    // A click into a box whose text is off selects it and turns its text on.
    kv::ui::SimulateClick(Canvas(), CPoint(500, 200));
    Pump();
    EXPECT_EQ(Canvas()->GetSelectedComponent(), firstBox);
    EXPECT_TRUE(enabled(*first));
    EXPECT_FALSE(enabled(*second));
    // The next click puts the caret in the text, and typing goes into the box's control.
    kv::ui::SimulateClick(Canvas(), CPoint(500, 200));
    Pump();
    EXPECT_EQ(CWnd::GetFocus(), &first->Host().TextWindow());
    // The characters are sent to the canvas, not to the text window: they reach the text because
    // it has the focus.
    kv::ui::SimulateChars(Canvas(), "Typed");
    Pump();
    EXPECT_NE(firstBox->GetControl().GetWholeText().Find(u"Typed"), -1);
}

TEST_F(Textbox2WindowTest, TheEffectsDialogShowsTheBoxsEffectsAndOnlyOKKeepsItsChanges) {
    CWndTextbox2* window = AddBox(u"Fading");
    ASSERT_NE(window, nullptr);
    // This is a reference into the box, so the checks after the dialog see what it wrote; before
    // and accepted are copies to compare with.
    kv::TextEffects& effects = box->Effects();
    // The values are kind, acceleration, duration and delay, as the dialog's fields below confirm.
    // Kind 6 appears in the tooltip as "Fade in" and kind 7 as "Fade out", in the order of the
    // records.
    effects.records[0] = kv::TextEffect{6, 1, 3.5f, 0.5f};
    effects.records[1] = kv::TextEffect{7, 0, 2.0f, 4.0f};
    effects.playInSequence = FALSE;
    effects.clickStarts = TRUE;
    // The records were written directly, so the window is told to work out its tooltip again.
    // After the dialog's OK the test makes no such call.
    window->ApplyFade();
    EXPECT_EQ(window->GetTooltipText(), CString(u"Fade in/Fade out"));
    const kv::TextEffects before = effects;

    kv::dialogs::KenBurnsEffects shown{};
    BOOL noPicture = FALSE;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto& dlg = dynamic_cast<CDlgKenBurnsEffect&>(d);
        shown = dlg.m_effects;
        noPicture = dlg.m_bNoPicture;
        dlg.m_effects[2].Effect = 6;
        dlg.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    Command(*window, ed::ID_TB_KEN_BURNS);
    EXPECT_TRUE(noPicture);
    EXPECT_EQ(shown[0].Effect, 6);
    EXPECT_EQ(shown[0].Acceleration, 1);
    EXPECT_EQ(shown[0].Duration, 3.5f);
    EXPECT_EQ(shown[1].Delay, 4.0f);
    // Through the dialog's own boxes the first record comes back as it was.
    EXPECT_EQ(effects.records[0], before.records[0]);
    EXPECT_EQ(effects.records[1], before.records[1]);
    EXPECT_EQ(effects.records[2].kind, 6u);
    EXPECT_FALSE(effects.playInSequence);
    EXPECT_TRUE(effects.clickStarts);
    EXPECT_EQ(window->GetTooltipText(), CString(u"Fade in/Fade out/Fade in"));

    const kv::TextEffects accepted = effects;
    kv::ui::QueueDialogHandler([](CDialog& d) {
        dynamic_cast<CDlgKenBurnsEffect&>(d).m_effects[3].Effect = 7;
        d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    Command(*window, ed::ID_TB_KEN_BURNS);
    // The whole set is compared, so Cancel must drop the change to the fourth record and touch
    // none of the others.
    EXPECT_EQ(effects, accepted);
    EXPECT_EQ(window->GetTooltipText(), CString(u"Fade in/Fade out/Fade in"));
}

TEST_F(Textbox2WindowTest, PicturesInsertedThroughTheWindowsAreStoredInFilesOfEachBox) {
    kvtest::TempDir dir;
    const CString picture(KV_TEST_SOURCE_DIR "/platform/image/fixtures/sample.png");
    CWndTextbox2* first = AddBox(u"One: ");
    ASSERT_NE(first, nullptr);
    CComponentTextbox2* firstBox = box;
    CWndTextbox2* second = AddSecondBox(CRect(300, 350, 700, 450));
    ASSERT_NE(second, nullptr);
    auto* secondBox = dynamic_cast<CComponentTextbox2*>(second->GetComponent());
    ASSERT_NE(secondBox, nullptr);
    std::vector<CString> names;
    for (auto [window, object] : {std::pair{first, firstBox}, std::pair{second, secondBox}}) {
        object->GetControl().SetSelStart(-1);
        ASSERT_TRUE(window->InsertPictureFile(picture, 1));
        CMemFile file;
        // The archive goes to memory, but its path decides where the pictures go: course.ksv in
        // the temporary folder leads to course/images beside it.
        file.SetFilePath(CString(dir / "course.ksv"));
        {
            // The archive closes at the end of this block, so storing is finished before the file
            // name is read.
            CArchive ar(&file, CArchive::store);
            object->SerializeComponent(ar);
        }
        Control& c = object->GetControl();
        const int id = c.NextObject(Control::kPictureKind, 0);
        ASSERT_NE(id, 0);
        c.SetCurrentObjectId(id);
        names.push_back(c.GetObjectFileName());
        EXPECT_EQ(c.GetObjectScale(), 100) << "the copy keeps the picture's scale";
    }
    const CString key = screen->GetOutlineKey();
    // The names differ in the first number, 1 for one box and 2 for the other. The last is 1 in
    // both, so without the first number the two boxes would claim the same file.
    EXPECT_EQ(names[0], CString(dir / "course/images") + u"/" + key + u"_1_1.png");
    EXPECT_EQ(names[1], CString(dir / "course/images") + u"/" + key + u"_2_1.png");
    const std::string original = kvtest::ReadBytes(picture.ToUtf8());
    for (const CString& name : names) {
        // Equal bytes mean the picture is copied as it is and not encoded again.
        EXPECT_EQ(kvtest::ReadBytes(name.ToUtf8()), original) << name.ToUtf8();
    }
}
} // namespace kvtest
