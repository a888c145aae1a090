/*
 * Writes script lines that give questions their own feedback texts and sounds. WriteCustomFeedback
 * picks the screens, WriteScreen picks the objects on them that suit the screen's type,
 * QuestionFeedback fills a FeedbackEntry by the question's class, and WriteEntry prints it. Texts
 * are stored in the entry fully escaped, while sounds are stored raw and escaped only on output.
 * The script objects ksvFdbck and ksvFdbck.audio must already be declared where these lines land.
 */
#include "publish/scripts/CustomFeedback.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "platform/rtf/RichEditModel.h"
#include "platform/rtf/RtfReader.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/TextEscaping.h"
#include "publish/pages/PageContext.h"
#include "publish/richhtml/RichHtml.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "questions/quiz/ComponentTrueFalse.h"
#include "shell/PathHelpers.h"

namespace kv::scripts {
namespace {
// The HTML of a stored feedback text, ready for a double-quoted script string: RTF through the
// rich-text converter, plain text escaped with its line breaks as <br>; empty when the RTF cannot
// be read.
CString FeedbackHtml(const CKestrovaDoc& doc, const CString& stored) {
    if (IsRtfText(stored)) {
        rtf::Story story;
        if (!rtf::ReadRtf(std::u16string_view(stored.GetString(), static_cast<size_t>(stored.GetLength())),
                          story)) {
            return CString();
        }
        rtf::RichEditModel control;
        control.SetStory(story);
        CString html;
        // The converter's markup is already escaped for the script string, so it is returned as it
        // is; escaping it again would double its backslashes.
        WriteRichEditHtml([&html](const CString& text) { html += text; }, control, CourseRichSettings(&doc));
        return html;
    }
    // The text is escaped before the breaks go in, otherwise the <br> tags would be escaped too
    // and show as text.
    CString html = XmlEscapeText(stored);
    // The pair must be replaced before its single characters, or one Windows line end would give
    // two breaks: "a\r\nb" has to become "a<br>b".
    html.Replace(u"\r\n", u"<br>");
    html.Replace(u"\r", u"<br>");
    html.Replace(u"\n", u"<br>");
    return JsStringEscape(html);
}

CString LastPart(const CString& path) {
    CString name;
    GetFileNameFromPath(path, name, TRUE);
    return name;
}

// Rules for a sound item: off gives nothing, the default flag the course's default, else the
// question's own file (the editor's "Browse/record..." placeholder counts as none).
CString SoundItem(BOOL on, bool useDefault, const CString& defaultPath, const CString& own) {
    if (!on) {
        return CString();
    }
    if (useDefault) {
        return LastPart(defaultPath);
    }
    // The placeholder holds a "/", so it is tested whole, before the path is cut.
    return own.CompareNoCase(u"Browse/record...") == 0 ? CString() : LastPart(own);
}

// Fills both lists in the same order, wrong first and correct second, replacing what the entry
// held. Index 0 of the texts therefore belongs to index 0 of the sounds.
void WrongCorrect(const CKestrovaDoc& doc, const CComponentQuestion& q, const CString& wrong,
                  const CString& correct, FeedbackEntry& entry) {
    CString defaultWrong;
    CString defaultCorrect;
    doc.GetFeedbackAudioWrong(defaultWrong);
    doc.GetFeedbackAudioCorrect(defaultCorrect);
    entry.texts = {FeedbackHtml(doc, wrong), FeedbackHtml(doc, correct)};
    entry.sounds = {
        SoundItem(q.m_bWrongSoundOn, q.m_bWrongUseDefault != FALSE, defaultWrong, q.m_strWrongSound),
        SoundItem(q.m_bCorrectSoundOn, q.m_bCorrectUseDefault != FALSE, defaultCorrect, q.m_strCorrectSound)};
}

// Items already escaped for the script string, between double quotes.
CString Items(const std::vector<CString>& items) {
    // Leaves out the first and last quote, which WriteEntry supplies: the items a and b give a",
    // "b. An empty list thus ends up as one empty string in the script.
    CString text;
    for (size_t i = 0; i < items.size(); ++i) {
        text += (i > 0 ? CString(u"\", \"") : CString()) + items[i];
    }
    return text;
}

// Works on a copy, so the entry keeps its raw file names. Texts must not go through here, as
// FeedbackHtml has escaped them already.
std::vector<CString> Escaped(std::vector<CString> items) {
    for (CString& item : items) {
        item = JsStringEscape(item);
    }
    return items;
}

void WriteEntry(const CString& id, const FeedbackEntry& entry, TextOutput& out) {
    const CString key = JsStringEscape(id);
    out.WriteString(u"ksvFdbck[\"" + key + u"\"] = [\"" + Items(entry.texts) + u"\"];\n");
    if (entry.fixedEmptySounds) {
        out.WriteString(u"ksvFdbck.audio[\"" + key + u"\"] = [\"\",\"\"];\n");
    } else {
        out.WriteString(u"ksvFdbck.audio[\"" + key + u"\"] = [\"" + Items(Escaped(entry.sounds)) + u"\"];\n");
    }
}

void WriteScreen(const CKestrovaDoc& doc, const CMetaMPage& screen, TextOutput& out) {
    // Other screen types carry no custom feedback and write nothing.
    if (screen.GetType() != pt_question && screen.GetType() != pt_branching_question) {
        return;
    }
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* object = screen.Components.GetNext(pos);
        const bool branching = dynamic_cast<CComponentMCBranching*>(object) != nullptr;
        // A branching screen takes only branching questions, and an ordinary question screen takes
        // only the others. Objects that are no questions pass this test on an ordinary screen and
        // are turned away by QuestionFeedback.
        if (branching != (screen.GetType() == pt_branching_question)) {
            continue;
        }
        FeedbackEntry entry;
        if (QuestionFeedback(doc, *object, entry)) {
            WriteEntry(screen.GetPublishId(), entry, out);
        }
    }
}
} // namespace

