// The slide XML document of one deck, built whole in memory: per slide its shapes in z-order (text
// shapes as fragments of equal character format, pictures by the path of their exported PNG file,
// other shapes as a warning with their type) and the texts of its notes page.
#pragma once

#include "deckscribe/Substitutions.h"
#include "platform/base/strings/CString.h"
#include "platform/office/DeckDocument.h"

#include <functional>
#include <string>

namespace kv::deckscribe {
// Writes the shape of the slide (1-based) as a PNG file at the path; FALSE when it cannot.
using PictureExport =
    std::function<bool(int slideNumber, const kv::office::DeckShape& shape, const CString& path)>;

// The picture path of the deck's n-th picture (from 0): "<folder>/<deck file name>_picture<n>.png".
CString PicturePath(const CString& outDir, const CString& deckPath, int n);
// The whole file's text; pictures go through exportPicture (a failed one keeps its fragment).
std::string BuildSlideXml(const kv::office::DeckDocument& deck, const CString& deckPath,
                          const CString& outDir, const SubstitutionTable& table,
                          const PictureExport& exportPicture);

// The values of the shape's whole text as the format line carries them.
std::string ShapeAlignment(const kv::office::DeckShape& shape);
std::string ShapeParagraphFormat(const kv::office::DeckShape& shape);
std::string ShapePlaceholderFormat(const kv::office::DeckShape& shape);
int ShapeLineCount(const kv::office::DeckShape& shape);
} // namespace kv::deckscribe
