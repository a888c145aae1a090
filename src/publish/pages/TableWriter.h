// Tables in a page: the markup with its header cells and the style rules the run time applies.
#pragma once

#include "publish/pages/PageContext.h"

class CComponentTable;

namespace kv {
void WriteTableHtml(TextOutput& out, CComponentTable& table, int number, PageContext& context);
void AppendTableCssRules(CString& list, const CComponentTable& table, int number);
} // namespace kv
