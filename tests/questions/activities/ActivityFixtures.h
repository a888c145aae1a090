// What the activity tests share: a screen with an outline id and heading pictures, a heading
// picture of a compose style, and the kinds registered once. Record bytes, storing, loading and
// field dumps come from the question fixtures.
#pragma once

#include "../quiz/QuizFixtures.h"

#include "objects/ComponentBase.h"
#include "objects/ComponentScreen.h"

#include <map>
#include <string>
#include <vector>

namespace kvtest {
class ActivityScreen : public kv::ComponentScreen {
public:
    explicit ActivityScreen(CString outline = u"1") : m_outline(std::move(outline)) {}
    int GetId() const override { return 7; }
    const CString& GetName() const override { return m_outline; }
    int GetType() const override { return 3; }
    const CString& GetOutlineKey() const override { return m_outline; }
    BOOL IsCompositionMode() const override { return composition; }
    std::vector<CComponentBase*> ComponentsOfType(int) const override { return {}; }
    CComponentBase* FindComposeImage(int part) const override;
    void SetThumbDirty(BOOL) override {}

    // Puts a heading picture of the compose style at the rectangle.
    void AddHeading(int style, const CRect& rect);

    BOOL composition = FALSE;

private:
    CString m_outline;
    std::map<int, std::unique_ptr<CComponentBase>> m_headings;
};

// A stored record of each kind with the fields it loads as.
struct RecordCase {
    const char* name;
    std::string record; // as stored, from the type code on
    std::string dump;   // the fields it loads as
};
std::vector<RecordCase> RecordCases();

// Registers the activity kinds once.
void UseActivityKinds();
// The installed template of that name under data/source/PlaceHolderText, as bytes.
std::string InstalledTemplate(const std::string& relativePath);
} // namespace kvtest
