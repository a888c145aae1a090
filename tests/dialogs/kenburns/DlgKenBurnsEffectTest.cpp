// The Ken Burns effect dialog under scripted input: the effects each row offers, the pan's
// markers and duration, what OK hands back (marker count, frames at the preview's scale), the
// text-box card, a dragged marker kept on the picture, and how the preview picture is loaded.
#include "dialogs/kenburnsdlg/DlgKenBurnsEffect.h"

#include "dialogs/DialogArtwork.h"
#include "platform/gfx/Gdi.h"
#include "platform/image/CxImage.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WinStructs.h"
#include "support/TempDir.h"

#include <functional>
#include <string>
#include <vector>

using namespace kv::dialogs;

namespace {
// Holds the temporary folder for the whole test, so a picture's file is still there whenever a
// dialog reads it.
class KenBurnsDialogTest : public kvtest::ArtworkGuiTest {
protected:
    // A 160 x 120 picture: small enough for the preview to show it unscaled.
    CString Picture(const std::string& name, DWORD format = CXIMAGE_FORMAT_PNG) {
        // The name decides only the extension and format only the encoding. The two may disagree,
        // which the picture format test uses to put JPEG data behind a ".png" name.
        CxImage image(160, 120, 24);
        image.Clear(180);
        std::string path = dir / name;
        EXPECT_TRUE(image.Save(CString::FromUtf8(path), format));
        return CString::FromUtf8(path);
    }
    // The steps wait in the queue until DoModal runs the dialog, and have to close it, or the call
    // never returns. The handler passes on the captured dialog, so steps can reach its own
    // members.
    int Run(CDlgKenBurnsEffect& dlg, std::function<void(CDlgKenBurnsEffect&)> steps) {
        kv::ui::QueueDialogHandler([&dlg, steps](CDialog&) { steps(dlg); });
        return static_cast<int>(dlg.DoModal());
    }
    kvtest::TempDir dir;
};

// Centre of a cell, in the list's client coordinates. Use it for columns 1 and up: for column 0 a
// Win32 list view answers LVIR_BOUNDS with the whole row, so the centre would fall in another
// column. A failed lookup is an EXPECT because ASSERT cannot be used in a function that returns a
// value.
CPoint CellPoint(CDropDownListCtrl& list, int row, int column) {
    CRect r;
    EXPECT_TRUE(list.GetSubItemRect(row, column, LVIR_BOUNDS, r));
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Opens the effect cell of a row; the combo that opens, or null.
CComboBox* OpenEffect(CDlgKenBurnsEffect& dlg, int row) {
    // The combo is found through the focus: opening the cell is expected to move the focus into
    // it. If something else has the focus, or nothing has, the cast gives null, so callers check
    // before use.
    kv::ui::SimulateClick(&dlg.m_list, CellPoint(dlg.m_list, row, 1));
    kvtest::Pump();
    return dynamic_cast<CComboBox*>(CWnd::GetFocus());
}

// A null box gives an empty list, so a cell that did not open shows up as a failed comparison and
// not as a crash.
std::vector<CString> Items(CComboBox* box) {
    std::vector<CString> out;
    for (int i = 0; box && i < box->GetCount(); ++i) {
        CString text;
        box->GetLBText(i, text);
        out.push_back(text);
    }
    return out;
}

// Leaves the cell without selecting anything, so the next OpenEffect starts with no combo open.
void CloseWithEscape(CComboBox* combo) {
    kv::ui::SimulateKey(combo, VK_ESCAPE);
    kvtest::Pump();
}

// The name must be among the choices offered, compared as a whole. The ASSERTs leave only this
// helper: after a failure the calling test goes on with the old effect.
void Choose(CDlgKenBurnsEffect& dlg, int row, const char16_t* name) {
    CComboBox* combo = OpenEffect(dlg, row);
    ASSERT_NE(combo, nullptr);
    ASSERT_GE(combo->FindStringExact(-1, name), 0) << CString(name).ToUtf8();
    combo->SetCurSel(combo->FindStringExact(-1, name));
    // SetCurSel sends no notification by itself. Taking the focus away from the combo is what
    // makes the list accept the choice, so this has to come after the selection.
    dlg.m_list.SetFocus();
    kvtest::Pump();
}

// Every script in these tests ends with this call, since it closes the dialog and lets DoModal
// return.
void PressOk(CDlgKenBurnsEffect& dlg) {
    dlg.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    kvtest::Pump();
}

bool Enabled(CDlgKenBurnsEffect& dlg, int id) {
    return dlg.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

// std::stof throws when the text does not begin with a number, so an empty box fails the test
// instead of reading as 0.
float BoxValue(CDlgKenBurnsEffect& dlg, int id) {
    CString text;
    dlg.GetDlgItemText(id, text);
    return std::stof(text.ToUtf8());
}

// Black pixels of a bitmap inside a rectangle.
bool HasBlackIn(HBITMAP bitmap, const CRect& r) {
    // A bitmap that cannot be read counts as having no black.
    kv::gfx::BitmapPixels px;
    if (!kv::gfx::ReadBitmapPixels(bitmap, px)) {
        return false;
    }
    // Only the right and bottom are limited to the bitmap; left and top must not be negative.
    for (int y = r.top; y < r.bottom && y < px.height; ++y) {
        for (int x = r.left; x < r.right && x < px.width; ++x) {
            // Four bytes per pixel, rows following each other without padding. In a bitmap 160
            // wide, the pixel at (15, 40) starts at (40 * 160 + 15) * 4 = 25660.
            const size_t i = (static_cast<size_t>(y) * px.width + x) * 4;
            // Below 80 in blue, green and red alike, so slightly lightened text still counts as
            // black while a coloured pixel does not. Alpha is ignored.
            if (px.bgra[i] < 80 && px.bgra[i + 1] < 80 && px.bgra[i + 2] < 80) {
                return true;
            }
        }
    }
    return false;
}
} // namespace

TEST_F(KenBurnsDialogTest, ChoicesFollowTheEffectsInUseAndPanOnlyForTheFirstRow) {
    CDlgKenBurnsEffect dlg;
    dlg.m_strImageFile = Picture("photo.png");
    dlg.m_rcObject = CRect(0, 0, 160, 120);
    dlg.m_effects[0].Effect = kv::kKbZoomOut;
    ASSERT_EQ(
        Run(dlg,
            [](CDlgKenBurnsEffect& d) {
                // Column 0 carries ">" on the current row and a single space on the others; column
                // 2 holds the title, numbered from 1.
                EXPECT_EQ(d.m_list.GetItemText(0, 0), CString(u">"));
                EXPECT_EQ(d.m_list.GetItemText(0, 1), CString(u"Zoom out"));
                EXPECT_EQ(d.m_list.GetItemText(3, 2), CString(u"Effect 4"));
                // A first effect Zoom out: neither Grow nor the fades, in any row.
                CComboBox* combo = OpenEffect(d, 1);
                ASSERT_NE(combo, nullptr);
                EXPECT_EQ(Items(combo), (std::vector<CString>{u"None", u"Zoom in", u"Zoom out", u"Shrink"}));
                CloseWithEscape(combo);
                combo = OpenEffect(d, 0);
                ASSERT_NE(combo, nullptr);
                EXPECT_EQ(Items(combo),
                          (std::vector<CString>{u"None", u"Zoom in", u"Zoom out", u"Shrink", u"Pan"}));
                CloseWithEscape(combo);

                // Choosing an effect in another row makes that row current. The controls then
                // follow Shrink: it has a duration to set, but no markers or pan modes.
                Choose(d, 1, u"Shrink");
                EXPECT_EQ(d.m_list.GetItemText(1, 0), CString(u">"));
                EXPECT_EQ(d.m_list.GetItemText(0, 0), CString(u" "));
                EXPECT_TRUE(Enabled(d, IDC_KB_DURATION));
                EXPECT_FALSE(Enabled(d, IDC_KB_MARKERS));
                EXPECT_FALSE(Enabled(d, IDC_KB_PAN_AUTOMATED));
                PressOk(d);
            }),
        IDOK);
    EXPECT_EQ(dlg.m_effects[0].Effect, kv::kKbZoomOut);
    EXPECT_EQ(dlg.m_effects[1].Effect, kv::kKbShrink);
}

TEST_F(KenBurnsDialogTest, AutomatedPanShowsTwelveNumberedMarkersAndTheirDuration) {
    CDlgKenBurnsEffect dlg;
    dlg.m_strImageFile = Picture("photo.png");
    dlg.m_rcObject = CRect(0, 0, 160, 120);
    KenBurnsEffectRecord& pan = dlg.m_effects[0];
    pan.Effect = kv::kKbPan;
    // Kind 2 is the automated pan, the only mode here in which markers and their timing are in
    // use.
    pan.PanKind = 2;
    pan.MarkerCount = 3;
    pan.MarkerWait = 1.5f;
    pan.MarkerTime = 2.0f;
    ASSERT_EQ(Run(dlg,
                  [](CDlgKenBurnsEffect& d) {
                      // 2 waits of 1.5 and 3 moves of 2.0.
                      EXPECT_FLOAT_EQ(BoxValue(d, IDC_KB_DURATION), 9.0f);
                      // The duration is worked out from the markers, so its box is read-only in
                      // effect while the values it depends on can be edited.
                      EXPECT_FALSE(Enabled(d, IDC_KB_DURATION));
                      EXPECT_TRUE(Enabled(d, IDC_KB_MARKERS) && Enabled(d, IDC_KB_MARKER_WAIT));
                      auto* count = static_cast<CComboBox*>(d.GetDlgItem(IDC_KB_MARKERS));
                      // Index 11 is the twelfth entry, so 12 markers. SetCurSel does not notify
                      // the dialog, hence the CBN_SELCHANGE sent by hand in the next statement.
                      count->SetCurSel(11);
                      d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_KB_MARKERS, CBN_SELCHANGE),
                                    reinterpret_cast<LPARAM>(count->m_hWnd));
                      kvtest::Pump();
                      for (int k = 0; k < kMaxPanMarkers; ++k) {
                          CWndPanMarker* marker = d.m_wndPreview.GetMarker(k);
                          ASSERT_NE(marker, nullptr) << k;
                          // Looks at the marker's own style bit; IsWindowVisible would depend on
                          // the parent windows too.
                          EXPECT_TRUE(marker->GetStyle() & WS_VISIBLE) << k;
                          EXPECT_EQ(marker->GetNumber(), k + 1);
                      }
                      // A wait lies between two markers, so there is one fewer than moves: 11 *
                      // 1.5 + 12 * 2.0 = 16.5 + 24 = 40.5.
                      EXPECT_FLOAT_EQ(BoxValue(d, IDC_KB_DURATION), 11 * 1.5f + 12 * 2.0f);
                      // Scroll-bar panning: no markers, and the timing boxes are off.
                      d.GetDlgItem(IDC_KB_PAN_SCROLLBARS)->SendMessage(BM_CLICK);
                      kvtest::Pump();
                      // The marker window still exists in this mode and is only hidden.
                      EXPECT_FALSE(d.m_wndPreview.GetMarker(0)->GetStyle() & WS_VISIBLE);
                      EXPECT_FALSE(Enabled(d, IDC_KB_MARKERS) || Enabled(d, IDC_KB_DELAY));
                      // Going back to the automated pan before OK checks that the detour loses
                      // nothing: 12 markers, kind 2 and the 40.5 duration all have to come back.
                      d.GetDlgItem(IDC_KB_PAN_AUTOMATED)->SendMessage(BM_CLICK);
                      kvtest::Pump();
                      PressOk(d);
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_effects[0].MarkerCount, 12);
    EXPECT_EQ(dlg.m_effects[0].PanKind, 2);
    EXPECT_FLOAT_EQ(dlg.m_effects[0].Duration, 40.5f);
}

TEST_F(KenBurnsDialogTest, ACurrentEffectWithoutMarkersComesBackWithOne) {
    CDlgKenBurnsEffect dlg;
    dlg.m_strImageFile = Picture("photo.png");
    dlg.m_rcObject = CRect(0, 0, 160, 120);
    dlg.m_effects[0].Effect = kv::kKbZoomIn;
    // Zero is not a valid count, even for a zoom, which shows no markers; OK has to hand back at
    // least 1.
    dlg.m_effects[0].MarkerCount = 0;
    ASSERT_EQ(Run(dlg, [](CDlgKenBurnsEffect& d) { PressOk(d); }), IDOK);
    EXPECT_EQ(dlg.m_effects[0].MarkerCount, 1);
}

TEST_F(KenBurnsDialogTest, FramesOpenAtThePreviewScaleRelativeToThePicture) {
    // The picture is 160 wide, so an object 320 wide gives the scale 0.5. An unscaled frame is
    // multiplied by it: (100, 50, 300, 150) becomes (50, 25, 150, 75). A frame that is already
    // scaled has to pass through unchanged.
    struct Case {
        const char* name;
        CRect object;
        BOOL unscaled;
        CRect frame, expected;
        float scale;
    } cases[] = {
        {"unscaled at half size", CRect(0, 0, 320, 240), TRUE, CRect(100, 50, 300, 150),
         CRect(50, 25, 150, 75), 0.5f},
        {"scaled already", CRect(0, 0, 320, 240), FALSE, CRect(50, 25, 150, 75), CRect(50, 25, 150, 75),
         0.5f},
        // An empty object rectangle: scale 1, no division by zero.
        {"empty object", CRect(0, 0, 0, 0), TRUE, CRect(10, 10, 90, 70), CRect(10, 10, 90, 70), 1.0f},
    };
    for (const Case& c : cases) {
        CDlgKenBurnsEffect dlg;
        dlg.m_strImageFile = Picture("photo.png");
        dlg.m_rcObject = c.object;
        dlg.m_effects[0].Effect = kv::kKbZoomIn;
        dlg.m_effects[0].bUnscaled = c.unscaled;
        dlg.SetImageRect(0, c.frame);
        ASSERT_EQ(Run(dlg,
                      [&](CDlgKenBurnsEffect& d) {
                          EXPECT_FLOAT_EQ(d.m_fPreviewScale, c.scale) << c.name;
                          RECT opened{};
                          d.GetImageRect(0, opened);
                          EXPECT_EQ(CRect(opened), c.expected) << c.name;
                          CRect marquee = d.m_wndPreview.GetImageRect();
                          // The marquee is measured from the preview window and the expected frame
                          // from the picture, so the picture's left offset is taken off.
                          // Vertically the two are expected to agree already.
                          marquee.OffsetRect(-d.m_wndPreview.m_rcPicture.left, 0);
                          EXPECT_EQ(marquee, c.expected) << c.name;
                          PressOk(d);
                      }),
                  IDOK)
            << c.name;
        RECT back{};
        dlg.GetImageRect(0, back);
        // What OK hands back is at the preview's scale, not converted to the object's size.
        // bUnscaled returns as it was given, so it does not describe the returned frame.
        EXPECT_EQ(CRect(back), c.expected) << c.name;
        EXPECT_EQ(dlg.m_effects[0].bUnscaled, c.unscaled) << c.name;
    }
}

TEST_F(KenBurnsDialogTest, UnscaledMarkersAreScaledOnceHoweverOftenTheirRowIsVisited) {
    CDlgKenBurnsEffect dlg;
    dlg.m_strImageFile = Picture("photo.png");
    dlg.m_rcObject = CRect(0, 0, 320, 240); // shown at half size
    KenBurnsEffectRecord& pan = dlg.m_effects[0];
    pan.Effect = kv::kKbPan;
    pan.PanKind = 2;
    pan.bUnscaled = TRUE;
    dlg.SetImageRect(0, CRect(10, 10, 90, 70));
    dlg.SetFrameRect(0, CRect(100, 100, 129, 147), 0);
    ASSERT_EQ(Run(dlg,
                  [](CDlgKenBurnsEffect& d) {
                      // Leaving a row and coming back saves and reloads its effect, which is where
                      // a second scaling could creep in. The click goes to the title column, so
                      // the row's effect is left alone.
                      for (int row : {1, 0, 1, 0}) {
                          kv::ui::SimulateClick(&d.m_list, CellPoint(d.m_list, row, 2));
                          kvtest::Pump();
                          EXPECT_EQ(d.m_nCurrent, row);
                      }
                      PressOk(d);
                  }),
              IDOK);
    // Half of (100, 100, 129, 147), with the fractions of 64.5 and 73.5 dropped. A second scaling
    // would give 25 for left and top.
    EXPECT_EQ(CRect(dlg.m_effects[0].Markers[0]), CRect(50, 50, 64, 73));
    RECT frame{};
    dlg.GetImageRect(0, frame);
    EXPECT_EQ(CRect(frame), CRect(5, 5, 45, 35));
}

TEST_F(KenBurnsDialogTest, TextBoxCardShowsTheFadeChosen) {
    CDlgKenBurnsEffect dlg;
    // Without a picture the preview shows a text card, and the fades are the only effects offered
    // besides None.
    dlg.m_bNoPicture = TRUE;
    ASSERT_EQ(Run(dlg,
                  [](CDlgKenBurnsEffect& d) {
                      // Part of the card where its first line is drawn. Finding black here for
                      // Fade out and none for None shows that the bitmap itself is redrawn, not
                      // just the strings.
                      const CRect firstLine(15, 40, 120, 60);
                      CComboBox* combo = OpenEffect(d, 0);
                      ASSERT_NE(combo, nullptr);
                      EXPECT_EQ(Items(combo), (std::vector<CString>{u"None", u"Fade in", u"Fade out"}));
                      CloseWithEscape(combo);
                      Choose(d, 0, u"Fade out");
                      EXPECT_EQ(d.m_strCardText1, CString(u"Fade out"));
                      EXPECT_EQ(d.m_strCardText2, CString(u"The item will gradually fade from view"));
                      // This description ends on the second line, so the third has to be empty and
                      // not keep older text.
                      EXPECT_TRUE(d.m_strCardText3.IsEmpty());
                      EXPECT_TRUE(HasBlackIn(d.m_wndPreview.m_hBitmap, firstLine));
                      CString instruction;
                      d.GetDlgItemText(IDC_KB_INSTRUCTION, instruction);
                      EXPECT_EQ(instruction, CString(u"Instruction:\nThe item will fade out of view."));
                      Choose(d, 0, u"None");
                      EXPECT_TRUE(d.m_strCardText1.IsEmpty());
                      EXPECT_FALSE(HasBlackIn(d.m_wndPreview.m_hBitmap, firstLine));
                      PressOk(d);
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_effects[0].Effect, kv::kKbNone);
}

TEST_F(KenBurnsDialogTest, DraggedMarkerStopsWhereTheFrameWouldLeaveThePicture) {
    CDlgKenBurnsEffect dlg;
    dlg.m_strImageFile = Picture("photo.png");
    dlg.m_rcObject = CRect(0, 0, 160, 120);
    KenBurnsEffectRecord& pan = dlg.m_effects[0];
    pan.Effect = kv::kKbPan;
    pan.PanKind = 2;
    pan.MarkerCount = 1;
    dlg.SetImageRect(0, CRect(10, 10, 90, 70)); // 80 x 60: half sizes 40 and 30
    // The marker is 29 x 47. Its lower left corner, here (60, 87), is the point that the frame is
    // centred on, as the limits checked at the end show.
    dlg.SetFrameRect(0, CRect(60, 40, 89, 87), 0);
    ASSERT_EQ(Run(dlg,
                  [](CDlgKenBurnsEffect& d) {
                      CWndPanMarker* marker = d.m_wndPreview.GetMarker(0);
                      ASSERT_NE(marker, nullptr);
                      kv::ui::SimulateMouse(marker, WM_LBUTTONDOWN, CPoint(10, 10));
                      // One move far past the left and the bottom edge, so both limits apply at
                      // once. The button must go down on the marker first, or there is no drag to
                      // limit.
                      kv::ui::SimulateMouse(marker, WM_MOUSEMOVE, CPoint(-300, 300));
                      kv::ui::SimulateMouse(marker, WM_LBUTTONUP, CPoint(-300, 300));
                      kvtest::Pump();
                      PressOk(d);
                  }),
              IDOK);
    // Held 40 from the picture's left edge and 30 above its bottom (120).
    EXPECT_EQ(CRect(dlg.m_effects[0].Markers[0]), CRect(40, 43, 69, 90));
}

TEST_F(KenBurnsDialogTest, PictureFormatComesFromTheExtensionThenTheContent) {
    // A written format of 0 marks a file filled with plain text instead of an encoded picture.
    struct Case {
        const char* name;
        DWORD written;
        int width; // 0: no picture
    } cases[] = {
        {"photo.jpeg", CXIMAGE_FORMAT_JPG, 160},
        {"scan.tif", CXIMAGE_FORMAT_TIF, 160},
        {"misnamed.png", CXIMAGE_FORMAT_JPG, 160}, // JPEG data behind a ".png" name
        {"broken.png", 0, 0},
    };
    for (const Case& c : cases) {
        CDlgKenBurnsEffect dlg;
        dlg.m_strImageFile =
            c.written ? Picture(c.name, c.written) : CString::FromUtf8(dir.Write(c.name, "not a picture"));
        dlg.m_rcObject = CRect(0, 0, 160, 120);
        dlg.m_effects[0].Effect = kv::kKbZoomIn;
        // OK has to work without a picture as well: the broken file leaves the width at 0 and the
        // preview without a bitmap.
        ASSERT_EQ(Run(dlg, [](CDlgKenBurnsEffect& d) { PressOk(d); }), IDOK) << c.name;
        EXPECT_EQ(dlg.m_nPictureWidth, c.width) << c.name;
        EXPECT_EQ(dlg.m_wndPreview.m_hBitmap != nullptr, c.width > 0) << c.name;
    }
}
