/*
 * Each Serialize function handles both directions: the helpers look at ar.IsStoring() and either
 * write the value or replace it, so the order of the statements is the stored layout. Storing
 * writes every field whatever the version. Loading skips what the given version lacks and leaves
 * those members as the caller set them, so the struct should hold its defaults beforehand. The
 * Dump functions pass the same values, under names, to a FieldDump.
 */
#include "objects/textframe/TextboxFormat.h"

#include "objects/FieldDump.h"
#include "platform/base/files/Archive.h"

namespace kv {
namespace {
// The casts keep the bit pattern, so a negative value survives the round trip: -1 is stored as
// 4294967295 and loads as -1.
void U32(CArchive& ar, int& v) {
    if (ar.IsStoring()) {
        ar << static_cast<unsigned int>(v);
    } else {
        unsigned int u = 0;
        ar >> u;
        v = static_cast<int>(u);
    }
}

void U32(CArchive& ar, unsigned int& v) {
    if (ar.IsStoring()) {
        ar << v;
    } else {
        ar >> v;
    }
}

void Colour(CArchive& ar, COLORREF& v) {
    unsigned int u = v;
    U32(ar, u);
    v = u;
}

// The flag takes a whole u32 and is not reduced to 0 or 1.
void Bool(CArchive& ar, BOOL& v) {
    int i = v;
    U32(ar, i);
    v = i;
}

void Float(CArchive& ar, float& v) {
    if (ar.IsStoring()) {
        ar << v;
    } else {
        ar >> v;
    }
}
} // namespace

void SerializeFrame(CArchive& ar, TextboxFrame& frame, int version) {
    const bool storing = ar.IsStoring() != 0;
    // Version 10000059, for example, loads this block but not the transparency below.
    if (storing || version >= 10000058) {
        for (int& v : frame.border) {
            U32(ar, v);
        }
        for (int& v : frame.margin) {
            U32(ar, v);
        }
        Colour(ar, frame.borderColour);
        Colour(ar, frame.backColour);
        if (storing) {
            ar << frame.borderStyle;
        } else {
            ar >> frame.borderStyle;
        }
        Bool(ar, frame.backgroundOn);
    }
    if (storing || version >= 10000060) {
        U32(ar, frame.transparency);
    }
}

void DumpFrame(FieldDump& out, const TextboxFrame& f) {
    out.Field("border left", f.border[0]);
    out.Field("border right", f.border[1]);
    out.Field("border top", f.border[2]);
    out.Field("border bottom", f.border[3]);
    out.Field("margin left", f.margin[0]);
    out.Field("margin right", f.margin[1]);
    out.Field("margin top", f.margin[2]);
    out.Field("margin bottom", f.margin[3]);
    out.Colour("border colour", f.borderColour);
    out.Colour("background colour", f.backColour);
    out.Field("border style", f.borderStyle);
    out.Flag("background on", f.backgroundOn != 0);
    out.Field("transparency", f.transparency);
}

void SerializeEffects(CArchive& ar, TextEffects& effects, int version, int unusedBeforeAcceleration) {
    if (ar.IsStoring() || version >= 10000078) {
        for (TextEffect& e : effects.records) {
            Float(ar, e.seconds);
            Float(ar, e.delay);
            U32(ar, e.kind);
            U32(ar, e.acceleration);
        }
        Bool(ar, effects.playInSequence);
        Bool(ar, effects.clickStarts);
        return;
    }
    // Below 10000074 neither branch runs and nothing is read from the archive.
    if (version >= 10000074) {
        TextEffect& first = effects.records[0];
        Float(ar, first.seconds);
        Float(ar, first.delay);
        Bool(ar, effects.clickStarts);
        U32(ar, first.kind);
        // These values are read only to move the archive on. A wrong count would shift the
        // acceleration and everything loaded after it.
        for (int i = 0; i < unusedBeforeAcceleration; ++i) {
            unsigned int unused = 0;
            ar >> unused;
        }
        U32(ar, first.acceleration);
        // This layout has no sequence flag, so it is set here; records 1 to 3 stay as they were.
        effects.playInSequence = TRUE;
    }
}

void DumpEffects(FieldDump& out, const TextEffects& effects) {
    for (const TextEffect& e : effects.records) {
        out.Field("effect seconds", static_cast<double>(e.seconds));
        out.Field("effect delay", static_cast<double>(e.delay));
        out.Field("effect kind", e.kind);
        out.Field("effect acceleration", e.acceleration);
    }
    out.Flag("play in sequence", effects.playInSequence != 0);
    out.Flag("click starts", effects.clickStarts != 0);
}

void SerializeCorners(CArchive& ar, TextCorners& corners, int version) {
    if (ar.IsStoring()) {
        // The flag is a single byte here, unlike the u32 that Bool writes.
        ar << static_cast<unsigned char>(corners.rounded ? 1 : 0);
    } else if (version >= 10000075) {
        unsigned char b = 0;
        ar >> b;
        corners.rounded = b != 0;
    } else {
        // Older data has no radii either; reading them would consume the bytes of whatever
        // follows.
        return;
    }
    // The radii are stored even when rounding is off.
    for (int& r : corners.radii) {
        U32(ar, r);
    }
}

void DumpCorners(FieldDump& out, const TextCorners& corners) {
    out.Flag("rounded corners", corners.rounded != 0);
    out.Field("radius all", corners.radii[0]);
    out.Field("radius top left", corners.radii[1]);
    out.Field("radius top right", corners.radii[2]);
    out.Field("radius bottom left", corners.radii[3]);
    out.Field("radius bottom right", corners.radii[4]);
}
} // namespace kv
