/*
 * Publishes an activity by writing its files before its markup, so a data file that cannot be
 * written raises the error before any snippet reaches the page. The path built from the page
 * prefix, publish id and suffix also names the companion script, which puts both in one folder.
 * Activities without a data file go straight to their snippet, and an empty snippet writes
 * nothing.
 */
#include "publish/pages/ActivityWriters.h"

#include "document/MetaMPage.h"
#include "platform/base/files/Path.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/TextEscaping.h"
#include "questions/activities/DataActivity.h"

namespace kv {
CString ActivityDataPath(const PageContext& c, const CString& publishId, const CString& suffix) {
    return c.ContentPath(u"media/activities/" + c.prefix + publishId + suffix);
}

void WriteActivityHtml(TextOutput& out, CComponentActivity& activity, PageState& page) {
    if (auto* data = dynamic_cast<CComponentDataActivity*>(&activity)) {
        const CString path =
            ActivityDataPath(page.context, page.screen->GetPublishId(), data->GetDataFileSuffix());
        if (!data->WriteDataFile(path)) {
            throw PublishFileError(u"Unable to write activity data file: " + path, path);
        }
        // A page opened from file:// cannot fetch the data file: the same text as a script.
        CString title = path.Mid(path.ReverseFind(u'/') + 1);
        // The test is above 0, not at least 0, so a name that starts with its only dot is kept
        // whole. For q7.xml the title is q7 and the script q7.js.
        if (const int dot = title.ReverseFind(u'.'); dot > 0) {
            title = title.Left(dot);
        }
        CString text = data->GetDataFileText();
        text.Replace(u"\r\n", u"\n");
        // The guard in the script's first line keeps entries that other activity scripts have
        // already stored; each one adds only its own title.
        WriteUtf8File(path.Left(path.ReverseFind(u'/') + 1) + title + u".js",
                      u"ksv.activityData = ksv.activityData || {};\nksv.activityData[\"" +
                          JsStringEscape(title) + u"\"] = \"" + JsStringEscape(text) + u"\";\n",
                      true);
    }
    CString html;
    activity.GenerateHTML(html);
    if (!html.IsEmpty()) {
        out.WriteString(SnippetLiterals(html));
    }
}
} // namespace kv
