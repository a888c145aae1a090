// Activities in a page: the data file and its script companion, then the activity's snippet.
#pragma once

#include "publish/pages/PageContext.h"

class CComponentActivity;

namespace kv {
// The data file of a data activity on a screen: content/media/activities/<prefix><publish id><suffix>.
CString ActivityDataPath(const PageContext& context, const CString& publishId, const CString& suffix);
// Writes the data file (data activities), its companion script and the activity's snippet.
// Raises PublishFileError when the data file or its companion cannot be written.
void WriteActivityHtml(TextOutput& out, CComponentActivity& activity, PageState& page);
} // namespace kv
