/*
 * Implements a free-text question judged by keywords: it keeps their texts and the answer
 * settings, writes the keyword script and page markup, and clones, archives and dumps itself. Each
 * object holds a question id from construction to destruction, and changes of id go through
 * SetQuestionId so that holds and releases stay paired. Methods that publish, clone or store call
 * UpdateData(TRUE) first to take in the panel's edits. GenerateHTML takes its positions from the
 * composed pictures of the screen the question is on.
 */
#include "questions/quiz/ComponentFreeFormText.h"

#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/SnippetTemplate.h"
#include "objects/simple/SnippetText.h"
#include "platform/base/files/Archive.h"
#include "questions/quiz/FreeFormIds.h"
#include "shell/ButtonStates.h"
#include "shell/KeyedEncoding.h"
#include "shell/ProfileText.h"
#include "shell/Scaling.h"

#include <string>

namespace {
// Styles of the composed pictures a free-form screen places its parts by.
constexpr int kQuestionBarStyle = 20;
constexpr int kTopPanelStyle = 22;
constexpr int kBottomPanelStyle = 23;
constexpr int kDoneButtonStyle = 24;
constexpr int kPrintButtonStyle = 30;
constexpr const char* kClassName = "CComponentFreeFormText";

// The keyed encoding lets the run-time recover the keywords: it hides them from a casual look
// at the page source and protects nothing.
CString QuotedKeyword(const CString& keyword, const CString& key) {
    // Encoding comes first and escaping second, because the encoded characters are what ends up
    // between the quotes.
    return u"\"" + kv::JsStringEscapeForAttribute(kv::EncodeWithKey(keyword, key)) + u"\"";
}

// Text in the markup of a template's string literal: escaped for HTML (quotes included), then for
// the string.
CString TextInLiteral(const CString& text) {
    return kv::JsStringEscape(kv::HtmlEscapeAttribute(text));
}

CString Number(int value) {
    return CString::Formatted(u"%d", value);
}

// A questions template with its line feeds removed; empty when it cannot be read.
CString ReadPieceTemplate(const char16_t* name) {
    // Only the pieces inserted into the page come through here; GenerateHTML reads the main
    // template itself and keeps its line feeds.
    CString text;
    if (kv::ReadSnippetTemplate(kv::SnippetTemplatePath(CString(u"questions/") + name), kClassName, text)) {
        text.Remove(u'\n');
    }
    return text;
}

// Fills the four placeholders that end in suffix: with "tp" and a box from 10 to 110 across,
// left_tp becomes 10 and width_tp becomes 100.
void ReplaceBox(CString& text, const char16_t* suffix, const CRect& r) {
    const CString s(suffix);
    text.Replace(u"<~left_" + s + u"~>", Number(r.left));
    text.Replace(u"<~top_" + s + u"~>", Number(r.top));
    text.Replace(u"<~width_" + s + u"~>", Number(r.Width()));
    text.Replace(u"<~height_" + s + u"~>", Number(r.Height()));
}
} // namespace

IMPLEMENT_DYNAMIC(CComponentFreeFormText, CComponentQuizQuestion)

CComponentFreeFormText::CComponentFreeFormText() : CComponentFreeFormText(nullptr) {}

CComponentFreeFormText::CComponentFreeFormText(CScrollViewEx* parentView)
    : CComponentQuizQuestion(kv::kFreeFormText, parentView) {
    // This default also holds for loaded questions whose archive is too old to contain the flag.
    m_bNonAssessable = TRUE;
    SetQuestionId(kv::NextComponentId());
}

CComponentFreeFormText::~CComponentFreeFormText() {
    kv::ReleaseQuestionId(m_strQuestionId);
}

// The old id must be released before the assignment, which would otherwise lose it and leave it
// held. The destructor releases whichever id is current.
void CComponentFreeFormText::SetQuestionId(const CString& id) {
    kv::ReleaseQuestionId(m_strQuestionId);
    m_strQuestionId = id;
    kv::HoldQuestionId(m_strQuestionId);
}

