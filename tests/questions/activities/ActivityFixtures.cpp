#include "ActivityFixtures.h"

#include "questions/activities/ActivityKinds.h"
#include "support/TempDir.h"

namespace kvtest {
namespace {
// A stand-in for the composed heading picture: only its rectangle matters.
class HeadingStub : public CComponentBase {
public:
    explicit HeadingStub(const CRect& rect) : CComponentBase(43) { m_rect = rect; }
    void UpdateData(BOOL) override {}
    void Show() override {}
    void Hide() override {}
    CWnd* GetWnd() override { return nullptr; }
    CComponentBase* Clone(BOOL) override { return new HeadingStub(m_rect); }
};
} // namespace

CComponentBase* ActivityScreen::FindComposeImage(int part) const {
    auto it = m_headings.find(part);
    return it == m_headings.end() ? nullptr : it->second.get();
}

void ActivityScreen::AddHeading(int style, const CRect& rect) {
    m_headings[style] = std::make_unique<HeadingStub>(rect);
}

void UseActivityKinds() {
    kv::RegisterActivityKinds();
}

std::string InstalledTemplate(const std::string& relativePath) {
    return ReadBytes(std::string(KV_DATA_DIR) + "/source/PlaceHolderText/" + relativePath);
}
} // namespace kvtest
