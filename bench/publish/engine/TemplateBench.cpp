// Expands a 10,000-line template (every tenth line a directive, every third a placeholder) with
// a 500-key replacement map and prints the time.
#include "document/KestrovaDoc.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"

#include <chrono>
#include <cstdio>

namespace {
// Times a single ProcessTemplateText call on a text built beforehand, with the profile supplying
// the replacement items. The profile and the text must agree on the form of the keys: both write
// key%03d with a number from 0 to 499, so each placeholder in the text names an item of the
// profile.
class BenchProfile : public kv::PublishProfile {
public:
    std::vector<kv::ProfileItem> Items() const override {
        std::vector<kv::ProfileItem> items;
        for (int i = 0; i < 500; ++i) {
            kv::ProfileItem item;
            item.text = CString::Formatted(u"Text number %d with \"quotes\"", i);
            item.files.push_back({u"index.htm", u"html", CString::Formatted(u"<~key%03d~>", i)});
            items.push_back(item);
        }
        return items;
    }
};
} // namespace

int main() {
    CKestrovaDoc doc;
    BenchProfile profile;
    // The engine is given the addresses of doc and profile, which are declared before it and so
    // are destroyed after it.
    CPublish engine(&doc, u"/nonexistent", u"bench", nullptr, &profile);
    engine.SetPublishMode(4);
    CString text;
    for (int i = 0; i < 10000; ++i) {
        if (i % 10 == 0) {
            text += u":::bodyfontfamily default: Arial\n";
        } else if (i % 3 == 0) {
            text.AppendFormat(u"<p><~key%03d~> and <~key%03d~></p>\n", i % 500, (i * 7) % 500);
        } else {
            text += u"<div class=\"plain\">a line without placeholders</div>\n";
        }
    }
    const auto start = std::chrono::steady_clock::now();
    kv::StringOutput out;
    engine.ProcessTemplateText(text, out);
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("template_bench: 10000 lines, 500 keys: %.1f ms (%d characters out)\n", ms,
                out.Text().GetLength());
    return 0;
}