void CComponentFreeFormText::SetFeedbacks(const CString& correct, const CString& wrong) {
    m_strCorrectFeedback = correct;
    m_strWrongFeedback = wrong;
    UpdateData(FALSE);
}

const CString& CComponentFreeFormText::GetCorrectFeedback() {
    UpdateData(TRUE);
    return m_strCorrectFeedback;
}

const CString& CComponentFreeFormText::GetWrongFeedback() {
    UpdateData(TRUE);
    return m_strWrongFeedback;
}

// Counts the keywords as stored; being const, it does not fetch the panel's edits, so a caller
// that needs them refreshes first.
int CComponentFreeFormText::CountKeywords() const {
    int count = 0;
    for (const CString& keyword : m_strKeywords) {
        count += keyword.IsEmpty() ? 0 : 1;
    }
    return count;
}

// Writes one array entry per non-empty keyword, and a keyword with ";" becomes a nested array of
// its alternatives. "red" and "big;large" give the shape [red,[big,large]], each word quoted and
// encoded. The key serves both as the entry's name in quest and as the key of the encoding, so the
// two cannot differ.
void CComponentFreeFormText::GetKeywordScript(const CString& key, CString& out) {
    UpdateData(TRUE);
    out = u"quest[\"" + kv::JsStringEscapeForAttribute(key) + u"\"] = [";
    for (const CString& keyword : m_strKeywords) {
        if (keyword.IsEmpty()) {
            continue;
        }
        if (keyword.Find(u';') < 0) {
            out += QuotedKeyword(keyword, key);
        } else {
            out += u"[";
            int start = 0;
            bool first = true;
            // The test follows each Tokenize call, so the empty result that comes with a negative
            // start is never written. Pieces are split before encoding because the separator could
            // not be found afterwards.
            for (CString piece = keyword.Tokenize(u";", start); start >= 0;
                 piece = keyword.Tokenize(u";", start)) {
                if (!first) {
                    out += u",";
                }
                first = false;
                out += QuotedKeyword(piece, key);
            }
            out += u"]";
        }
        out += u",";
    }
    // Each entry is followed by a comma, so the last one is cut. Without keywords the text ends in
    // "[" and nothing is removed, which leaves an empty array.
    if (out.Right(1) == u",") {
        out = out.Left(out.GetLength() - 1);
    }
    out += u"];\n";
}

