/*
 * Checks the rules behind the Ken Burns dialog as plain functions, with no window open. The
 * effects already in use and the row being edited decide which names are offered. An effect gives
 * a set of control states, which the pan mode then narrows down. The remaining checks cover the
 * values used on opening: marker count, frame position, card texts and picture format. Each test
 * builds its own records, so they can run in any order.
 */
#include "dialogs/kenburns/KenBurnsEffectRecord.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kv::dialogs;

namespace {
bool Offers(const std::vector<CString>& choices, const char16_t* name) {
    return std::find(choices.begin(), choices.end(), CString(name)) != choices.end();
}
// The braces value-initialise the whole set, so rows other than the first two carry no leftover
// values.
KenBurnsEffects With(int first, int second = kv::kKbNone) {
    KenBurnsEffects e{};
    e[0].Effect = first;
    e[1].Effect = second;
    return e;
}
} // namespace

TEST(KenBurnsEffectRecord, NamesRoundTripAndUnknownNamesAreNone) {
    // The round trip works only while all eight names differ from each other.
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(EffectFromName(EffectName(i)), i);
    }
    // Outer spaces and case are ignored; a name that is unknown or empty gives 0.
    EXPECT_EQ(EffectFromName(u"  zoom OUT "), 2);
    EXPECT_EQ(EffectFromName(u"Spin"), 0);
    EXPECT_EQ(EffectFromName(u""), 0);
}

TEST(KenBurnsEffectRecord, ChoicesFollowTheEffectsInUse) {
    // Rows count from 0. The rule is not symmetrical in Shrink: it is offered after Zoom out but
    // not after Grow.
    struct Case {
        KenBurnsEffects effects;
        int row;
        const char16_t* name;
        bool offered;
    } cases[] = {
        {With(kv::kKbZoomOut), 1, u"Grow", false},     {With(kv::kKbZoomOut), 1, u"Fade in", false},
        {With(kv::kKbZoomOut), 1, u"Fade out", false}, {With(kv::kKbZoomOut), 1, u"Shrink", true},
        {With(kv::kKbGrow), 1, u"Zoom out", false},    {With(kv::kKbGrow), 1, u"Shrink", false},
        {With(kv::kKbFadeIn), 1, u"Zoom out", false},  {With(kv::kKbShrink), 1, u"Grow", false},
        {With(kv::kKbNone), 0, u"Pan", true}, // the row being edited is the first
        {With(kv::kKbNone), 2, u"Pan", false},         {With(kv::kKbNone), 2, u"Zoom in", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Offers(EffectChoices(c.effects, c.row, false), c.name), c.offered)
            << CString(c.name).ToUtf8();
    }
    // With the last argument true the card's short list replaces the usual one, so even the first
    // row gets no Pan.
    std::vector<CString> card = EffectChoices(With(kv::kKbNone), 0, true);
    EXPECT_EQ(card, (std::vector<CString>{u"None", u"Fade in", u"Fade out"}));
}

TEST(KenBurnsEffectRecord, ControlStatesByEffectAndPanMode) {
    EffectControlStates none = ControlStatesFor(kv::kKbNone);
    EXPECT_FALSE(none.duration || none.delay || none.markers || none.title || none.click);
    EffectControlStates zoom = ControlStatesFor(kv::kKbZoomIn);
    EXPECT_TRUE(zoom.duration && zoom.delay && zoom.title && zoom.click);
    EXPECT_FALSE(zoom.markers || zoom.wait || zoom.move);
    EffectControlStates automated = ApplyPanMode(ControlStatesFor(kv::kKbPan), kv::kKbPan, 2);
    EXPECT_FALSE(automated.duration); // the pan's duration follows from the markers
    EXPECT_TRUE(automated.markers && automated.wait && automated.move && automated.delay);
    // Mode 0 also turns off delay and click, which the automated mode leaves alone or does not
    // check here.
    EffectControlStates dragged = ApplyPanMode(ControlStatesFor(kv::kKbPan), kv::kKbPan, 0);
    EXPECT_FALSE(dragged.markers || dragged.wait || dragged.move || dragged.duration || dragged.delay ||
                 dragged.click);
}

TEST(KenBurnsEffectRecord, OpeningRules) {
    KenBurnsEffectRecord r;
    // The count is held between 1 and 12: 0 is raised to 1 and 40 is cut to 12.
    r.MarkerCount = 0;
    EXPECT_EQ(MarkerCountOf(r), 1);
    r.MarkerCount = 40;
    EXPECT_EQ(MarkerCountOf(r), 12);

    RECT frame{100, 50, 300, 150};
    RECT shown = ToPreview(frame, 0.5f, 0, true);
    EXPECT_EQ(CRect(shown), CRect(50, 25, 150, 75));
    // With false the 0.5 is ignored and only the offset counts. It moves the frame sideways: 100 +
    // 20 = 120 and 300 + 20 = 320, while top and bottom stay.
    EXPECT_EQ(CRect(ToPreview(frame, 0.5f, 20, false)), CRect(120, 50, 320, 150));

    EXPECT_EQ(CardTexts(kv::kKbFadeOut)[0], CString(u"Fade out"));
    EXPECT_EQ(CardTexts(kv::kKbFadeIn)[2], CString(u"into view"));
    EXPECT_TRUE(CardTexts(kv::kKbNone)[0].IsEmpty());

    // Code 0 means that the extension names no known format; case does not matter.
    struct Format {
        const char16_t* path;
        int code;
    } formats[] = {
        {u"a/b.JPEG", 3}, {u"photo.jpg", 3},          {u"scan.tif", 6}, {u"scan.TIFF", 6},
        {u"x.png", 4},    {u"png.folder/picture", 0}, // only the extension counts, not a ".png" elsewhere in
                                                      // the path
    };
    for (const auto& f : formats) {
        EXPECT_EQ(PreviewPictureFormat(f.path), f.code) << CString(f.path).ToUtf8();
    }
}
