// The theme records a course is drawn and published with: the button sets of the theme its
// buttons come from, at the course's button sizes, the interface controls and the background
// theme's page colour. They are read from
// the installed themes, never stored with the course, so whoever shows or publishes a course
// loads them first.
#pragma once

class CKestrovaDoc;

namespace kv {
// Takes the background theme's page colour; loads the button sets when the course has none and
// the interface controls when it has none.
// A theme without button sets gives the fallback theme's, and the course then takes its buttons
// from that theme, as the Themes page sets it.
void EnsureThemeSets(CKestrovaDoc& doc);
} // namespace kv
