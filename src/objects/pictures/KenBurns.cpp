/*
 * Builds, compares, saves, loads and dumps the settings of one motion effect on a picture.
 * MakeRandomKenBurns picks a kind among those the course options allow, then sets a start frame
 * and, for a pan, the markers it travels through, all in the coordinates of the given width and
 * height. Store and Load share one field order, in which the marker count comes before the
 * markers, so a change to one must be made in the other.
 */
#include "objects/pictures/KenBurns.h"

#include "objects/FieldDump.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/ArchiveException.h"
#include "platform/base/system/Clock.h"
#include "platform/base/system/Random.h"

#include <string>

namespace kv {
KenBurnsEffect::KenBurnsEffect() {
    // Default boxes are 39 by 47 and step 29 to the right, so neighbours overlap by 10: the first
    // spans x 70 to 109, the second 99 to 138.
    for (int k = 0; k < kKenBurnsMarkers; ++k) {
        Markers[k] = RECT{70 + 29 * k, 10, 109 + 29 * k, 57};
    }
}

namespace {
bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
} // namespace

// Compares all marker slots, even those past MarkerCount that Store does not write, so two effects
// that save the same bytes can still differ here.
bool KenBurnsEffect::operator==(const KenBurnsEffect& o) const {
    for (int k = 0; k < kKenBurnsMarkers; ++k) {
        if (!SameRect(Markers[k], o.Markers[k])) {
            return false;
        }
    }
    return Effect == o.Effect && Acceleration == o.Acceleration && SameRect(Frame, o.Frame) &&
           PanKind == o.PanKind && Scale == o.Scale && Duration == o.Duration && Delay == o.Delay &&
           MarkerCount == o.MarkerCount && MarkerWait == o.MarkerWait && MarkerTime == o.MarkerTime &&
           Random == o.Random;
}

void KenBurnsEffect::Store(CArchive& ar) const {
    ar << Effect << Acceleration << Duration << Delay << MarkerCount << MarkerWait << Frame << PanKind;
    for (int k = 0; k < MarkerCount; ++k) {
        ar << Markers[k];
    }
    ar << Scale << MarkerTime << Random;
}

// The count bounds the loops over Markers, so one outside 0 to kKenBurnsMarkers throws before any
// marker is read.
int KenBurnsEffect::ReadMarkerCount(CArchive& ar) {
    int count = 0;
    ar >> count;
    if (count < 0 || count > kKenBurnsMarkers) {
        AfxThrowArchiveException(CArchiveException::badIndex, ar.GetFilePath());
    }
    return count;
}

// Needs MarkerCount already set; slots past it keep what they held.
void KenBurnsEffect::ReadMarkers(CArchive& ar) {
    for (int k = 0; k < MarkerCount; ++k) {
        ar >> Markers[k];
    }
}

void KenBurnsEffect::Load(CArchive& ar) {
    ar >> Effect >> Acceleration >> Duration >> Delay;
    MarkerCount = ReadMarkerCount(ar);
    ar >> MarkerWait >> Frame >> PanKind;
    ReadMarkers(ar);
    ar >> Scale >> MarkerTime >> Random;
}

void KenBurnsEffect::Dump(FieldDump& out, int index) const {
    const std::string p = "kenburns" + std::to_string(index) + ".";
    // Returns a temporary string, so each c_str() pointer is valid only until its Field call ends.
    auto name = [&p](const char* field) { return p + field; };
    out.Field(name("effect").c_str(), Effect);
    out.Field(name("acceleration").c_str(), Acceleration);
    out.Field(name("duration").c_str(), static_cast<double>(Duration));
    out.Field(name("delay").c_str(), static_cast<double>(Delay));
    out.Field(name("markerCount").c_str(), MarkerCount);
    out.Field(name("markerWait").c_str(), static_cast<double>(MarkerWait));
    out.Field(name("frame").c_str(), Frame);
    out.Field(name("panKind").c_str(), PanKind);
    for (int k = 0; k < MarkerCount; ++k) {
        out.Field((p + "marker" + std::to_string(k)).c_str(), Markers[k]);
    }
    out.Field(name("scale").c_str(), static_cast<double>(Scale));
    out.Field(name("markerTime").c_str(), static_cast<double>(MarkerTime));
    out.Field(name("random").c_str(), Random);
}

// A 29 by 47 box around the point, reaching further below it than above: (100, 50) gives 86, 36,
// 115, 83.
RECT KenBurnsMarkerAt(int x, int y) {
    return RECT{x - 14, y - 14, x + 15, y + 33};
}

namespace {
RECT FrameAt(int left, int top, int w, int h) {
    return RECT{left, top, left + w, top + h};
}

// The kind numbers must match the switch in MakeRandomKenBurns.
bool Includes(const PictureCourseOptions& c, int kind) {
    switch (kind) {
    case 0:
        return c.KenBurnsZoomIn != FALSE;
    case 1:
        return c.KenBurnsZoomOut != FALSE;
    case 2:
        return c.KenBurnsPan != FALSE;
    default:
        return c.KenBurnsFadeIn != FALSE;
    }
}

// The last point is the centre of a frame lying against the far side. With W 1000, H 500, w 400
// and h 200, case 2 starts at 0, 300 and passes (300, 162), (500, 100) and (700, 162) to (800,
// 400).
void SetPan(KenBurnsEffect& r, int W, int H, int w, int h) {
    const int a = static_cast<int>(0.325 * H);
    const int b = static_cast<int>(0.625 * H);
    struct Point {
        int x, y;
    };
    std::array<Point, 4> points{};
    int count = 4;
    RECT frame{};
    switch (Rand() % 6) {
    case 0:
        frame = FrameAt(0, H / 2 - h / 2, w, h);
        points[0] = {W - w / 2, H / 2};
        count = 1;
        break;
    case 1:
        frame = FrameAt(W - w, H / 2 - h / 2, w, h);
        points[0] = {w / 2, H / 2};
        count = 1;
        break;
    case 2:
        frame = FrameAt(0, H - h, w, h);
        points = {Point{W / 2 - W / 5, a}, {W / 2, h / 2}, {W / 2 + W / 5, a}, {W - w / 2, H - h / 2}};
        break;
    case 3:
        frame = FrameAt(W - w, H - h, w, h);
        points = {Point{W / 2 + W / 5, a}, {W / 2, h / 2}, {W / 2 - W / 5, a}, {w / 2, H - h / 2}};
        break;
    case 4:
        frame = FrameAt(0, 0, w, h);
        points = {Point{W / 2 - W / 5, b}, {W / 2, H - h / 2}, {W / 2 + W / 5, b}, {W - w / 2, h / 2}};
        break;
    default:
        frame = FrameAt(W - w, 0, w, h);
        points = {Point{W / 2 + W / 5, b}, {W / 2, H - h / 2}, {W / 2 - W / 5, b}, {w / 2, h / 2}};
        break;
    }
    r.Effect = kKbPan;
    r.PanKind = 2;
    r.MarkerWait = 0.0f;
    r.Frame = frame;
    r.MarkerCount = count;
    r.MarkerTime = count == 1 ? 6.0f : 2.0f;
    for (int k = 0; k < count; ++k) {
        r.Markers[k] = KenBurnsMarkerAt(points[k].x, points[k].y);
    }
}

void SetZoom(KenBurnsEffect& r, int effect, int W, int H, int w, int h) {
    r.Effect = effect;
    int left = 0;
    int top = 0;
    // Left, centre or right at mid-height, or one of the four corners.
    switch (Rand() % 7) {
    case 0:
        left = 0, top = H / 2 - h / 2;
        break;
    case 1:
        left = W / 2 - w / 2, top = H / 2 - h / 2;
        break;
    case 2:
        left = W - w, top = H / 2 - h / 2;
        break;
    case 3:
        left = 0, top = 0;
        break;
    case 4:
        left = 0, top = H - h;
        break;
    case 5:
        left = W - w, top = 0;
        break;
    default:
        left = W - w, top = H - h;
        break;
    }
    r.Frame = FrameAt(left, top, w, h);
}
} // namespace

bool MakeRandomKenBurns(KenBurnsEffect& r, int W, int H, const PictureCourseOptions& course,
                        BOOL photoObject) {
    // Seeds anew on each call, so calls that read the same clock value draw the same sequence.
    SRand(static_cast<unsigned>(CurrentMillisecondField()));
    int kind = Rand() % 4;
    // Leaves r untouched, and keeps the redraw loop below from running forever when no kind is
    // allowed.
    if (!course.KenBurnsZoomIn && !course.KenBurnsZoomOut && !course.KenBurnsPan && !course.KenBurnsFadeIn) {
        return false;
    }
    const int w = static_cast<int>(W / 2.5);
    const int h = static_cast<int>(H / 2.5);
    r.Scale = 1.0f;
    r.Random = 1;
    r.Duration = 6.0f;
    r.Delay = 1.0f;
    r.Acceleration = 0;
    // Ignores which kind is allowed; the frame sits at the bottom centre.
    if (photoObject) {
        r.Effect = kKbGrow;
        r.Frame = FrameAt(W / 2 - w / 2, H - h, w, h);
        return true;
    }
    // Redrawing, rather than moving on to the next kind, keeps the allowed kinds equally likely.
    while (!Includes(course, kind)) {
        kind = Rand() % 4;
    }
    switch (kind) {
    case 0:
        SetZoom(r, kKbZoomIn, W, H, w, h);
        break;
    case 1:
        SetZoom(r, kKbZoomOut, W, H, w, h);
        break;
    case 2:
        SetPan(r, W, H, w, h);
        break;
    default:
        // Frame and markers stay as the caller passed them.
        r.Effect = kKbFadeIn;
        break;
    }
    return true;
}
} // namespace kv
