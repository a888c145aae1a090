/*
 * Holds the rules of the Ken Burns dialog as plain functions without window access. Effect numbers
 * index the name table, and that number then decides which boxes are enabled and what a text card
 * says. The choices for a row depend on the effects in the whole record set, so they have to be
 * worked out afresh after a change.
 */
#include "dialogs/kenburns/KenBurnsEffectRecord.h"

#include "dialogs/layout/KenBurnsLayout.h"
#include "shell/ImageFiles.h"

#include <algorithm>

namespace kv::dialogs {
namespace {
// The position is the effect number stored in a record, so reordering the names would change what
// saved effects mean.
const char16_t* const kNames[] = {u"None",   u"Zoom in", u"Zoom out", u"Pan",
                                  u"Shrink", u"Grow",    u"Fade in",  u"Fade out"};
constexpr int kTiffFormat = 6;

// Looks at the edited row too: a row that holds Grow is not offered Shrink until its effect
// changes.
bool Uses(const KenBurnsEffects& effects, int effect) {
    return std::any_of(effects.begin(), effects.end(),
                       [&](const KenBurnsEffectRecord& r) { return r.Effect == effect; });
}
} // namespace

CString EffectName(int effect) {
    return effect >= 0 && effect <= 7 ? CString(kNames[effect]) : CString(kNames[0]);
}

int EffectFromName(const CString& name) {
    CString trimmed = name;
    trimmed.Trim();
    for (int i = 0; i <= 7; ++i) {
        if (trimmed.CompareNoCase(CString(kNames[i])) == 0) {
            return i;
        }
    }
    return 0;
}

// With Zoom in, Grow, None, None and row 1, the result is None, Zoom in, Grow, Fade in, Fade out:
// Grow rules out Zoom out and Shrink, and Pan needs row 0.
std::vector<CString> EffectChoices(const KenBurnsEffects& effects, int row, bool noPicture) {
    std::vector<CString> choices;
    auto add = [&](int effect) { choices.push_back(EffectName(effect)); };
    if (noPicture) {
        add(kKbNone);
        add(kKbFadeIn);
        add(kKbFadeOut);
        return choices;
    }
    add(kKbNone);
    add(kKbZoomIn);
    if (!Uses(effects, kKbFadeOut) && !Uses(effects, kKbFadeIn) && !Uses(effects, kKbGrow)) {
        add(kKbZoomOut);
    }
    if (!Uses(effects, kKbZoomOut) && !Uses(effects, kKbFadeOut) && !Uses(effects, kKbShrink)) {
        add(kKbGrow);
    }
    if (!Uses(effects, kKbGrow)) {
        add(kKbShrink);
    }
    if (row == 0) {
        add(kKbPan);
    }
    if (!Uses(effects, kKbZoomOut)) {
        add(kKbFadeIn);
        add(kKbFadeOut);
    }
    return choices;
}

EffectControlStates ControlStatesFor(int effect) {
    switch (effect) {
    case kKbNone:
        return {false, false, false, false, false, false, false};
    case kKbPan:
        // Duration is off for a pan because it is worked out from the markers and their times.
        return {false, true, true, true, true, true, true};
    default:
        return {true, true, false, true, false, false, true};
    }
}

// The title box keeps the state it came with, whatever the pan mode.
EffectControlStates ApplyPanMode(EffectControlStates states, int effect, int panMode) {
    if (effect != kKbPan) {
        return states;
    }
    if (panMode == 2) {
        states.markers = states.wait = states.move = states.delay = states.click = true;
        states.duration = false;
    } else {
        states.markers = states.wait = states.move = states.duration = states.delay = states.click = false;
    }
    return states;
}

int MarkerCountOf(const KenBurnsEffectRecord& record) {
    return std::clamp(record.MarkerCount, 1, kMaxPanMarkers);
}

RECT ToPreview(const RECT& stored, float previewScale, int offsetX, bool unscaled) {
    RECT r = stored;
    if (unscaled) {
        // The cast drops the fraction: 101 at scale 0.5 gives 50, and an offset of 20 then makes
        // it 70.
        r.left = static_cast<int>(static_cast<float>(r.left) * previewScale);
        r.top = static_cast<int>(static_cast<float>(r.top) * previewScale);
        r.right = static_cast<int>(static_cast<float>(r.right) * previewScale);
        r.bottom = static_cast<int>(static_cast<float>(r.bottom) * previewScale);
    }
    r.left += offsetX;
    r.right += offsetX;
    return r;
}

std::array<CString, 3> CardTexts(int effect) {
    switch (effect) {
    case kKbFadeIn:
        return {CString(u"Fade in"), CString(u"The initially invisible item will gradually fade"),
                CString(u"into view")};
    case kKbFadeOut:
        return {CString(u"Fade out"), CString(u"The item will gradually fade from view"), CString()};
    default:
        return {CString(), CString(), CString()};
    }
}

int PreviewPictureFormat(const CString& path) {
    int format = kv::GetImageFileType(path);
    if (format != 0) {
        return format;
    }
    int dot = path.ReverseFind(u'.');
    // For "C:\a.b\scan" this is "b\scan", which matches neither name, so the result is 0.
    CString extension = dot >= 0 ? path.Mid(dot + 1) : CString();
    if (extension.CompareNoCase(CString(u"tif")) == 0 || extension.CompareNoCase(CString(u"tiff")) == 0) {
        return kTiffFormat;
    }
    return 0;
}
} // namespace kv::dialogs
