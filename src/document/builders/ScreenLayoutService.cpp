#include "document/builders/ScreenLayoutService.h"

#include "document/KestrovaDoc.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/ComponentTypes.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/Gdi.h"
#include "platform/image/CxImage.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

namespace kv {
namespace {
struct DesignedPart {
    int part;
    RECT rect; // on the base page of 1008 x 680
};

// The stand-in layout: bar, panels and buttons inside the content area of the base page.
constexpr DesignedPart kDesignedParts[] = {
    {20, {36, 92, 972, 120}},   // question bar
    {21, {36, 121, 972, 301}},  // top panel above the word tiles
    {22, {36, 121, 972, 221}},  // top panel
    {23, {36, 480, 972, 580}},  // bottom panel
    {24, {880, 590, 972, 620}}, // Done button
    {25, {36, 320, 178, 350}},  // first tile of the first row
    {26, {36, 370, 178, 400}},  // first tile of the second row
    {27, {36, 92, 972, 580}},   // the Flash question's panel
    {28, {36, 92, 972, 580}},   // activity heading
    {29, {36, 92, 972, 580}},   // memory heading
    {30, {780, 590, 872, 620}}, // Print button
};

class StandInLayout : public ScreenLayoutService {
public:
    CRect PartRectangle(int part, const std::vector<CComponentBase*>&) override {
        return StandInPartRectangle(part);
    }
    void LayOutBanner() override {}
    bool RenderBackground(const CKestrovaDoc& doc, bool popupForm, bool publishForm, CxImage& out) override;
};

// The page in the background colour: one pixel expanded over the page.
bool FillPage(CxImage& out, int w, int h, COLORREF colour) {
    const RGBQUAD q = CxImage::ToQuad(colour);
    CxImage pixel(1, 1, 24, CXIMAGE_FORMAT_BMP);
    pixel.SetPixelColor(0, 0, q);
    return pixel.Expand(w, h, q, &out);
}

bool StandInLayout::RenderBackground(const CKestrovaDoc& doc, bool popupForm, bool publishForm,
                                     CxImage& out) {
    if (doc.BackgroundScreen == nullptr) {
        return false;
    }
    std::vector<CComponentBase*> drawn;
    for (POSITION pos = doc.BackgroundScreen->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = doc.BackgroundScreen->Components.GetNext(pos);
        auto* part = dynamic_cast<kv::NumberedPartRole*>(c);
        if (c->GetType() == kv::kBackgroundImage && part != nullptr &&
            BackgroundPartLeftOut(part->GetPartNumber(), popupForm, publishForm)) {
            continue;
        }
        drawn.push_back(c);
    }
    if (!FillPage(out, kv::GetCoursePageWidth(), kv::GetCoursePageHeight(), doc.BgColor)) {
        return false;
    }
    if (drawn.empty()) {
        return true;
    }
    CBitmap bitmap;
    if (!bitmap.Attach(kv::gdi::ToObj(out.MakeBitmap()))) {
        return false;
    }
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr)) {
        return false;
    }
    CBitmap* old = dc.SelectObject(&bitmap);
    for (CComponentBase* c : drawn) {
        c->Draw(&dc);
    }
    dc.SelectObject(old);
    return out.CreateFromHBITMAP(bitmap);
}

StandInLayout g_standIn;
ScreenLayoutService* g_service = nullptr;
} // namespace

ScreenLayoutService& GetScreenLayoutService() {
    return g_service != nullptr ? *g_service : g_standIn;
}

ScreenLayoutService* SetScreenLayoutService(ScreenLayoutService* service) {
    ScreenLayoutService* previous = g_service;
    g_service = service;
    return previous;
}

CRect StandInPartRectangle(int part) {
    for (const DesignedPart& d : kDesignedParts) {
        if (d.part == part) {
            const float ws = kv::GetWidthScale();
            const float hs = kv::GetHeightScale();
            return CRect(static_cast<int>(ws * d.rect.left), static_cast<int>(hs * d.rect.top),
                         static_cast<int>(ws * d.rect.right), static_cast<int>(hs * d.rect.bottom));
        }
    }
    return CRect(0, 0, 0, 0);
}

bool BackgroundPartLeftOut(int code, bool popupForm, bool publishForm) {
    if (!publishForm) {
        return false;
    }
    // The page writes the course title itself (coursetitle): a second copy in the picture would
    // lie under it.
    const bool pageDraws = (code >= 0 && code <= 8) || code == 13 || code == 14 || code == 16 || code == 17 ||
                           code == 18 || code == 19 || code == 32;
    return pageDraws || (popupForm && (code == 10 || code == 11));
}
} // namespace kv
