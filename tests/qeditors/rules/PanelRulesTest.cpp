// The question panels' rules that need no window: branch targets cleaned into identifiers, the
// size of a match-the-pairs item picture and a part-identification target in published
// picture coordinates.
#include "qeditors/Identifiers.h"
#include "qeditors/ItemPictures.h"
#include "qeditors/PartTargetScale.h"

#include <gtest/gtest.h>

using kv::qeditors::PublishedPicture;
using kv::qeditors::PublishedTargetRect;

// Checks three window-free rules with tables of inputs and expected results. Typed branch targets
// are reduced to plain identifiers, item pictures are sized to a small box, and target rectangles
// are converted to the scale of the published picture. The rules share no state, so a case can be
// added to a table without touching the others.
TEST(PanelRules, AnIdentifierKeepsLatinLettersDigitsHyphensAndUnderscoresLowerCased) {
    const struct {
        const char16_t* typed;
        const char16_t* kept;
    } cases[] = {
        {u"Étape 2, fin!", u"tape2fin"},
        {u"Part_B-2 (END)", u"part_b-2end"},
        {u"chapter-3_intro", u"chapter-3_intro"},
        {u"Zürich ÀÉ", u"zrich"},
        {u"  !?  ", u""},
        {u"", u""},
    };
    for (const auto& c : cases) {
        // The function edits its argument in place, so each case works on a copy. Accented letters
        // are dropped, not replaced by their base letter: "Zürich" becomes "zrich". The result may
        // be empty.
        CString text(c.typed);
        kv::qeditors::SanitiseIdentifier(text);
        EXPECT_EQ(text, CString(c.kept)) << CString(c.typed).ToUtf8();
    }
}

TEST(PanelRules, AnItemPictureFitsFortyByFortyWithItsProportionsAndIsNeverEnlarged) {
    const struct {
        CSize picture;
        CSize shown;
    } cases[] = {
        {{30, 20}, {30, 20}}, {{400, 100}, {40, 10}}, {{100, 400}, {10, 40}},
        {{40, 40}, {40, 40}}, {{80, 80}, {40, 40}},   {{0, 20}, {0, 0}},
    };
    // The longer side sets the scale: 400 by 100 is reduced by 40/400 to 40 by 10. A picture
    // without width gives 0 by 0 instead of a division by zero.
    for (const auto& c : cases) {
        EXPECT_EQ(kv::qeditors::ItemPictureSize(c.picture), c.shown) << c.picture.cx << "x" << c.picture.cy;
    }
    EXPECT_EQ(kv::qeditors::LoadPictureBitmap(CString()), nullptr);
    EXPECT_EQ(kv::qeditors::LoadPictureBitmap(u"/no/such/picture.png"), nullptr);
}

TEST(PanelRules, ATargetsCentreScalesWithThePictureAndItsSizeByNoLessThanAQuarter) {
    const RECT box{100, 100, 200, 140};
    // Heights are half the widths, so both axes have the same scale, fitted / own.
    const auto reduced = [](int fitted, int own, int offset) {
        PublishedPicture p;
        p.reduceToFit = true;
        p.hasArea = true;
        p.fittedWidth = fitted;
        p.fittedHeight = fitted / 2;
        p.width = own;
        p.height = own / 2;
        p.offset = offset;
        return p;
    };
    // These two differ from the first case by one flag each. Either flag being off must leave the
    // rectangle alone.
    PublishedPicture off = reduced(400, 800, 0);
    off.reduceToFit = false;
    PublishedPicture noArea = reduced(400, 800, 0);
    noArea.hasArea = false;
    const struct {
        const char* name;
        PublishedPicture picture;
        RECT expected;
    } cases[] = {
        {"s = 0.5", reduced(400, 800, 0), {50, 50, 100, 70}},
        {"s = 0.1", reduced(80, 800, 0), {2, 7, 27, 17}},
        {"s = 1 loses only the centring offset", reduced(400, 400, 50), {50, 100, 150, 140}},
        {"s = 0.5 moves by half the offset", reduced(400, 800, 20), {40, 50, 90, 70}},
        {"reduce to fit off", off, box},
        {"no picture area", noArea, box},
        {"a picture of no size", reduced(0, 0, 0), box},
    };
    // The box has its centre at (150, 120) and measures 100 by 40. At s = 0.1 the centre goes to
    // (15, 12), but the size shrinks only to a quarter, 25 by 10, giving 2, 7, 27, 17 in whole
    // pixels. The horizontal offset is scaled too and taken from the left: 20 at s = 0.5 moves the
    // box by 10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RECT r = PublishedTargetRect(box, c.picture);
        EXPECT_EQ(CRect(r), CRect(c.expected));
    }
}