// The entry should be passed in fresh: the per-option case appends to its lists, while the other
// cases overwrite them.
bool QuestionFeedback(const CKestrovaDoc& doc, CComponentBase& object, FeedbackEntry& entry) {
    auto* question = dynamic_cast<CComponentQuestion*>(&object);
    if (question == nullptr) {
        return false;
    }
    // With its panel open, a question may hold edits that are still only in the controls.
    // UpdateData(TRUE) moves them into the members read below, which is why the object cannot be
    // const.
    if (question->GetPanel() != nullptr) {
        question->UpdateData(TRUE);
    }
    if (auto* q = dynamic_cast<CComponentParagraphQuestion*>(question); q != nullptr) {
        WrongCorrect(doc, *q, q->GetWrongFeedback(), q->GetCorrectFeedback(), entry);
    } else if (auto* q = dynamic_cast<CComponentLikert*>(question); q != nullptr) {
        WrongCorrect(doc, *q, q->GetWrongFeedback(), q->GetCorrectFeedback(), entry);
    } else if (auto* q = dynamic_cast<CComponentMatchPairs*>(question); q != nullptr) {
        WrongCorrect(doc, *q, q->GetWrongFeedback(), q->GetCorrectFeedback(), entry);
    } else if (auto* q = dynamic_cast<CComponentMultipleChoice*>(question); q != nullptr) {
        // With feedback per option, each option gives one text and one sound at its own index.
        // There is no default sound here, so an option whose sound is off gives an empty item.
        if (q->GetFeedbackPerOption()) {
            for (int i = 0; i < kChoiceOptions; ++i) {
                entry.texts.push_back(FeedbackHtml(doc, q->GetOptionFeedback(i)));
                entry.sounds.push_back(
                    SoundItem(q->GetOptionSoundOn(i), false, CString(), q->GetOptionSound(i)));
            }
            // The wrong text follows the options without a sound, so the texts are one item longer
            // than the sounds.
            entry.texts.push_back(FeedbackHtml(doc, q->GetWrongFeedback()));
        } else {
            WrongCorrect(doc, *q, q->GetWrongFeedback(), q->GetCorrectFeedback(), entry);
        }
    } else if (auto* q = dynamic_cast<CComponentTrueFalse*>(question); q != nullptr) {
        WrongCorrect(doc, *q, q->GetWrongFeedback(), q->GetCorrectFeedback(), entry);
    } else if (auto* q = dynamic_cast<CComponentPartIdentification*>(question); q != nullptr) {
        WrongCorrect(doc, *q, q->GetWrongFeedback(), q->GetCorrectFeedback(), entry);
    } else if (auto* q = dynamic_cast<CComponentFreeFormText*>(question); q != nullptr) {
        WrongCorrect(doc, *q, q->GetWrongFeedback(), q->GetCorrectFeedback(), entry);
    } else if (auto* q = dynamic_cast<CComponentMCBranching*>(question); q != nullptr) {
        // A branching question has a single feedback, written in both the wrong and the correct
        // place so that the entry keeps the usual shape.
        const CString html = FeedbackHtml(doc, q->GetFeedback());
        entry.texts = {html, html};
        entry.fixedEmptySounds = true;
    } else {
        return false;
    }
    return true;
}

void WriteCustomFeedback(const CKestrovaDoc& doc, bool preview, CMetaMPage* previewScreen, TextOutput& out) {
    out.WriteString(u"/* custom feedback for specific questions */\n");
    if (preview) {
        // A preview without a screen still gets the heading comment, but no entries.
        if (previewScreen != nullptr) {
            WriteScreen(doc, *previewScreen, out);
        }
        return;
    }
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        WriteScreen(doc, *doc.Screens.GetNext(pos), out);
    }
}
} // namespace kv::scripts
