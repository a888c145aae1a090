// The edit toolbar's reset: font name and size buttons become combo boxes in place.
#include "dialogs/controls/EditToolBar.h"
#include "support/ui/GuiTest.h"

#include <memory>

namespace {
// An ordinary button placed between the two special ones; the reset must leave it where it is.
constexpr UINT ID_BOLD = 32900;

class EditToolBarTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, u"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 120), nullptr, 0));
        host.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        host.DestroyWindow();
        kvtest::Pump();
        kvtest::GuiTest::TearDown();
    }
    CWnd host;
};
} // namespace

TEST_F(EditToolBarTest, ResetPutsComboBoxesWhereTheButtonsWere) {
    CEditToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&host));
    const UINT ids[] = {ID_FONT_NAME, ID_BOLD, ID_FONT_SIZE};
    ASSERT_TRUE(bar.SetButtons(ids, 3));
    // The images are set before the reset so that the test can tell whether each combo box takes
    // over the image of the button it replaces.
    bar.GetButton(0)->SetImage(4);
    bar.GetButton(2)->SetImage(6);
    bar.OnReset();
    ASSERT_EQ(bar.GetCount(), 3);
    auto* font = dynamic_cast<CMFCToolBarFontComboBox*>(bar.GetButton(0));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetWidth(), 175);
    EXPECT_EQ(font->GetImage(), 4);
    EXPECT_EQ(bar.GetItemID(1), ID_BOLD);
    auto* size = dynamic_cast<CMFCToolBarComboBoxButton*>(bar.GetButton(2));
    ASSERT_NE(size, nullptr);
    // The font combo box class derives from the general one, so the cast above would accept it
    // too. This check makes sure that the size box is the plain kind.
    EXPECT_EQ(dynamic_cast<CMFCToolBarFontComboBox*>(size), nullptr);
    EXPECT_GT(bar.GetAverageCharWidth(), 0);
    // The width follows the font: with an average character width of 7 it would be 10 * 7 + 5 =
    // 75.
    EXPECT_EQ(size->GetWidth(), 10 * bar.GetAverageCharWidth() + 5);
    EXPECT_EQ(size->GetImage(), 6);
    // The bar is a local object and a child of the host, so its window is destroyed here, before
    // the object goes and before TearDown destroys the frame.
    bar.DestroyWindow();
}

TEST_F(EditToolBarTest, ColourMenuButtonOffersAutomaticAndOtherColours) {
    // The function hands over a new button that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<CMFCColorMenuButton> button(CreateColourMenuButton());
    EXPECT_EQ(button->m_nID, ID_TEXT_COLOUR);
    EXPECT_EQ(button->m_strText, CString(u"T"));
    EXPECT_TRUE(button->m_bAutomatic);
    EXPECT_EQ(button->m_strAutomatic, CString(u"Automatic"));
    EXPECT_EQ(button->m_colorAutomatic, RGB(0, 0, 0));
    EXPECT_TRUE(button->m_bOther);
    EXPECT_EQ(button->m_strOther, CString(u"More colors..."));
    EXPECT_EQ(button->m_nColumns, 8);
    EXPECT_EQ(button->GetColor(), RGB(0, 0, 0));
}
