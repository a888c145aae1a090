// The picture's edit window on the canvas: made when the picture is shown, its bitmap, tooltip
// and badges, the graphic menu's greying by the picture's state, and its link commands.
#include "editor/windows/WindowFixture.h"

#include "dialogs/links/DlgAddLink.h"
#include "document/MetaMPage.h"
#include "editor/PictureRules.h"
#include "editor/windows/PictureWindows.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/menus/Menu.h"
#include "support/TempDir.h"

#include <cairo.h>

#include <map>

namespace kvtest {
namespace {
// Every item of the shown menu, sub-menus included, by command id: greyed or not.
struct MenuStates {
    // Items sharing an id overwrite each other, so the last one read wins. The tests look ids up
    // with at(), which throws for a command the menu does not hold, so a missing item cannot pass
    // for an enabled one.
    std::map<UINT, bool> greyed;
    UINT answer = 0;
};

void ReadStates(CMenu& menu, MenuStates& states) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        if (CMenu* sub = menu.GetSubMenu(i)) {
            // Both levels fill the same map, so a test finds a command without knowing which
            // sub-menu holds it. The item that opens the sub-menu gets no entry.
            ReadStates(*sub, states);
            continue;
        }
        const UINT id = menu.GetMenuItemID(i);
        // i is a position; without MF_BYPOSITION it would be taken for a command id.
        states.greyed[id] = (menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0;
    }
}

// Answers the menu in the author's place: it records the states, then returns the answer even if
// that item is greyed. The context must be the MenuStates that OpenMenu registers.
UINT AnswerWithStates(CMenu& menu, void* context) {
    auto* states = static_cast<MenuStates*>(context);
    ReadStates(menu, *states);
    return states->answer;
}

class PictureWindowTest : public EditWindowTest {
protected:
    // Nothing is painted on the surface, so tests can rely on the file's 60 x 40 size but not on
    // its colours. The picture joins the screen with its file, text and position already set, and
    // messages are pumped before a caller asks for its window.
    CComponentImage* AddPicture(const CRect& rect) {
        const std::string png = files / "p.png";
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 60, 40);
        cairo_surface_write_to_png(s, png.c_str());
        cairo_surface_destroy(s);
        auto* picture = new CComponentImage(Canvas());
        picture->SetImageFile(CString::FromUtf8(png));
        picture->SetAltText(u"A blue square");
        picture->SetPosition(rect, TRUE);
        screen->AddComponent(picture);
        screen->ShowComponents();
        Pump();
        return picture;
    }
    MenuStates OpenMenu(CPoint at, UINT answer = 0) {
        MenuStates states;
        states.answer = answer;
        // The driver keeps a pointer to the local states, so it is taken out before the function
        // returns; RightClick has to run the menu to its end in between.
        kv::ui::SetPopupMenuDriver(&AnswerWithStates, &states);
        RightClick(at);
        kv::ui::SetPopupMenuDriver(nullptr, nullptr);
        return states;
    }
    TempDir files;
};

TEST_F(PictureWindowTest, AShownPictureHasAWindowWithItsBitmapTooltipAndBadges) {
    CComponentImage* picture = AddPicture(CRect(500, 400, 620, 480));
    auto* window = dynamic_cast<CWndImage*>(picture->GetWnd());
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->GetBitmapHandle(), nullptr);
    EXPECT_EQ(window->PictureControl().GetImage(), window->GetBitmapHandle());
    EXPECT_EQ(window->GetToolTipText(), CString(u"A blue square"));
    // The 60 x 40 bitmap fits the 120 x 80 window: centred at the top.
    EXPECT_EQ(window->GetBitmapSize(), CSize(60, 40));
    EXPECT_EQ(window->GetFirstBitmapSize(), CSize(60, 40));
    // The spare width is 120 - 60 = 60, half of it on the left, so x runs from 30 to 90; y runs
    // from 0 to 40, unscaled.
    EXPECT_EQ(window->GetPictureRect(), CRect(30, 0, 90, 40));
    picture->SetAltText(u"Changed");
    EXPECT_EQ(window->GetToolTipText(), CString(u"Changed"));
    picture->SetFlipCard(TRUE);
    EXPECT_TRUE(window->PictureControl().m_flipCardBadge);
    // Set while the flip card is on. The badge appears once the flip card is off, without a second
    // call, which shows that the setting was kept.
    picture->SetKenBurnsEnabled(0, 3);
    EXPECT_FALSE(window->PictureControl().m_kenBurnsBadge) << "a flip card hides the Ken Burns badge";
    picture->SetFlipCard(FALSE);
    EXPECT_TRUE(window->PictureControl().m_kenBurnsBadge);
    CRect placed;
    window->GetWindowRect(&placed);
    EXPECT_EQ(placed.Size(), CSize(120, 80));
    picture->Hide();
    EXPECT_EQ(window->GetBitmapHandle(), nullptr) << "a hidden picture frees its bitmap";
}

