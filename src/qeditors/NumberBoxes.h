// The number boxes of the text-question panels: read quietly while the author types, checked
// when the author leaves them.
#pragma once

#include <vector>

class CString;
class CWnd;

namespace kv::qeditors {
// The box's text when it is a whole number (not below 0 unless negatives are allowed); false,
// leaving value alone, for an empty box, a lone minus or any other text.
bool ReadNumberBox(CWnd& panel, int id, int& value, bool allowNegative);
// The same when the box is left, and for a text that is no such number the framework's integer
// message and value written back into the box.
bool LeaveNumberBox(CWnd& panel, int id, int& value, bool allowNegative);
// The status box alone, for the checks made while a number box is typed in (the full refresh
// would put the last number back under the caret).
void ShowStatusText(CWnd& panel, const CString& status);
// Whether each of the boxes holds a whole number as the data exchange reads it (a box the panel
// does not have holds none).
bool HoldNumbers(const CWnd& panel, const std::vector<int>& ids);
} // namespace kv::qeditors
