// The pictures of screens about to be seen in the thumbnail list, decoded ahead on a thread of
// their own while the list draws the screens it shows.
#pragma once

#include <vector>

class CMetaMPage;

namespace kv::editor {
// The most pictures asked for at once: some screens' worth, well within the kept pictures' budget.
constexpr int kPicturesAhead = 64;

// Asks for the picture files of the screens, in their order, to be decoded ahead (replacing what
// was asked for before); placeholders and pictures already made for showing are left out.
void DecodePicturesAhead(const std::vector<CMetaMPage*>& screens);
} // namespace kv::editor
