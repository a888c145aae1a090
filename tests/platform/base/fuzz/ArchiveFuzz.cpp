// Loads arbitrary bytes through the archive's readers: strings, counts, numbers and raw reads,
// in an order chosen by the data itself. Only CArchiveException may come out.
#include "platform/base/files/Archive.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMemFile file(std::string(reinterpret_cast<const char*>(data), size));
    CArchive ar(&file, CArchive::load);
    try {
        for (int step = 0; step < 64; ++step) {
            std::uint8_t op = 0;
            ar >> op;
            switch (op % 8) {
            case 0: {
                CString s;
                ar >> s;
                break;
            }
            case 1: {
                const std::uint64_t n = ar.ReadCount();
                // A counted run of strings, as the course file's string lists are read.
                for (std::uint64_t i = 0; i < n && i < 1000; ++i) {
                    CString s;
                    ar >> s;
                }
                break;
            }
            case 2: {
                RECT r;
                ar >> r;
                break;
            }
            case 3: {
                CTime t;
                ar >> t;
                (void)t.GetTime();
                break;
            }
            case 4: {
                double d;
                float f;
                ar >> d >> f;
                break;
            }
            case 5: {
                char buf[300];
                std::uint8_t n = 0;
                ar >> n;
                ar.Read(buf, n);
                break;
            }
            case 6: {
                bool b;
                int i;
                POINT p;
                ar >> b >> i >> p;
                break;
            }
            default: {
                std::uint32_t count = 0;
                ar >> count;
                for (std::uint32_t i = 0; i < count && i < 1000; ++i) {
                    CString a, b;
                    ar >> a >> b;
                }
                break;
            }
            }
        }
    } catch (const CArchiveException&) {
    }
    return 0;
}
