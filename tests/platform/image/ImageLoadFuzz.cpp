// libFuzzer target: every picture reader of the image toolkit, on any bytes. The first byte chooses
// the format code: 0 detect, then BMP, GIF, JPEG, PNG, ICO, TIFF, TGA, PCX, WMF, JPEG-2000, MNG.
#include "platform/image/CxImage.h"

#include "platform/image/Raster.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Metafiles render in a child, as in the program; a child that dies of anything but its own
    // limits ends the run, so that its report (on the shared stderr) is a finding, not a failed load.
    kv::image::SetMetafileChildFailuresFatal(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte chooses the format code to ask for (0 detects it); the rest is the file.
    if (size < 1) {
        return 0;
    }
    static const DWORD types[] = {CXIMAGE_FORMAT_UNKNOWN, CXIMAGE_FORMAT_BMP, CXIMAGE_FORMAT_GIF,
                                  CXIMAGE_FORMAT_JPG,     CXIMAGE_FORMAT_PNG, CXIMAGE_FORMAT_ICO,
                                  CXIMAGE_FORMAT_TIF,     CXIMAGE_FORMAT_TGA, CXIMAGE_FORMAT_PCX,
                                  CXIMAGE_FORMAT_WMF,     CXIMAGE_FORMAT_JP2, CXIMAGE_FORMAT_MNG};
    DWORD type = types[data[0] % (sizeof(types) / sizeof(types[0]))];
    CxImage img;
    if (img.Decode(data + 1, size - 1, type)) {
        // A size read from the header alone is the size the decoder gives.
        int width = 0;
        int height = 0;
        if (kv::image::PeekPictureSize(data + 1, size - 1, width, height) &&
            (static_cast<DWORD>(width) != img.GetWidth() || static_cast<DWORD>(height) != img.GetHeight())) {
            __builtin_trap();
        }
        // A decoded picture must be whole: touch every operation that walks its pixels.
        img.GetPixelColor(static_cast<long>(img.GetWidth()) - 1, static_cast<long>(img.GetHeight()) - 1);
        if (img.GetWidth() * img.GetHeight() <= 4096) {
            CxImage copy(img);
            copy.Resample2(7, 5, IM_LANCZOS);
            std::vector<BYTE> out;
            img.Encode(out, CXIMAGE_FORMAT_PNG);
        }
    }
    return 0;
}
