// The effects edited by the Ken Burns effect dialog: the picture's records with the flag that
// says whether their rectangles are in the object's own pixels, effect names, which effects may
// be chosen, which boxes each effect uses, and the rules of opening the records in the preview.
#pragma once

#include "objects/pictures/KenBurns.h"
#include "platform/base/strings/CString.h"

#include <array>
#include <vector>

namespace kv::dialogs {
struct KenBurnsEffectRecord : kv::KenBurnsEffect {
    BOOL bUnscaled = FALSE;
};
using KenBurnsEffects = std::array<KenBurnsEffectRecord, kv::kKenBurnsRecords>;

CString EffectName(int effect);
// Case is ignored and blanks around the name; any other name gives 0 (None).
int EffectFromName(const CString& name);

// The names the effect cell of `row` offers, given all four records. Text boxes get None and the
// fades; "Pan" is offered for the first row only.
std::vector<CString> EffectChoices(const KenBurnsEffects& effects, int row, bool noPicture);

struct EffectControlStates {
    bool duration, delay, markers, title, wait, move, click;
};
// Which boxes an effect enables (before the panning rules).
EffectControlStates ControlStatesFor(int effect);
// The panning rules for a Pan: dragging or scroll bars turn the timing boxes off.
EffectControlStates ApplyPanMode(EffectControlStates states, int effect, int panMode);

// The marker count of a record as the dialog uses it: 1 to 12.
int MarkerCountOf(const KenBurnsEffectRecord& record);

// A stored rectangle as the preview shows it: scaled by the preview scale when the record is
// unscaled (each coordinate truncated), then moved right by the picture's offset in the preview.
RECT ToPreview(const RECT& stored, float previewScale, int offsetX, bool unscaled);

// The three lines of the text-box card for an effect.
std::array<CString, 3> CardTexts(int effect);

// The format code a preview picture is loaded with: by the file's extension (".jpeg" included,
// ".tif" and ".tiff" as TIFF), 0 to let the toolkit tell from the content.
int PreviewPictureFormat(const CString& path);
} // namespace kv::dialogs
