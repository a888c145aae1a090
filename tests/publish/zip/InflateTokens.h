// A small raw-deflate decoder for the tests: it reports the blocks and the literal and match
// items of a stream, which zlib does not show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvtest {

struct DeflateItem {
    int literal = -1; // the byte, or -1 for a match
    int length = 0;
    int distance = 0;
};

struct DeflateBlock {
    int type = 0; // 0 stored, 1 fixed codes, 2 dynamic codes
    bool final = false;
    std::vector<DeflateItem> items; // empty for a stored block
    std::size_t storedLength = 0;
};

struct DecodedStream {
    bool ok = false;
    std::string error;
    std::vector<DeflateBlock> blocks;
    std::string data;
    std::size_t bytesUsed = 0;
};

DecodedStream DecodeDeflate(const std::vector<std::uint8_t>& in);

} // namespace kvtest
