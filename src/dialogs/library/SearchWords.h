// The search words of the graphics library: a text cut into lower-case words, with the American
// spelling of each British word beside it.
#pragma once

#include "platform/base/collections/PtrList.h"
#include "platform/base/strings/CString.h"

namespace kv {
// The American spelling of a British word by its ending ("colour" -> "color", "centre" ->
// "center", "realise" -> "realize"), or "" when no ending rule fits.
CString GetSpellingVariant(const CString& word);

// Appends the words of text to words: lower-cased, cut at blanks and punctuation, kept when they
// are all letters, at least two long, not excluded and not yet listed; each kept word is followed
// by its spelling variant.
void ExtractSearchWords(const CString& text, const CStringList& exclusions, CStringList& words);

// TRUE when the list holds the text (exact comparison).
BOOL ListContains(const CStringList& list, const CString& text);
} // namespace kv
