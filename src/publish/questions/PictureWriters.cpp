// Match the pairs, part identification and the slider: the kinds with pictures, targets or a
// slider box in their bottom panel.
#include "publish/questions/QuestionFrame.h"
#include "publish/questions/QuestionWriters.h"

#include "document/MetaMPage.h"
#include "platform/base/files/Path.h"
#include "platform/image/CxImage.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "questions/quiz/QuestionText.h"

#include <algorithm>
#include <vector>

namespace kv {
namespace {
using namespace questions;

// Half the side of the zoom box.
constexpr int kZoomHalf = 93;

// The zoom box's near edge on one axis: centred on the panel, or on the page when the box would
// leave it.
int ZoomEdge(int centre, int pageSize) {
    if (centre + kZoomHalf <= pageSize && centre - kZoomHalf >= 0) {
        return centre - kZoomHalf;
    }
    return pageSize / 2 - kZoomHalf;
}

// The picture names of one side: the screen's outline key, the side's letter and the pair,
// lower-cased, for each pair with a picture.
std::vector<CString> ItemPictureNames(const CString& outline, const CString* pictures,
                                      const char16_t* letter) {
    std::vector<CString> names;
    for (int i = 0; i < kPairCount; ++i) {
        CString name;
        if (!pictures[i].IsEmpty()) {
            name = outline + letter + Number(i);
            name.MakeLower();
        }
        names.push_back(name);
    }
    return names;
}

struct PairSide {
    const char16_t* chunkTemplate;
    const char16_t* textPlaceholder;
    const CString* texts;
    std::vector<CString> images; // the image chunk of each pair, empty without a picture
    void (CComponentMatchPairs::*plainText)(CString&, int);
};

// The pairs that have a left item, in pair order: place k of each side shows the k-th of them, so
// a pair after an empty one keeps its place in the published question.
std::vector<int> PublishedPairs(const CComponentMatchPairs& question) {
    std::vector<int> pairs;
    for (int i = 0; i < kPairCount; ++i) {
        if (!IsBlankQuestionText(question.GetLeftTexts()[i]) || !question.GetLeftImages()[i].IsEmpty()) {
            pairs.push_back(i);
        }
    }
    return pairs;
}

// The item chunks of one side: chunk k shows pair pairs[k].
CString ItemChunks(const QuestionFrame& frame, CComponentMatchPairs& question, const PairSide& side,
                   const std::vector<int>& pairs) {
    const CString chunk = frame.Piece(side.chunkTemplate, LineFeeds::Keep);
    CString items;
    for (size_t k = 0; k < pairs.size(); ++k) {
        const int pair = pairs[k];
        CString plain;
        (question.*side.plainText)(plain, pair);
        const CString html = plain.IsEmpty() ? CString() : QuestionTextHtml(side.texts[pair], frame.Rich());
        const CString& image = side.images[static_cast<size_t>(pair)];
        if (html.IsEmpty() && image.IsEmpty()) {
            continue;
        }
        CString copy = chunk;
        copy.Replace(u"<~num~>", Number(static_cast<int>(k)));
        copy.Replace(side.textPlaceholder, html);
        copy.Replace(u"<~image~>", image);
        items += copy;
    }
    return items;
}

// The picture's size as the question shows it: its own size.
CSize ShownPictureSize(const CString& file) {
    CxImage picture;
    if (file.IsEmpty() || !picture.Load(file)) {
        return CSize(0, 0);
    }
    return CSize(static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight()));
}
} // namespace

