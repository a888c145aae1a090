// Writes a ten-page text box (about 30,000 characters in 100 paragraphs with bold, coloured and
// linked runs, a bulleted list every tenth paragraph) into its page fragment and prints the time
// of the conversion, laid out with pango at the box's width. Target: well under 50 ms.
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/text/ComponentTextbox.h"
#include "publish/engine/PublishFile.h"
#include "publish/pages/TextboxWriters.h"
#include "publish/richhtml/RichHtml.h"

#include <chrono>
#include <cstdio>

// Builds one story with StoryBuilder, gives it to a text box, and times two things in separate
// loops: the whole conversion to HTML, and the line layout alone on the same story. The story must
// be finished before the box receives it. Each figure is the shortest of its rounds, since outside
// load can only lengthen a round, and the two minima may come from different rounds.
int main() {
    using kv::rtf::CharFormat;
    CKestrovaDoc doc;
    kv::rtf::Story story;
    {
        kv::rtf::StoryBuilder b(story);
        CharFormat plain;
        plain.size = 240;
        CharFormat bold = plain;
        bold.bold = true;
        CharFormat red = plain;
        red.autoColor = false;
        red.color = RGB(200, 0, 0);
        for (int p = 0; p < 100; ++p) {
            for (int s = 0; s < 5; ++s) {
                // Runs 0 and 3 are bold, 1 and 4 red, and 2 plain; the plain piece after each adds
                // quotes and a backslash, which need escaping in some outputs.
                b.Append(u"The quick brown fox jumps over the lazy dog ", s % 3 == 0   ? bold
                                                                          : s % 3 == 1 ? red
                                                                                       : plain);
                b.Append(u"and \"quotes\" \\ ", plain);
            }
            kv::rtf::ParaFormat pf;
            // Paragraphs 0, 10 and so on up to 90 get a bullet; as the paragraphs between have
            // none, each list holds one item.
            pf.numbering = p % 10 == 0 ? PFN_BULLET : 0;
            b.EndParagraph(kv::rtf::kParaMark, plain, pf);
        }
        b.Finish(kv::rtf::ParaFormat{});
    }
    CComponentTextbox box(nullptr);
    box.SetPosition(CRect(0, 0, 600, 400), FALSE);
    box.GetEdit().SetStory(story);
    kv::PageContext context;
    context.doc = &doc;
    context.rich = kv::CourseRichSettings(&doc);
    constexpr int kRounds = 5;
    double best = 1e9;
    size_t bytes = 0;
    for (int r = 0; r < kRounds; ++r) {
        // A new output per round keeps the text from piling up, so the size printed is that of one
        // conversion.
        kv::StringOutput out;
        const auto start = std::chrono::steady_clock::now();
        kv::WriteTextboxHtml(out, box, 1, context);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, ms);
        bytes = out.Text().GetLength();
    }
    double layout = 1e9;
    for (int r = 0; r < kRounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        // The width must equal that of the box's rectangle set above, 600, or this figure would
        // not be comparable with the conversion's.
        const auto lines = kv::VisualLines(story, box.GetEdit().GetMeasurer(), 600);
        layout = std::min(
            layout,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        (void)lines;
    }
    std::printf("ten-page text box (%d characters) to HTML: best of %d %.2f ms, %zu characters written\n",
                story.Length(), kRounds, best, bytes);
    std::printf("of which laying the text out at the box's width: %.2f ms\n", layout);
    return 0;
}
