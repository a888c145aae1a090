// Sub-menu links: every folder screen but the main menu carries one link per child screen,
// "Link: " and the child's name, in rows from the bottom left of the page. Stale links made here
// go when their screen leaves the folder; the author's own links stay.
#pragma once

namespace kv::editor {
class UpkeepHost;

inline constexpr const char16_t* kMenuLinkPrefix = u"Link: ";

void UpdateMenuLinks(UpkeepHost& host);
} // namespace kv::editor