void WriteMatchPairsHtml(TextOutput& out, CComponentMatchPairs& question, PageState& page) {
    const PanelRoundTrip panel(question);
    const QuestionFrame frame(page, "CComponentMatchPairs");
    const CString outline = page.screen != nullptr ? page.screen->GetOutlineKey() : CString();
    const CString imageTemplate = frame.Piece(u"question_mp_image.txt", LineFeeds::Remove);
    const auto imageChunks = [&](const std::vector<CString>& names) {
        std::vector<CString> chunks;
        for (const CString& name : names) {
            CString chunk;
            if (!name.IsEmpty()) {
                chunk = imageTemplate;
                chunk.Replace(u"<~imagefilename~>", AttributeInLiteral(name));
            }
            chunks.push_back(chunk);
        }
        return chunks;
    };
    const std::vector<int> pairs = PublishedPairs(question);
    const PairSide left{u"question_mp_option.txt", u"<~optiontext~>", question.GetLeftTexts(),
                        imageChunks(ItemPictureNames(outline, question.GetLeftImages(), u"L")),
                        &CComponentMatchPairs::GetLeftText};
    const PairSide right{u"question_mp_target.txt", u"<~targettext~>", question.GetRightTexts(),
                         imageChunks(ItemPictureNames(outline, question.GetRightImages(), u"R")),
                         &CComponentMatchPairs::GetRightText};
    const CString options = ItemChunks(frame, question, left, pairs);
    const CString targets = ItemChunks(frame, question, right, pairs);

    CString zoom = frame.Piece(u"question_mp_zoom.txt", LineFeeds::Remove);
    if (const CComponentBase* bottom = LayoutPicture(page, kBottomPart)) {
        const CRect& r = bottom->GetRect();
        const RichHtmlSettings& s = frame.Rich();
        zoom.Replace(u"<~left~>", Number(ZoomEdge((r.left + r.right) / 2, s.pageWidth)));
        zoom.Replace(u"<~top~>", Number(ZoomEdge((r.top + r.bottom) / 2, s.pageHeight)));
    }
    frame.Write(out, u"question_mp.txt", kTopPart,
                {{u"<~options~>", options},
                 {u"<~targets~>", targets},
                 {u"<~zoom~>", zoom},
                 {u"<~stem~>", QuestionTextHtml(question.GetQuestionText(), frame.Rich())}});
}

void WritePartIdentificationHtml(TextOutput& out, CComponentPartIdentification& question, PageState& page) {
    const PanelRoundTrip panel(question);
    const QuestionFrame frame(page, "CComponentPartIdentification");
    const CString target = frame.Piece(u"question_pi_option.txt", LineFeeds::Remove);
    CString targets;
    question.SyncTargetRects();
    const int count = std::clamp(question.GetTargetCount(), 0, static_cast<int>(kMaxTargets));
    for (int i = 0; i < count; ++i) {
        RECT r{};
        question.GetTargetRect(r, i);
        CString copy = target;
        copy.Replace(u"<~num~>", Number(i));
        copy.Replace(u"<~left~>", Number(r.left));
        copy.Replace(u"<~top~>", Number(r.top));
        copy.Replace(u"<~width~>", Number(r.right - r.left));
        copy.Replace(u"<~height~>", Number(r.bottom - r.top));
        targets += copy;
    }
    // A preview names the project's copy of the picture (when this session wrote one).
    const CString& copy = question.GetStoredImageCopy();
    const CString picture = page.context.preview && !copy.IsEmpty() ? copy : question.GetImageFile();
    // The size the author sees in the panel; the file's own size without one.
    CSize size(question.GetImageWidth(), question.GetImageHeight());
    if (size.cx <= 0 || size.cy <= 0) {
        size = ShownPictureSize(question.GetImageFile());
    }
    frame.Write(out, u"question_pi.txt", kTopPart,
                {{u"<~options~>", targets},
                 {u"<~imagewidth~>", Number(size.cx)},
                 {u"<~imageheight~>", Number(size.cy)},
                 {u"<~image~>", AttributeInLiteral(PathFileName(picture))},
                 {u"<~stem~>", QuestionTextHtml(question.GetQuestionText(), frame.Rich())}});
}

void WriteLikertHtml(TextOutput& out, CComponentLikert& question, PageState& page) {
    const PanelRoundTrip panel(question);
    const QuestionFrame frame(page, "CComponentLikert");
    frame.Write(out, u"question_sr.txt", kTopPart,
                {{u"<~stem~>", QuestionTextHtml(question.GetQuestionText(), frame.Rich())}});
}
} // namespace kv