TEST_F(PictureWindowTest, TheMenuGreysWhatThePicturesStateExcludes) {
    CComponentImage* picture = AddPicture(CRect(500, 400, 620, 480));
    const CPoint scroll = Canvas()->GetScrollPosition();
    // The picture is placed in canvas coordinates and the click is relative to the visible part,
    // so the scroll offset comes off. The point lies 40 right of and 30 below the picture's
    // corner.
    const CPoint inside(540 - scroll.x, 430 - scroll.y);
    using namespace kv::editor;

    MenuStates plain = OpenMenu(inside);
    EXPECT_FALSE(plain.greyed.at(kKenBurnsCommand));
    EXPECT_FALSE(plain.greyed.at(kFlipcardCommand));
    EXPECT_TRUE(plain.greyed.at(kModifyChartCommand));
    EXPECT_FALSE(plain.greyed.at(kInsertLinkCommand));
    EXPECT_TRUE(plain.greyed.at(kEditLinkCommand));
    EXPECT_EQ(Canvas()->GetSelectedComponent(), picture) << "the window selects its picture first";

    picture->SetFlipCard(TRUE);
    picture->SetLink(0, -1, u"https://example.org", FALSE, FALSE, TRUE, 250, 100, u"");
    MenuStates flipped = OpenMenu(inside);
    EXPECT_TRUE(flipped.greyed.at(kKenBurnsCommand));
    EXPECT_TRUE(flipped.greyed.at(kMagnifierCommand));
    EXPECT_FALSE(flipped.greyed.at(kFlipcardCommand));
    EXPECT_TRUE(flipped.greyed.at(kInsertLinkCommand));
    EXPECT_FALSE(flipped.greyed.at(kEditLinkCommand));
    EXPECT_FALSE(flipped.greyed.at(kDeleteLinkCommand));

    // Delete link from the menu: the picture has no link any more, and no message.
    OpenMenu(inside, kDeleteLinkCommand);
    EXPECT_FALSE(picture->HasLink());
    // The driver returns the command whatever the item's state, so this reaches the delete with no
    // link left to remove.
    OpenMenu(inside, kDeleteLinkCommand);
    EXPECT_FALSE(picture->HasLink());
}

TEST_F(PictureWindowTest, AScriptLinkOnAPictureIsStoredAsTypedAndEditShowsIt) {
    CComponentImage* picture = AddPicture(CRect(500, 400, 620, 480));
    auto* window = dynamic_cast<CWndImage*>(picture->GetWnd());
    ASSERT_NE(window, nullptr);
    // The quotes and the backslash are there because any escaping on the way to the link would
    // change them.
    const CString code(u"alert(\"a\\b\");");
    kv::ui::QueueDialogHandler([&code](CDialog& d) {
        auto& dlg = static_cast<CDlgAddLink&>(d);
        dlg.m_bLinkToScreen = 0;
        dlg.m_bLinkToScript = 1;
        dlg.m_strScript = code;
        dlg.m_strTitle = u"Say hello";
        dlg.EndDialog(IDOK);
    });
    window->OnInsertLink();
    ASSERT_TRUE(picture->HasLink());
    EXPECT_EQ(picture->GetLink().Address, code);
    EXPECT_TRUE(picture->GetLink().Value7);
    EXPECT_EQ(picture->GetLink().Title, CString(u"Say hello"));

    CString shown;
    CString caption;
    // Copies what the dialog was filled with, then cancels, so the same pass checks both the
    // display and that nothing is stored.
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto& dlg = static_cast<CDlgAddLink&>(d);
        shown = dlg.m_strScript;
        caption = dlg.m_strCaption;
        dlg.EndDialog(IDCANCEL);
    });
    window->OnEditLink();
    EXPECT_EQ(shown, code);
    EXPECT_EQ(caption, CString(u"Edit link"));
    EXPECT_EQ(picture->GetLink().Address, code) << "Cancel keeps the link";
}

TEST_F(PictureWindowTest, TheEditViewsLinkMenuReachesTheSelectedPicture) {
    CComponentImage* picture = AddPicture(CRect(500, 400, 620, 480));
    Canvas()->OnSelectComponent(0, reinterpret_cast<LPARAM>(picture));
    Pump();
    kv::ui::QueueDialogHandler([](CDialog& d) {
        auto& dlg = static_cast<CDlgAddLink&>(d);
        dlg.m_bLinkToScreen = 0;
        dlg.m_bLinkToScript = 0;
        dlg.m_strUrl = u"https://example.org/map";
        dlg.EndDialog(IDOK);
    });
    view->TablesAndLinks().OnLinkInsert();
    Pump();
    // An empty queue shows that the dialog did open; a handler left over could answer some later
    // dialog instead.
    EXPECT_FALSE(kv::ui::HasQueuedDialogHandler());
    ASSERT_TRUE(picture->HasLink());
    EXPECT_EQ(picture->GetLink().Address, CString(u"https://example.org/map"));
    view->TablesAndLinks().OnLinkDelete();
    EXPECT_FALSE(picture->HasLink());
}
} // namespace
} // namespace kvtest
