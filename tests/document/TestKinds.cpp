/*
 * Gives the test page objects their archive records and copies, registers them under real type
 * codes, and compares two screens in depth. Storing and loading share one SerializeComponent per
 * kind, and its two branches must handle the same values in the same order, since the records
 * carry no field names. ScopedTestKinds ties each type code to a maker function. CompareScreens
 * turns objects into text, so a failed round trip shows which values changed.
 */
#include "TestKinds.h"

#include "document/MetaMPage.h"
#include "document/kinds/AllKinds.h"
#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/MediaNames.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/Path.h"

#include <sstream>

namespace kvtest {
// The copy takes over the type code, colour and caption, while its shown and hidden counters start
// at zero. PlaceCopy applies the position choice.
CComponentBase* TestShape::Clone(BOOL samePosition) {
    auto* copy = new TestShape(GetType());
    copy->colour = colour;
    copy->caption = caption;
    PlaceCopy(copy, samePosition);
    return copy;
}

void TestShape::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        // A caption of "fail store" makes storing fail on demand. The throw comes before
        // StoreFrame, so this object adds nothing to the archive.
        if (caption == u"fail store") {
            AfxThrowArchiveException(CArchiveException::genericException);
        }
        StoreFrame(ar);
        ar << static_cast<unsigned int>(colour) << caption;
    } else {
        LoadRect(ar, true);
        // Read into an unsigned int because that is the type the store branch writes, which keeps
        // both sides at the same width.
        unsigned int c = 0;
        ar >> c >> caption;
        colour = c;
    }
}

// Returns the first other audio object on the page with the same file name, ignoring case: "A.wav"
// and "a.wav" are partners. Two objects with empty names match as well.
CComponentBase* TestAudio::FindPartnerButton() const {
    // An object that is not on a page has no list to search.
    if (GetPage() == nullptr) {
        return nullptr;
    }
    for (CComponentBase* c : GetPage()->ComponentsOfType(9)) {
        auto* other = dynamic_cast<TestAudio*>(c);
        if (other != nullptr && other != this && other->file.CompareNoCase(file) == 0) {
            return c;
        }
    }
    return nullptr;
}

// Doesn't call the TestShape version, so colour and caption are not part of this record. The part,
// image, link and textbox kinds do the same.
void TestAudio::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreFrame(ar);
        ar << play << file;
    } else {
        LoadRect(ar, true);
        ar >> play >> file;
    }
}

void TestPart::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreFrame(ar);
        ar << part;
    } else {
        LoadRect(ar, true);
        ar >> part;
    }
}

void TestImage::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreFrame(ar);
        ar << file;
    } else {
        LoadRect(ar, true);
        ar >> file;
    }
}

void TestLink::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreFrame(ar);
        ar << targetName;
    } else {
        LoadRect(ar, true);
        ar >> targetName;
    }
}

// Only code 38 keeps its text inside the record. For the other codes the record ends after the
// file name, and rtf is left untouched by loading.
void TestTextbox::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreFrame(ar);
        ar << rtfFile;
        if (GetType() == kv::kTextbox2) {
            ar << rtf;
        }
        return;
    }
    LoadRect(ar, true);
    ar >> rtfFile;
    // Remembers which form was read, so a test can still ask after classic is reset below.
    readClassic = classic;
    // A classic record has no text here. Reading one anyway would consume bytes that belong to
    // whatever follows.
    if (GetType() == kv::kTextbox2 && !classic) {
        ar >> rtf;
    }
    // The flag holds for one load, so it has to be set again before each classic record.
    classic = FALSE;
}

CComponentBase* TestQuestion::Clone(BOOL) {
    // Pulls panel edits in before the fields are copied. In this class it just raises pulls, which
    // lets a test see that the call happened.
    UpdateData(TRUE);
    auto* copy = new TestQuestion(GetType(), m_pParentView);
    CopyBaseTo(copy);
    copy->questionText = questionText;
    copy->instruction = instruction;
    copy->correctFeedback = correctFeedback;
    copy->wrongFeedback = wrongFeedback;
    copy->trueFalse = trueFalse;
    copy->singleAnswer = singleAnswer;
    return FinishClone(copy);
}

