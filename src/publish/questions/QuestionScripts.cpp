// The script entries of the question kinds: the constructor calls of their run-time objects, and
// the "argues" members of the slider and free-form questions.
#include "publish/questions/QuestionWriters.h"

#include "document/KestrovaDoc.h"
#include "publish/engine/TextEscaping.h"
#include "publish/richhtml/RichHtml.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentPartIdentification.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kv {
namespace {
const char16_t* Flag(BOOL on) {
    return on ? u"true" : u"false";
}

// "%.*f" of a value; a value that is not a number (a damaged record) is written as 0.
CString Fixed(float value, int precision) {
    // The buffer is ample while precision stays within the caller's limit of 20: the largest float
    // has 39 digits before the point, so sign, point and decimals bring it to about 61 characters.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", precision,
                  std::isfinite(value) ? static_cast<double>(value) : 0.0);
    return CString(buffer);
}

// Entries separated by "," (the scripts' own separator goes before the first).
CString Entries(std::initializer_list<const char16_t*> entries) {
    CString text;
    for (const char16_t* entry : entries) {
        // Each entry gets its own quotes, and the comma goes in front of all but the first: the
        // entries a and b become "a","b". The entries are not escaped, so they must not contain a
        // double quote.
        text += (text.IsEmpty() ? u"\"" : u",\"") + CString(entry) + u"\"";
    }
    return text;
}
} // namespace

void AddCompleteParagraphScript(PageState& page) {
    page.AddScript(u"\"ksvObj.cpQ = new cpObj()\"");
}

void AddDropdownScript(PageState& page) {
    page.AddScript(u"\"ksvObj.ddQ = new DDobj()\"");
}

void AddFlashQuestionScript(PageState& page) {
    page.AddScript(u"\"ksvObj.swfQ = new CustomObj('swf')\"");
}

void AddMatchPairsScript(PageState& page) {
    page.AddScript(u"\"mpObj.question(true)\"");
}

void AddTrueFalseScript(PageState& page) {
    page.AddScript(u"\"mcObj.question({'radio':true, 'tf':true})\"");
}

void AddFillBlanksScript(PageState& page, CComponentFillBlanks& question) {
    // The run-time call takes its single flag inside an array, so the entry reads
    // fbObj.question([true]) or fbObj.question([false]).
    page.AddScript(CString(u"\"fbObj.question([") + Flag(question.GetCaseSensitive()) + u"])\"");
}

void AddMultipleChoiceScript(PageState& page, CComponentMultipleChoice& question) {
    // The order of the tests decides: true/false wins over the other settings, and feedback per
    // option counts only together with a single answer. With several answers allowed the last
    // branch is taken, whatever the feedback setting says.
    if (question.GetTrueFalse()) {
        AddTrueFalseScript(page);
    } else if (question.GetOneAnswer() && question.GetFeedbackPerOption()) {
        page.AddScript(u"\"mcObj.question({'radio':true, 'tf':false, 'indi':true})\"");
    } else if (question.GetOneAnswer()) {
        page.AddScript(u"\"mcObj.question({'radio':true})\"");
    } else {
        page.AddScript(u"\"mcObj.question({'radio':false})\"");
    }
}

void AddBranchingScript(PageState& page, int number) {
    if (number > 0) {
        page.AddScript(CString::Formatted(u"\"mcObj.question({'tree':%d})\"", number));
    }
}

int BranchingNumber(const PageContext& context, CMetaMPage* screen) {
    // The shift by one keeps 0 free for "no tree": index 0 becomes tree 1, while an index of -1 or
    // a missing document gives 0, for which AddBranchingScript adds nothing.
    return context.doc != nullptr ? context.doc->GetBranchingScreenIndex(screen) + 1 : 0;
}

void AddPartIdentificationScript(PageState& page, CComponentPartIdentification& question) {
    page.AddScript(CString::Formatted(u"\"piObj.question(%d, '%s')\"", question.GetTargetsToMatch(),
                                      HtmlColour(question.GetHighlightColour())));
}

