#include "editor/ScreenPictures.h"

#include "document/MetaMPage.h"
#include "editor/CanvasRenderer.h"

namespace kv::editor {
ScreenPictures::ScreenPictures(CanvasRenderer& renderer)
    : m_renderer(renderer), m_previous(kv::SetScreenRenderer(this)) {}

ScreenPictures::~ScreenPictures() {
    kv::SetScreenRenderer(m_previous);
}

int ScreenPictures::GetScreenType(const CMetaMPage& screen) {
    return screen.Type;
}

HBITMAP ScreenPictures::RenderScreenBitmap(const CMetaMPage& screen, int width, int height) {
    CBitmap out;
    // Rendering shows the screen's lines (a page object's Show), so the screen is not const here.
    if (!m_renderer.RenderScreenBitmap(const_cast<CMetaMPage*>(&screen), out, 0, 0, width, height)) {
        return nullptr;
    }
    return reinterpret_cast<HBITMAP>(out.Detach());
}
} // namespace kv::editor
