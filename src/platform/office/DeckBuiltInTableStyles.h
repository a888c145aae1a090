// The table styles a deck may name without defining them in its tableStyles part: the default
// style that new tables get ("Medium Style 2 - Accent 1"), as an <a:tblStyleLst> document.
#pragma once

#include <string>

namespace kv::office {
const std::string& DeckBuiltInTableStyles();
} // namespace kv::office
