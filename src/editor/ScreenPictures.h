// The screen pictures of the application shell (saved screenshots) drawn by the canvas renderer;
// registered for as long as the object lives.
#pragma once

#include "shell/Screenshot.h"

namespace kv::editor {
class CanvasRenderer;

class ScreenPictures : public kv::ScreenRenderer {
public:
    explicit ScreenPictures(CanvasRenderer& renderer);
    ~ScreenPictures() override;
    ScreenPictures(const ScreenPictures&) = delete;
    ScreenPictures& operator=(const ScreenPictures&) = delete;

    int GetScreenType(const CMetaMPage& screen) override;
    HBITMAP RenderScreenBitmap(const CMetaMPage& screen, int width, int height) override;

private:
    CanvasRenderer& m_renderer;
    kv::ScreenRenderer* m_previous;
};
} // namespace kv::editor
