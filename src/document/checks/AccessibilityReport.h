// Tools, "Check accessibility": the screens that cannot be made accessible, by kind. A screen's
// label is its position in the Edit view's thumbnail list plus one (0 without a thumbnail).
#pragma once

#include "platform/base/strings/CString.h"

class CKestrovaDoc;

namespace kv::checks {
// The report's text; empty when no screen needs an entry.
CString AccessibilityReportText(CKestrovaDoc& doc);
// Shows the report in a message box with the information icon; nothing when it is empty.
void ShowAccessibilityReport(CKestrovaDoc& doc);
} // namespace kv::checks
