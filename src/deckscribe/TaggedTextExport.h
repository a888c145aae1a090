// Decklister's file, slides.export.txt: the deck's text shapes and pictures with every value between
// "@START-<name>@" and "@END-<name>@" markers, in the ANSI code page. Pictures are exported as
// "<folder>/<deck file name>_picture<n>.png" like Deckscribe's.
#pragma once

#include "deckscribe/SlideExport.h"

#include <string>

namespace kv::deckscribe {
inline constexpr const char16_t* kTaggedTextFileName = u"slides.export.txt";

// The whole file's bytes (Windows-1252).
std::string BuildTaggedText(const kv::office::DeckDocument& deck, const CString& deckPath,
                            const CString& outDir, const PictureExport& exportPicture);
// Opens the deck and writes the file into the folder; FALSE with the reason.
bool ExportTaggedText(const CString& deckPath, const CString& outDir, CString& error);
} // namespace kv::deckscribe
