// Any bytes as the start of a Flash movie: the header reader never reads outside them and gives a
// size or 0 x 0.
#include "objects/media/FlashHeaderReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kv::FlashFrameSize frame = kv::ParseFlashHeader(data, size);
    (void)frame;
    return 0;
}