// Fills the small pieces first and inserts them into the main template at the end. If that
// template cannot be read, html stays as the caller passed it.
void CComponentFreeFormText::GenerateHTML(const kv::FreeFormPage& page, CString& html) {
    UpdateData(TRUE);
    const kv::ComponentScreen* screen = m_pPage;
    // Gives null when the question is on no screen, which is why each use tests the result before
    // taking a rectangle.
    auto part = [screen](int style) -> const CComponentBase* {
        return screen != nullptr ? screen->FindComposeImage(style) : nullptr;
    };

    CString questionBar;
    if (page.showQuestionBar) {
        questionBar = ReadPieceTemplate(u"qbar.txt");
        if (const CComponentBase* bar = part(kQuestionBarStyle)) {
            const CRect& r = bar->GetRect();
            questionBar.Replace(u"<~left_qb~>", Number(r.left));
            // The bar sits on the lower edge of its picture: with bottom at 100 and a bar height
            // of 30, its top is 70.
            questionBar.Replace(u"<~top_qb~>", Number(r.bottom - page.questionBarHeight));
            questionBar.Replace(u"<~width_qb~>", Number(r.Width()));
            questionBar.Replace(u"<~questionlogotitle~>", TextInLiteral(page.screenName));
        }
    }

    CString done = ReadPieceTemplate(u"done_btn.txt");
    if (const CComponentBase* button = part(kDoneButtonStyle)) {
        ReplaceBox(done, u"done", kv::OneStateBox(button->GetRect(), page.donePicture));
        done.Replace(u"<~donelook~>", page.donePicture.cx > 0 ? u" kv-done-picture" : u"");
        done.Replace(u"<~donebtnlabel~>", TextInLiteral(page.doneButtonLabel));
    }

    CString print = ReadPieceTemplate(u"question_ft_print.txt");
    if (const CComponentBase* button = part(kPrintButtonStyle)) {
        print.Replace(u"<~printbutton~>", TextInLiteral(kv::GetProfileText(u"ksvPrefs.str", u"printbutton")));
        print.Replace(u"<~printbtnlabel~>", TextInLiteral(page.printButtonLabel));
        // The print template uses the same "done" placeholder names as the done button. Both
        // pieces must therefore be filled before they are merged, or one button would receive the
        // other's box.
        ReplaceBox(print, u"done", button->GetRect());
    }

    CString text;
    if (!kv::ReadSnippetTemplate(kv::SnippetTemplatePath(u"questions/question_ft.txt"), kClassName, text)) {
        return;
    }
    html = text;
    const CComponentBase* top = part(kTopPanelStyle);
    const CComponentBase* bottom = part(kBottomPanelStyle);
    // Without both panels there are no rectangles for the layout, so html is the template as read.
    if (top == nullptr || bottom == nullptr) {
        return;
    }
    ReplaceBox(html, u"tp", top->GetRect());
    ReplaceBox(html, u"bp", bottom->GetRect());
    // Of the height taken off, 47 grows with the scale and 20 is fixed. For a panel 300 high,
    // scale 1 leaves 233; at scale 1.5 the 90.5 is cut to 90 and leaves 210.
    html.Replace(u"<~heightft~>",
                 Number(bottom->GetRect().Height() - static_cast<int>(kv::GetMaxScale() * 47 + 20)));
    html.Replace(u"<~qbar~>", questionBar);
    html.Replace(u"<~donebtn~>", done);
    html.Replace(u"<~print~>", m_bShowPrintButton ? print : CString());
    // Inserted last, so that stem text resembling a placeholder is not replaced by the steps
    // above.
    html.Replace(u"<~stem~>", page.stemHtml);
}

CComponentBase* CComponentFreeFormText::Clone(BOOL /*samePosition*/) {
    // Brings the panel's edits into the members, which are copied directly below.
    UpdateData(TRUE);
    auto* copy = new CComponentFreeFormText(m_pParentView);
    copy->SetQuestionFont(m_strFontFace, m_nFontSize);
    for (int i = 0; i < kv::kFreeFormKeywords; ++i) {
        copy->m_strKeywords[i] = m_strKeywords[i];
    }
    // The copy gets an id of its own instead of sharing this question's; SetQuestionId also
    // releases the one its constructor took.
    copy->SetQuestionId(kv::NextComponentId());
    copy->SetInstruction(m_strInstruction);
    copy->SetFeedbacks(GetCorrectFeedback(), GetWrongFeedback());
    CopyBaseTo(copy);
    copy->m_bEvaluate = m_bEvaluate;
    copy->m_bStoreResponse = m_bStoreResponse;
    copy->m_bEmailResponse = m_bEmailResponse;
    copy->m_bRememberDuringSession = m_bRememberDuringSession;
    copy->m_bShowPrintButton = m_bShowPrintButton;
    copy->m_bMatchWholeWords = m_bMatchWholeWords;
    copy->m_bCaseSensitive = m_bCaseSensitive;
    copy->m_nNumberToMatch = m_nNumberToMatch;
    copy->m_nMaxCharacters = m_nMaxCharacters;
    return FinishClone(copy);
}

