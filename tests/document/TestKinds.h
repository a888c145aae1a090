// Page-object kinds for the tests: small kinds under real type codes whose records are spelled out
// here, so the course loader and writer can be exercised before the real kinds exist.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentFactory.h"
#include "objects/ComponentRoles.h"
#include "questions/ChoiceQuestion.h"
#include "questions/ComponentQuestion.h"

#include <memory>
#include <string>
#include <vector>

class CMetaMPage;

namespace kvtest {
// Code 10: frame (60-pixel rule), u32 colour, string caption.
class TestShape : public CComponentBase {
public:
    explicit TestShape(int code = 10) : CComponentBase(code) {}
    void UpdateData(BOOL) override {}
    void Show() override { ++shown; }
    void Hide() override { ++hidden; }
    CWnd* GetWnd() override { return nullptr; }
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void SetRect(const CRect& r) { m_rect = r; }

    COLORREF colour = 0;
    CString caption;
    int shown = 0;
    int hidden = 0;
};

// Code 9: frame, u32 play button, string file.
class TestAudio : public TestShape, public kv::AudioRole {
public:
    TestAudio() : TestShape(9) {}
    const CString& GetAudioFile() const override { return file; }
    int IsPlayButton() const override { return play; }
    CComponentBase* FindPartnerButton() const override;
    void SerializeComponent(CArchive& ar) override;

    CString file;
    int play = 1;
};

// Codes 39 and 43: frame, u32 part number.
class TestPart : public TestShape, public kv::NumberedPartRole {
public:
    explicit TestPart(int code) : TestShape(code) {}
    int GetPartNumber() const override { return part; }
    void SerializeComponent(CArchive& ar) override;
    int part = 0;
};

// Code 7: frame, string picture file.
class TestImage : public TestShape, public kv::ImageRole {
public:
    TestImage() : TestShape(7) {}
    const CString& GetImageFile() const override { return file; }
    void SetImageFile(const CString& path) override { file = path; }
    void SerializeComponent(CArchive& ar) override;
    CString file;
};

// Code 15: frame, string target name.
class TestLink : public TestShape, public kv::ScreenLinkRole, public kv::DefaultFontRole {
public:
    TestLink() : TestShape(15) {}
    CString GetTargetName() const override { return targetName; }
    void SetTargetScreen(kv::ComponentScreen* screen) override { target = screen; }
    kv::ComponentScreen* GetTargetScreen() const override { return target; }
    void SetDefaultFont(const CString& face, int size, COLORREF) override {
        fontFace = face, fontSize = size;
    }
    void SerializeComponent(CArchive& ar) override;

    CString targetName;
    kv::ComponentScreen* target = nullptr;
    CString fontFace;
    int fontSize = 0;
};

// Codes 6 and 41: frame, string RTF file name; the text follows the record.
// Code 38: frame, string RTF file name, the text unless the record is a classic one.
class TestTextbox : public TestShape,
                    public kv::RichTextRole,
                    public kv::DefaultFontRole,
                    public kv::TextboxRecordRole {
public:
    explicit TestTextbox(int code) : TestShape(code) {}
    CString GetRtf() override { return rtf; }
    void SetRtf(const CString& text) override { rtf = text; }
    CString GetRtfFile() const override { return rtfFile; }
    BOOL IsTextEmpty() override { return rtf.IsEmpty(); }
    void RenumberLinks(BOOL) override { ++renumbered; }
    void SetDefaultFont(const CString& face, int size, COLORREF colour) override {
        fontFace = face, fontSize = size, fontColour = colour;
    }
    void SetReadsClassicRecord(BOOL on) override { classic = on; }
    void SerializeComponent(CArchive& ar) override;

    CString rtf;
    CString rtfFile;
    CString fontFace;
    int fontSize = 0;
    COLORREF fontColour = 0;
    BOOL classic = FALSE;
    BOOL readClassic = FALSE;
    int renumbered = 0;
};

// Codes 3 and 30: rectangle, question text, instruction, the two feedbacks, u32 true/false form
// (3 only), u32 single answer, the two sounds, u32 non-assessable.
class TestQuestion : public CComponentQuestion, public kv::MultipleChoiceRole, public kv::TrueFalseRole {
public:
    explicit TestQuestion(int code, CScrollViewEx* view = nullptr) : CComponentQuestion(code, view) {}
    void UpdateData(BOOL fromPanel) override { fromPanel ? ++pulls : ++pushes; }
    CComponentBase* Clone(BOOL) override;
    void SerializeComponent(CArchive& ar) override;
    BOOL IsTrueFalseForm() const override { return trueFalse; }
    kv::ChoiceQuestionValues GetConversionValues() override;
    void TakeConversionValues(const kv::ChoiceQuestionValues& v) override;

    CString questionText;
    CString instruction;
    CString correctFeedback;
    CString wrongFeedback;
    BOOL trueFalse = FALSE;
    BOOL singleAnswer = FALSE;
    std::vector<CString> choices;
    int pulls = 0;
    int pushes = 0;
};

// Registers the test kinds for the lifetime of the object.
class ScopedTestKinds {
public:
    ScopedTestKinds();

private:
    std::vector<std::unique_ptr<kv::ScopedComponentKind>> m_kinds;
};

// Deep comparison of two screens and their objects of the test kinds; "" when equal, else what differs.
std::string CompareScreens(const CMetaMPage& a, const CMetaMPage& b);
} // namespace kvtest
