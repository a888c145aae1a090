// Ken Burns effect records of a picture: the stored form (current and the single older record),
// and the random effect the importer gives every n-th picture.
#pragma once

#include "objects/pictures/PictureCourse.h"
#include "platform/base/core/Geometry.h"
#include "platform/base/core/Types.h"

#include <array>

class CArchive;

namespace kv {
class FieldDump;

constexpr int kKenBurnsRecords = 4;
constexpr int kKenBurnsMarkers = 12;

enum KenBurnsKind : int {
    kKbNone = 0,
    kKbZoomIn = 1,
    kKbZoomOut = 2,
    kKbPan = 3,
    kKbShrink = 4,
    kKbGrow = 5,
    kKbFadeIn = 6,
    kKbFadeOut = 7,
};

struct KenBurnsEffect {
    KenBurnsEffect();

    int Effect = kKbNone;
    int Acceleration = 0;
    RECT Frame{};
    int PanKind = 2; // 0 drag, 1 scroll bars, 2 automated along the markers
    std::array<RECT, kKenBurnsMarkers> Markers{};
    float Scale = 1.0f;
    float Duration = 6.0f;
    float Delay = 1.0f;
    int MarkerCount = 1;
    float MarkerWait = 0.0f;
    float MarkerTime = 2.0f;
    int Random = 0;

    bool operator==(const KenBurnsEffect& o) const;

    // The stored record (effect first, random flag last).
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
    // The marker count of a file, refused (the archive's bad-index exception) outside 0..12.
    static int ReadMarkerCount(CArchive& ar);
    void ReadMarkers(CArchive& ar);
    void Dump(FieldDump& out, int index) const;
};

// The marker rectangle of a pan point.
RECT KenBurnsMarkerAt(int x, int y);

// Fills record with a random effect for a picture of width x height on the page (the kinds the
// course includes; grow for a photo object). Seeds the generator first. False, record
// unchanged, when the course includes none of zoom in, zoom out, pan and fade in.
bool MakeRandomKenBurns(KenBurnsEffect& record, int width, int height, const PictureCourseOptions& course,
                        BOOL photoObject);
} // namespace kv