void AddLikertScript(PageState& page, CComponentLikert& question) {
    // Pulls the values of an open panel into the object first, so that the getters below see them.
    question.UpdateData(TRUE);
    const BOOL numbers = question.GetUseNumbers();
    const BOOL snap = question.GetSnapToWhole();
    // Decimals are written only for a numeric scale that does not snap to whole numbers. With 2
    // decimals a start of 1.5 is written as 1.50; with snapping, 2.6 becomes 3. Without numbers
    // the value lambda writes start, end and range as plain 0.
    const int precision = numbers && !snap ? std::clamp(question.GetDecimals(), 0, 20) : 0;
    const auto value = [&](float v) { return Fixed(numbers ? v : 0.0F, precision); };
    CString words;
    question.GetWordsArray(words);
    std::vector<CString>& argues = page.extra.argues;
    argues.push_back(u"\t\"start\": " + value(question.GetStart()));
    argues.push_back(u"\t\"end\" : " + value(question.GetEnd()));
    argues.push_back(u"\t\"range\" : " + value(question.GetTolerance()));
    argues.push_back(u"\t\"labels\" : [\"" + JsStringEscape(question.GetStartLabel()) + u"\", \"" +
                     JsStringEscape(question.GetEndLabel()) + u"\"]");
    // The words go in without quotes or escaping, so GetWordsArray has to deliver a complete
    // script expression.
    argues.push_back(u"\t\"words\" : " + words);
    argues.push_back(CString::Formatted(u"\t\"numMarkers\" : %d", question.GetMarkers()));
    // The constructor entry ends with its own comma because Entries puts none before its first
    // entry. The following entries copy the argues members pushed above into the slider, so the
    // names on both sides must agree, and init() stays last so that it runs with those members
    // set.
    page.AddScript(
        CString::Formatted(u"\"ksvObj.sliderQ = new srObj(%s,%s,%s,%s,%s,%d)\",",
                           Flag(question.GetEvaluate()), Flag(question.GetHorizontal()),
                           Flag(question.GetShowValue()), Flag(question.GetShowFill()), Flag(numbers && snap),
                           question.GetDecimals()) +
        Entries({u"ksvObj.sliderQ.start = o.argues.start", u"ksvObj.sliderQ.end = o.argues.end",
                 u"ksvObj.sliderQ.range = o.argues.range", u"ksvObj.sliderQ.labels = o.argues.labels",
                 u"ksvObj.sliderQ.words = o.argues.words", u"ksvObj.sliderQ.numMarkers = o.argues.numMarkers",
                 u"ksvObj.sliderQ.init()"}));
}

void AddFreeTextScript(PageState& page, CComponentFreeFormText& question) {
    question.UpdateData(TRUE);
    const int match = question.m_nNumberToMatch;
    // A number outside 1 to the count of keywords is written as 0: with 5 keywords, 3 stays 3,
    // while 6 or -1 becomes 0.
    const int num = match >= 1 && match <= question.CountKeywords() ? match : 0;
    std::vector<CString>& argues = page.extra.argues;
    argues.push_back(CString::Formatted(u"\"num\": %d", num));
    argues.push_back(CString(u"\"rec\": ") + Flag(question.m_bStoreResponse));
    argues.push_back(CString::Formatted(u"\"lim\": %u", question.m_nMaxCharacters));
    argues.push_back(CString(u"\"ev\": ") + Flag(question.m_bEvaluate));
    argues.push_back(CString(u"\"whole\": ") + Flag(question.m_bMatchWholeWords));
    argues.push_back(CString(u"\"caseSen\": ") + Flag(question.m_bCaseSensitive));
    argues.push_back(CString(u"\"mem\": ") + Flag(question.m_bRememberDuringSession));
    argues.push_back(CString(u"\"prnt\": ") + Flag(question.m_bShowPrintButton));
    argues.push_back(u"\"qnum\": '" + JsStringEscape(question.GetQuestionId()) + u"'");
    argues.push_back(CString(u"\"eml\": ") + Flag(question.m_bEmailResponse));
    // The order of the constructor arguments is fixed by position and must match the run-time
    // object. The two adjacent literals form one entry, as no comma stands between them. The
    // e-mail flag and the table name are not constructor arguments, so they are set on the object
    // afterwards.
    page.AddScript(
        Entries({u"o.argues.obj = document.getElementById('optionFT')",
                 u"ksvObj.ftQ = new ftObj(o.argues.obj,o.argues.num,o.argues.rec,o.argues.lim,o.argues.ev,"
                 u"o.argues.whole,o.argues.caseSen,o.argues.mem,o.argues.prnt,o.argues.qnum);",
                 u"ksvObj.ftQ.email = o.argues.eml || false",
                 u"ksvObj.ftQ.tableName = ksvPrefs.table2 || 'Table2'"}));
}
} // namespace kv
