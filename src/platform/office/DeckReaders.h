// Reading a deck from its Office Open XML package (.pptx). Every failure names its reason;
// nothing is half read.
#pragma once

#include "platform/office/DeckDocument.h"
#include "platform/office/ZipReader.h"

#include <string>

namespace kv::office {
// The limits on what one deck may hold.
struct DeckLimits {
    int maxSlides = 5000;
    int maxShapes = 200000; // shapes and table cells of all parts together
    int maxParagraphs = 200000;
    ZipLimits zip;
};

bool ReadPptx(const CString& path, DeckDocument& deck, CString& error, const DeckLimits& limits = {});
bool ReadPptxBytes(std::string bytes, DeckDocument& deck, CString& error, const DeckLimits& limits = {});
} // namespace kv::office
