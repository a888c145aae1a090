// "Edit default feedback..." of the Interactivity and Assessment pages: the feedback dialog over
// the course's three default texts and sounds of ordinary or of assessment questions.
#pragma once

class CKestrovaDoc;
class CWnd;

namespace kv::settings {
// Runs the dialog modally; OK stores its texts, flags and files and marks the course modified,
// Cancel changes nothing. True on OK.
bool EditDefaultFeedback(CWnd* parent, CKestrovaDoc& course, bool assessment);
} // namespace kv::settings
