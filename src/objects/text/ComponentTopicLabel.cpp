/*
 * Copies, stores, dumps and publishes a text box that also carries a target screen and a topic
 * number. SerializeComponent serves both saving and loading, so its branches must name the fields
 * in the same order. GenerateHTML reads a template, replaces its placeholders in a working copy
 * and hands that over only at the end.
 */
#include "objects/text/ComponentTopicLabel.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/SnippetTemplate.h"
#include "objects/text/RichTextHtml.h"
#include "objects/text/TextFormatting.h"
#include "platform/base/files/Archive.h"
#include "shell/ProfileText.h"

CComponentTopicLabel::CComponentTopicLabel(CScrollViewEx* canvas) : CComponentTextbox(canvas) {
    SetTypeCode(kv::kTopicLabel);
}

CComponentBase* CComponentTopicLabel::Clone(BOOL samePosition) {
    auto* copy = new CComponentTopicLabel(m_parentView);
    CopyTextAndFrame(*copy);
    copy->m_targetScreen = m_targetScreen;
    PlaceCopy(copy, samePosition);
    return copy;
}

void CComponentTopicLabel::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        SyncLinksWithMarkers();
        StoreFrame(ar);
        ar << m_rtfFile << static_cast<unsigned int>(m_rightToLeft);
    } else {
        LoadRect(ar, kv::MovesDownInOldFiles(kv::kTopicLabel));
        ar >> m_rtfFile;
        // Files older than version 10000032 hold no direction flag. Reading one there would
        // consume bytes of the frame data that follows, so m_rightToLeft keeps the value it had.
        if (m_nVersionRead >= 10000032) {
            unsigned int rtl = 0;
            ar >> rtl;
            m_rightToLeft = rtl != 0;
        }
    }
    kv::SerializeFrame(ar, m_frame, m_nVersionRead);
    if (ar.IsStoring()) {
        ar << m_targetScreen << static_cast<unsigned int>(m_topicNumber);
    } else {
        // The number travels as unsigned and is cast back, so -1 is stored as 4294967295 and loads
        // as -1 again.
        unsigned int number = 0;
        ar >> m_targetScreen >> number;
        m_topicNumber = static_cast<int>(number);
        UpdateData(FALSE);
    }
}

void CComponentTopicLabel::DumpFields(kv::FieldDump& out) {
    out.Field("rtf file", m_rtfFile);
    out.Flag("right to left", m_rightToLeft != 0);
    kv::DumpFrame(out, m_frame);
    out.Field("target screen", m_targetScreen);
    out.Field("topic number", m_topicNumber);
    out.Field("text", kv::VisibleText(m_edit));
}

void CComponentTopicLabel::GenerateHTML(CString& output) {
    UpdateData(TRUE);
    const CString path = kv::SnippetTemplatePath(u"mainmenu_label.txt");
    CString text;
    if (!kv::ReadSnippetTemplate(path, "CComponentTopicLabel", text)) {
        return;
    }
    kv::ReplaceRectPlaceholders(text, m_rect);
    text.Replace(u"<~num~>", CString::Formatted(u"%d", m_topicNumber));
    text.Replace(u"<~topiclabel~>", kv::GetProfileText(u"ksvprefs.str", u"topiclabel"));
    // The counter is one higher than the number: topic 0 fills num with 0 and counter with 1.
    text.Replace(u"<~counter~>", CString::Formatted(u"%d", m_topicNumber + 1));
    // The author's text goes in last, so the replacements above cannot alter anything inside it.
    text.Replace(u"<~label~>", kv::RichTextBodyHtml(m_edit.GetStory()));
    output = text;
}
