// Any bytes as a PDF document in the PDF window's viewer: loading, fitting, paging and rendering
// never fail badly; a file that is no readable PDF leaves the viewer empty.
#include "platform/media/PdfView.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/kv-pdf-view-fuzz-" + std::to_string(getpid()) + ".pdf";
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    } else {
        return 0;
    }
    kv::media::PdfView view;
    view.SetViewRect(5, 5, 120, 90);
    if (view.Load(CString::FromUtf8(path))) {
        CxImage page;
        view.RenderPage(page);
        view.SetPage(view.PageCount());
        view.SetZoom(3.0);
        view.RenderPage(page);
    }
    std::remove(path.c_str());
    return 0;
}
