/*
 * Wraps one CXLAutomation for the chart dialog and turns the chart's picture file into clipboard
 * pixels. The file operations pass straight through, with fixed choices for the options the dialog
 * does not offer. Copying a chart is the longer path: the program writes a PNG file, which is
 * read, decoded, blended onto white and handed to the clipboard.
 */
#include "dialogs/excelchart/XLEzAutomation.h"

#include "platform/base/files/FileBytes.h"
#include "platform/image/Raster.h"
#include "platform/ui/desktop/Clipboard.h"

namespace {
// The chart's picture file as clipboard pixels.
bool XLReadPicture(const CString& file, kv::gfx::BitmapPixels& pixels) {
    std::string bytes;
    // Reads at most 256 << 20 = 268,435,456 bytes.
    if (!kv::ReadFileBytes(file, bytes, 256u << 20)) {
        return false;
    }
    kv::image::Raster raster;
    std::string error;
    if (!kv::image::DecodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), raster,
                              error)) {
        return false;
    }
    pixels.width = raster.width;
    pixels.height = raster.height;
    pixels.hasAlpha = false;
    // The cast comes first so the product is computed as size_t. A picture of 30000 by 30000 needs
    // 3,600,000,000 bytes, more than a 32-bit int can hold.
    pixels.bgra.resize(static_cast<std::size_t>(raster.width) * raster.height * 4);
    std::uint8_t* out = pixels.bgra.data();
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            // Transparent parts of the drawing become the white of a printed chart.
            const RGBQUAD c = raster.Color(x, y);
            // Each channel becomes (c * a + 255 * (255 - a)) / 255: alpha 0 gives 255, alpha 255
            // keeps c, and a black channel at alpha 128 gives 255 * 127 / 255 = 127.
            const int a = c.rgbReserved;
            *out++ = static_cast<std::uint8_t>((c.rgbBlue * a + 255 * (255 - a)) / 255);
            *out++ = static_cast<std::uint8_t>((c.rgbGreen * a + 255 * (255 - a)) / 255);
            *out++ = static_cast<std::uint8_t>((c.rgbRed * a + 255 * (255 - a)) / 255);
            *out++ = 255;
        }
    }
    return true;
}
} // namespace

CXLEzAutomation::CXLEzAutomation(BOOL bVisible) : m_pXLServer(std::make_unique<CXLAutomation>(bVisible)) {}

CXLEzAutomation::~CXLEzAutomation() = default;

// Also false after QuitExcel, which sets the application handle back to 0.
BOOL CXLEzAutomation::IsRunning() const {
    return m_pXLServer && m_pXLServer->HasApplication();
}

BOOL CXLEzAutomation::OpenFile(const CString& path) {
    return m_pXLServer->OpenWorkbook(path);
}

BOOL CXLEzAutomation::SaveFileAs(const CString& path) {
    return m_pXLServer->SaveWorkbookAs(path, xlWorkbookNormal, CString(), CString(), FALSE, FALSE);
}

BOOL CXLEzAutomation::SaveFile() {
    return m_pXLServer->SaveWorkbookIfChanged();
}

BOOL CXLEzAutomation::DiscardChanges() {
    return m_pXLServer->MarkWorkbookSaved();
}

// FALSE also comes back when the picture file cannot be read or decoded; the clipboard has been
// emptied by then.
BOOL CXLEzAutomation::CopyChartToClipboard() {
    ::OpenClipboard(nullptr);
    ::EmptyClipboard();
    ::CloseClipboard();
    CString file;
    if (!m_pXLServer->CopyActiveChart(file)) {
        return FALSE;
    }
    kv::gfx::BitmapPixels pixels;
    if (!XLReadPicture(file, pixels)) {
        return FALSE;
    }
    return kv::ui::SetClipboardPicture(pixels);
}

// The wrapper stays usable as an object, but with the handles at 0 its file and chart operations
// return FALSE.
void CXLEzAutomation::QuitExcel() {
    m_pXLServer->QuitExcel();
}