// The two halves must list the same fields in the same order and widths. Storing writes all of
// them, while loading tests the version for the last two groups.
void CComponentFreeFormText::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        for (const CString& keyword : m_strKeywords) {
            ar << keyword;
        }
        ar << m_strQuestionId << m_strInstruction << m_strCorrectFeedback << m_strWrongFeedback;
        kv::StoreFlag(ar, m_bEvaluate);
        kv::StoreFlag(ar, m_bStoreResponse);
        kv::StoreFlag(ar, m_bEmailResponse);
        kv::StoreFlag(ar, m_bRememberDuringSession);
        kv::StoreFlag(ar, m_bShowPrintButton);
        kv::StoreFlag(ar, m_bMatchWholeWords);
        kv::StoreFlag(ar, m_bCaseSensitive);
        // Written as unsigned and read back into unsigned variables, so that the size in the
        // archive is the same on both sides.
        ar << static_cast<unsigned>(m_nNumberToMatch) << static_cast<unsigned>(m_nMaxCharacters);
        // The two counter letters are not members: they come from kv functions, and loading hands
        // them back through SetIdCounter, so it affects more than this object.
        ar << static_cast<unsigned char>(kv::CounterFirstLetter())
           << static_cast<unsigned char>(kv::CounterSecondLetter());
        kv::StoreFlag(ar, m_bNonAssessable);
        StoreSoundSettings(ar);
        EndStore();
        return;
    }
    LoadRect(ar, false);
    for (CString& keyword : m_strKeywords) {
        ar >> keyword;
    }
    CString id;
    ar >> id >> m_strInstruction >> m_strCorrectFeedback >> m_strWrongFeedback;
    // The id is read into a local and set here, because reading straight into the member would
    // drop the constructor's id without releasing it.
    SetQuestionId(id);
    m_bEvaluate = kv::LoadFlag(ar);
    m_bStoreResponse = kv::LoadFlag(ar);
    m_bEmailResponse = kv::LoadFlag(ar);
    m_bRememberDuringSession = kv::LoadFlag(ar);
    m_bShowPrintButton = kv::LoadFlag(ar);
    m_bMatchWholeWords = kv::LoadFlag(ar);
    m_bCaseSensitive = kv::LoadFlag(ar);
    unsigned match = 0, maximum = 0;
    ar >> match >> maximum;
    m_nNumberToMatch = static_cast<int>(match);
    m_nMaxCharacters = maximum;
    unsigned char first = 0, second = 0;
    ar >> first >> second;
    kv::SetIdCounter(static_cast<char>(first), static_cast<char>(second));
    // Archives from before these versions end their question data earlier, so the tests keep the
    // reads from running into what follows.
    if (m_nVersionRead >= kv::kNonAssessableVersion) {
        m_bNonAssessable = kv::LoadFlag(ar);
    }
    if (m_nVersionRead >= kv::kQuestionSoundsVersion) {
        LoadSoundSettings(ar);
    }
    EndLoad();
}

// Reports the members as they stand, without UpdateData. Keywords are numbered from 1, so the
// first array entry appears as "keyword 1".
void CComponentFreeFormText::DumpFields(kv::FieldDump& out) {
    for (int i = 0; i < kv::kFreeFormKeywords; ++i) {
        const std::string name = "keyword " + std::to_string(i + 1);
        out.Field(name.c_str(), m_strKeywords[i]);
    }
    out.Field("question id", m_strQuestionId);
    out.Field("instruction", m_strInstruction);
    out.Field("correct feedback", m_strCorrectFeedback);
    out.Field("wrong feedback", m_strWrongFeedback);
    out.Flag("evaluate", m_bEvaluate != 0);
    out.Flag("store response", m_bStoreResponse != 0);
    out.Flag("email response", m_bEmailResponse != 0);
    out.Flag("remember during session", m_bRememberDuringSession != 0);
    out.Flag("show print button", m_bShowPrintButton != 0);
    out.Flag("match whole words only", m_bMatchWholeWords != 0);
    out.Flag("case sensitive", m_bCaseSensitive != 0);
    out.Field("number to match", m_nNumberToMatch);
    out.Field("maximum characters", m_nMaxCharacters);
    out.Flag("non-assessable", m_bNonAssessable != 0);
    DumpSoundSettings(out);
}
