#include "questions/quiz/QuestionText.h"

#include "platform/rtf/RtfReader.h"
#include "questions/ComponentQuestion.h"

namespace kv {
CString QuestionPlainText(const CString& text) {
    if (!IsRtfText(text)) {
        return text;
    }
    rtf::Story story;
    if (!rtf::ReadRtf(std::u16string_view(text.str()), story, rtf::RtfReadOptions{.keepHidden = false})) {
        return text;
    }
    CString plain(story.Text());
    // The engine ends every paragraph with a mark; the last one is not part of the text.
    plain.TrimRight(u"\r\n");
    return plain;
}

bool IsEmptyQuestionText(const CString& text) {
    return QuestionPlainText(text).IsEmpty();
}

bool IsBlankQuestionText(const CString& text) {
    CString plain = QuestionPlainText(text);
    return plain.Trim().IsEmpty();
}

int CountPublishedOptions(const CString* options, int count) {
    int published = 0;
    for (int i = 0; i < count; ++i) {
        if (!IsBlankQuestionText(options[i])) {
            published = i + 1;
        }
    }
    return published;
}
} // namespace kv
