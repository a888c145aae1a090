// The dialogs a picture's commands share between the Edit view and the picture's edit window:
// each fills its dialog from the picture and, when the dialog is accepted, copies the values back.
#pragma once

#include "platform/base/strings/CString.h"

class CComponentBase;
class CComponentImage;

namespace kv::editor {
// The flip-card dialog; values are copied back on OK and on Clear only. True when they were.
bool EditPictureFlipcard(CComponentImage& picture);
// The Ken Burns dialog on the picture and its rectangle; true on OK.
bool EditPictureKenBurns(CComponentImage& picture);

// A picture replaced by another file (from a file or from the library): the file is set, the
// picture's rectangle becomes the size class's default box around its old centre with the new
// picture fitted into it and kept 5 pixels inside the page, and the screen's thumbnail is marked
// stale. An empty path keeps the picture as it is (false).
bool ReplacePictureFile(CComponentImage& picture, const CString& path, int sizeClass);

// A picture replaced by a picture of the graphics library: the name is looked up in the
// library's folders; when found the keywords become the alternative text (the title text and the
// border stay) and the file is replaced as above. A name the library does not hold changes
// nothing (false).
bool ReplacePictureFromLibrary(CComponentImage& picture, const CString& name, const CString& keywords,
                               int sizeClass);

// The folder of the course being edited; empty while it was never saved.
CString CourseFolder();

// The graphic dialogs of a picture's replace and text commands (the canvas's trackers go first).
// "Replace graphic from file": opened on the picture's file (none for a layout's placeholder: the
// file dialog then starts in the course's folder or the one last chosen from), texts and border;
// on OK with a file the border, the texts and the file are taken and the picture is placed as
// above. True when the picture changed.
bool ReplacePictureFromFileDialog(CComponentImage& picture);
// "Replace graphic from library": on OK the chosen library picture as ReplacePictureFromLibrary.
bool ReplacePictureFromLibraryDialog(CComponentImage& picture);
// "Alt/Title text" on the picture's two texts; true on OK (both taken).
bool EditPictureAltTitle(CComponentImage& picture);
// Whether the file is a picture that loads; when not, the author is told so.
bool IsReadablePicture(const CString& path);

} // namespace kv::editor
