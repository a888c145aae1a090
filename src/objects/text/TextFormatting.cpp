/*
 * Sets default formats on a rich edit model and takes its content out as RTF, native content or
 * plain text. RtfOf and NativeContentOf follow the same path: the engine's own output is used
 * unless the story is empty and has a colour of its own, when WritableRtf writes it instead.
 * HasNoVisibleText builds on VisibleText, so both agree on what counts as visible.
 */
#include "objects/text/TextFormatting.h"

#include "platform/rtf/RtfWriter.h"

#include <algorithm>

namespace kv {
void ApplyDefaultCharFormat(rtf::RichEditModel& edit, const CString& face, int heightTwips, COLORREF colour,
                            bool clearStyles) {
    CHARFORMAT2 cf;
    cf.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD;
    if (clearStyles) {
        cf.dwMask |= CFM_ITALIC | CFM_UNDERLINE;
    }
    // An effect named in the mask with its bit at 0 here is switched off; effects outside the mask
    // are left alone.
    cf.dwEffects = 0;
    cf.yHeight = heightTwips;
    cf.crTextColor = colour;
    // A longer face name is cut, which keeps the last place of the array for the terminating zero.
    const int n = std::min<int>(face.GetLength(), LF_FACESIZE - 1);
    for (int i = 0; i < n; ++i) {
        cf.szFaceName[i] = face[i];
    }
    edit.SetDefaultCharFormat(cf);
}

void ApplyAlignment(rtf::RichEditModel& edit, int alignment) {
    PARAFORMAT2 pf;
    pf.dwMask = PFM_ALIGNMENT;
    pf.wAlignment = static_cast<WORD>(alignment);
    edit.SetParaFormat(pf);
}

namespace {
bool NeedsAutomaticColours(const rtf::Story& story) {
    const rtf::CharFormat& f = story.DefaultCharFormat();
    return story.Length() == 0 && (!f.autoColor || !f.autoBackColor);
}

std::string WritableRtf(const rtf::Story& story) {
    if (!NeedsAutomaticColours(story)) {
        return rtf::WriteRtf(story);
    }
    // The colours change in a copy, so the edited text keeps its own default format.
    rtf::Story copy = story;
    rtf::CharFormat f = copy.DefaultCharFormat();
    f.autoColor = true;
    f.autoBackColor = true;
    copy.SetDefaultCharFormat(f);
    return rtf::WriteRtf(copy);
}
} // namespace

CString RtfOf(const rtf::RichEditModel& edit) {
    // Loaded RTF that nothing changed goes back as it came, without reading it.
    if (edit.KeepsRtf() || !NeedsAutomaticColours(edit.GetStory())) {
        return edit.GetRTF();
    }
    return CString::FromUtf8(WritableRtf(edit.GetStory()));
}

CString NativeContentOf(const rtf::RichTextControl& control) {
    // Foreign content and kept RTF are tested first, so the story is not asked for in those cases.
    if (control.IsForeignContent() || control.KeepsRtf() || !NeedsAutomaticColours(control.GetStory())) {
        return control.GetContent(rtf::RichTextControl::kFormatNative, false);
    }
    return CString(rtf::WidenBytes(rtf::RichTextControl::kNativePrefix + WritableRtf(control.GetStory())));
}

CString VisibleText(const rtf::RichEditModel& edit) {
    const rtf::Story& story = edit.GetStory();
    CString out;
    for (int i = 0; i < story.Length(); ++i) {
        if (story.CharFormatAt(i).hidden) {
            continue;
        }
        const char16_t c = story.CharAt(i);
        if (rtf::IsParagraphEnd(c)) {
            // A paragraph end in the last position adds nothing: two paragraphs "a" and "b" give
            // "a", CR LF, "b".
            if (i + 1 < story.Length()) {
                out += u"\r\n";
            }
        } else if (c == rtf::kLineBreak) {
            out += u"\n";
        } else if (c != rtf::kObjectChar) {
            out += c;
        }
    }
    return out;
}

// Spaces count as visible text. Object characters do not, so a text that holds only an embedded
// object is reported as empty.
bool HasNoVisibleText(const rtf::RichEditModel& edit) {
    CString text = VisibleText(edit);
    text.Remove(u'\r');
    text.Remove(u'\n');
    return text.IsEmpty();
}
} // namespace kv