void TestQuestion::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreFrame(ar);
        ar << questionText << instruction << correctFeedback << wrongFeedback;
        // The true/false flag exists only in multiple choice records. The load branch must make
        // the same test, or every later field would be read from the wrong offset.
        if (GetType() == kv::kMultipleChoice) {
            ar << trueFalse;
        }
        ar << singleAnswer;
        StoreFeedbackSound(ar, m_strCorrectSound);
        StoreFeedbackSound(ar, m_strWrongSound);
        ar << m_bNonAssessable;
        EndStore();
        return;
    }
    // Passes false where the other kinds pass true, because a question record begins with a plain
    // rectangle without the 60-pixel rule.
    LoadRect(ar, false);
    ar >> questionText >> instruction >> correctFeedback >> wrongFeedback;
    if (GetType() == kv::kMultipleChoice) {
        ar >> trueFalse;
    }
    ar >> singleAnswer;
    LoadFeedbackSound(ar, m_strCorrectSound);
    LoadFeedbackSound(ar, m_strWrongSound);
    ar >> m_bNonAssessable;
    EndLoad();
}

// The choices are fixed rather than taken from the object. The two lists run in parallel, so TRUE
// at index 0 marks "True" as the right answer.
kv::ChoiceQuestionValues TestQuestion::GetConversionValues() {
    kv::ChoiceQuestionValues v;
    v.questionText = questionText;
    v.instruction = instruction;
    v.correctFeedback = correctFeedback;
    v.wrongFeedback = wrongFeedback;
    v.choices = {u"{\\rtf1 True}", u"{\\rtf1 False}"};
    v.correct = {TRUE, FALSE};
    v.singleAnswer = singleAnswer;
    return v;
}

// Keeps the choices so that a test can inspect what the conversion handed over.
void TestQuestion::TakeConversionValues(const kv::ChoiceQuestionValues& v) {
    questionText = v.questionText;
    instruction = v.instruction;
    correctFeedback = v.correctFeedback;
    wrongFeedback = v.wrongFeedback;
    choices = v.choices;
    singleAnswer = v.singleAnswer;
}

namespace {
// Makers share one signature, so each receives the view, but only the two question makers pass it
// on.
CComponentBase* MakeShape(CScrollViewEx*) {
    return new TestShape(10);
}
CComponentBase* MakeAudio(CScrollViewEx*) {
    return new TestAudio;
}
CComponentBase* MakeBackgroundPart(CScrollViewEx*) {
    return new TestPart(39);
}
CComponentBase* MakeCompose(CScrollViewEx*) {
    return new TestPart(43);
}
CComponentBase* MakeImage(CScrollViewEx*) {
    return new TestImage;
}
CComponentBase* MakeLink(CScrollViewEx*) {
    return new TestLink;
}
CComponentBase* MakeTextbox(CScrollViewEx*) {
    return new TestTextbox(6);
}
CComponentBase* MakeTextbox2(CScrollViewEx*) {
    return new TestTextbox(38);
}
CComponentBase* MakeTopicLabel(CScrollViewEx*) {
    return new TestTextbox(41);
}
CComponentBase* MakeChoice(CScrollViewEx* v) {
    return new TestQuestion(3, v);
}
CComponentBase* MakeTrueFalse(CScrollViewEx* v) {
    return new TestQuestion(30, v);
}
} // namespace

ScopedTestKinds::ScopedTestKinds() {
    kv::RegisterAllKinds(); // real kinds first: the stand-ins replace them and restore them after
    const std::pair<int, kv::ComponentMaker> kinds[] = {
        {10, &MakeShape},      {9, &MakeAudio},  {39, &MakeBackgroundPart}, {43, &MakeCompose},
        {7, &MakeImage},       {15, &MakeLink},  {6, &MakeTextbox},         {38, &MakeTextbox2},
        {41, &MakeTopicLabel}, {3, &MakeChoice}, {30, &MakeTrueFalse},
    };
    for (const auto& [code, maker] : kinds) {
        // Each registration lasts as long as its object, so the test kinds stay in force until
        // m_kinds is destroyed. Holding pointers keeps the registrations in place while the vector
        // grows.
        m_kinds.push_back(std::make_unique<kv::ScopedComponentKind>(code, maker));
    }
}

