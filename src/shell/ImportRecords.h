// Small records the document import collects in arrays.
#pragma once

#include "platform/base/strings/CString.h"

// A picture of the source document: the character position where it stands and its file name
// (without folder).
struct CPos2Img {
    CPos2Img() = default;
    CPos2Img(int position, const CString& fileName) : position(position), file(fileName) {}
    int position = 0;
    CString file;
};

// A glossary entry: a term and its description.
struct Glossary {
    Glossary() = default;
    Glossary(const CString& termText, const CString& descriptionText)
        : term(termText), description(descriptionText) {}
    CString term;
    CString description;
};