namespace {
// The casts are separate ifs because most kinds derive from TestShape: a TestAudio prints colour
// and caption first, then its file and play value. An object of another kind is described by type
// and rectangle alone.
std::string Describe(CComponentBase* c) {
    std::ostringstream s;
    const CRect& r = c->GetRect();
    s << "type " << c->GetType() << " rect " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    if (auto* shape = dynamic_cast<TestShape*>(c)) {
        s << " colour " << shape->colour << " caption " << shape->caption.ToUtf8();
    }
    if (auto* audio = dynamic_cast<TestAudio*>(c)) {
        s << " audio " << audio->file.ToUtf8() << " play " << audio->play;
    }
    if (auto* part = dynamic_cast<TestPart*>(c)) {
        s << " part " << part->part;
    }
    if (auto* image = dynamic_cast<TestImage*>(c)) {
        s << " image " << image->file.ToUtf8();
    }
    if (auto* link = dynamic_cast<TestLink*>(c)) {
        s << " link " << link->targetName.ToUtf8();
    }
    if (auto* text = dynamic_cast<TestTextbox*>(c)) {
        s << " rtf " << text->rtf.ToUtf8() << " file " << text->rtfFile.ToUtf8();
    }
    if (auto* q = dynamic_cast<TestQuestion*>(c)) {
        // The two flags are printed without a separator, so TRUE and FALSE appear as "10".
        s << " q " << q->questionText.ToUtf8() << "|" << q->instruction.ToUtf8() << "|"
          << q->correctFeedback.ToUtf8() << "|" << q->wrongFeedback.ToUtf8() << "|" << q->trueFalse
          << q->singleAnswer << "|" << q->m_strCorrectSound.ToUtf8() << "|" << q->m_strWrongSound.ToUtf8()
          << "|" << q->m_bNonAssessable;
    }
    return s.str();
}
} // namespace

std::string CompareScreens(const CMetaMPage& a, const CMetaMPage& b) {
    std::ostringstream out;
    // Needs only ==, so it also serves members that can't be printed. That is why it names the
    // field but not the values.
    auto field = [&](const char* name, const auto& x, const auto& y) {
        if (!(x == y)) {
            out << a.Name.ToUtf8() << ": " << name << " differs\n";
        }
    };
    field("Id", a.Id, b.Id);
    field("Name", a.Name, b.Name);
    field("BannerName", a.BannerName, b.BannerName);
    field("SourceDocument", a.SourceDocument, b.SourceDocument);
    field("AssessableQuestions", a.AssessableQuestions, b.AssessableQuestions);
    field("OutlineKey", a.OutlineKey, b.OutlineKey);
    field("Type", a.Type, b.Type);
    field("MainMenu", a.MainMenu, b.MainMenu);
    field("MenuBuilt", a.MenuBuilt, b.MenuBuilt);
    field("SearchWords", a.SearchWords, b.SearchWords);
    field("Branches", a.Branches, b.Branches);
    field("count", a.Components.GetCount(), b.Components.GetCount());
    POSITION pa = a.Components.GetHeadPosition();
    POSITION pb = b.Components.GetHeadPosition();
    // Objects are paired by position, so two different objects in swapped order give two
    // differences. The walk stops at the shorter list; the count check above has already reported
    // the unequal length.
    while (pa != nullptr && pb != nullptr) {
        const std::string da = Describe(a.Components.GetNext(pa));
        const std::string db = Describe(b.Components.GetNext(pb));
        if (da != db) {
            out << a.Name.ToUtf8() << ": " << da << " != " << db << "\n";
        }
    }
    return out.str();
}
} // namespace kvtest
