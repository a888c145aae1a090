/*
 * Turns a raw deflate stream back into its data and into the list of literals and matches that
 * make it up. DecodeDeflate walks the blocks in order, reading through one shared Bits cursor,
 * builds the Huffman tables a coded block needs and hands them to DecodeCodes, which appends both
 * items and bytes. Output from all blocks goes into one string, because a match may point back
 * into an earlier block. Malformed or short input is thrown as an exception and becomes the error
 * text of the result at the top.
 */
#include "InflateTokens.h"

#include <array>
#include <stdexcept>

namespace kvtest {
namespace {
// Length symbols 257 to 285 index this table and the next as symbol minus 257: 266 gives entry 9,
// base 13 plus one extra bit, so 13 or 14.
constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distances work the same way: symbol 6 is 9 plus two extra bits, 9 to 12. The last entry reaches
// 24577 + 8191 = 32768, the full window.
constexpr int kDistBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// A dynamic block sends the lengths of its code-length code in this order, so that rarely used
// ones at the end can be left out.
constexpr int kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

struct Bits {
    const std::vector<std::uint8_t>& in;
    std::size_t pos = 0;
    int bit = 0;
    // Takes n bits, lowest bit of each byte first, and puts the first one read into bit 0 of the
    // result. With n of 0 it returns 0 without looking at the input, so a symbol without extra
    // bits needs no further data.
    int Get(int n) {
        int v = 0;
        for (int i = 0; i < n; ++i) {
            if (pos >= in.size()) {
                throw std::runtime_error("input ends early");
            }
            v |= ((in[pos] >> bit) & 1) << i;
            if (++bit == 8) {
                bit = 0;
                ++pos;
            }
        }
        return v;
    }
    void Align() {
        if (bit != 0) {
            bit = 0;
            ++pos;
        }
    }
};

// Canonical Huffman decoding table: counts per length and symbols in code order.
struct Huffman {
    std::array<int, 16> count{};
    std::vector<int> symbols;
    explicit Huffman(const std::vector<int>& lengths) {
        for (int len : lengths) {
            count[static_cast<std::size_t>(len)]++;
        }
        // Length 0 means an unused symbol; counting it would shift the offsets of the real codes.
        count[0] = 0;
        std::array<int, 16> offs{};
        for (int len = 1; len < 16; ++len) {
            offs[static_cast<std::size_t>(len)] =
                offs[static_cast<std::size_t>(len - 1)] + count[static_cast<std::size_t>(len - 1)];
        }
        symbols.resize(lengths.size());
        // Ascending symbols fill the slots of their length in turn. Lengths {2, 1, 3, 3} give
        // symbols {1, 0, 2, 3}.
        for (std::size_t s = 0; s < lengths.size(); ++s) {
            if (lengths[s] != 0) {
                symbols[static_cast<std::size_t>(offs[static_cast<std::size_t>(lengths[s])]++)] =
                    static_cast<int>(s);
            }
        }
    }
    // Reads one bit at a time, highest code bit first; first is the lowest code of the current
    // length and index the slot of its symbol. With lengths {2, 1, 3, 3}, bits 1, 0 miss at length
    // 1 (first becomes 2) and match code 2 at length 2: slot 1, symbol 0.
    int Decode(Bits& b) const {
        int code = 0;
        int first = 0;
        int index = 0;
        for (int len = 1; len < 16; ++len) {
            code |= b.Get(1);
            int c = count[static_cast<std::size_t>(len)];
            if (code - c < first) {
                return symbols[static_cast<std::size_t>(index + (code - first))];
            }
            index += c;
            first += c;
            first <<= 1;
            code <<= 1;
        }
        throw std::runtime_error("bad code");
    }
};

void DecodeCodes(Bits& b, const Huffman& lit, const Huffman& dist, DeflateBlock& block, std::string& out) {
    for (;;) {
        int sym = lit.Decode(b);
        if (sym < 256) {
            block.items.push_back({sym, 0, 0});
            out.push_back(static_cast<char>(sym));
        } else if (sym == 256) {
            return;
        } else {
            sym -= 257;
            if (sym >= 29) {
                throw std::runtime_error("bad length code");
            }
            int len = kLengthBase[sym] + b.Get(kLengthExtra[sym]);
            int ds = dist.Decode(b);
            if (ds >= 30) {
                throw std::runtime_error("bad distance code");
            }
            int d = kDistBase[ds] + b.Get(kDistExtra[ds]);
            if (static_cast<std::size_t>(d) > out.size()) {
                throw std::runtime_error("distance too far back");
            }
            block.items.push_back({-1, len, d});
            // Copied byte by byte, since a match may overlap its own output: with distance 2 and
            // length 5, "ab" is followed by "ababa".
            for (int i = 0; i < len; ++i) {
                out.push_back(out[out.size() - static_cast<std::size_t>(d)]);
            }
        }
    }
}
} // namespace

DecodedStream DecodeDeflate(const std::vector<std::uint8_t>& in) {
    DecodedStream result;
    Bits b{in};
    try {
        bool last = false;
        while (!last) {
            DeflateBlock block;
            last = b.Get(1) != 0;
            block.final = last;
            block.type = b.Get(2);
            if (block.type == 0) {
                b.Align();
                int len = b.Get(16);
                int nlen = b.Get(16);
                if ((len ^ 0xFFFF) != nlen) {
                    throw std::runtime_error("stored length and complement differ");
                }
                for (int i = 0; i < len; ++i) {
                    result.data.push_back(static_cast<char>(b.Get(8)));
                }
                block.storedLength = static_cast<std::size_t>(len);
            } else if (block.type == 1) {
                std::vector<int> l(288);
                for (int i = 0; i < 288; ++i) {
                    l[static_cast<std::size_t>(i)] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
                }
                // Only 30 of the 32 five-bit distance codes exist; the other two end in "bad
                // code".
                DecodeCodes(b, Huffman(l), Huffman(std::vector<int>(30, 5)), block, result.data);
            } else if (block.type == 2) {
                int nlen = b.Get(5) + 257;
                int ndist = b.Get(5) + 1;
                int ncode = b.Get(4) + 4;
                std::vector<int> cl(19);
                for (int i = 0; i < ncode; ++i) {
                    cl[static_cast<std::size_t>(kOrder[i])] = b.Get(3);
                }
                Huffman clh(cl);
                std::vector<int> lengths;
                // One run of lengths covers both alphabets, so a repeat may cross from the literal
                // codes into the distance codes. It is split only after the total has been
                // checked.
                while (static_cast<int>(lengths.size()) < nlen + ndist) {
                    int sym = clh.Decode(b);
                    if (sym < 16) {
                        lengths.push_back(sym);
                    } else if (sym == 16) {
                        if (lengths.empty()) {
                            throw std::runtime_error("repeat without a length");
                        }
                        int rep = 3 + b.Get(2);
                        lengths.insert(lengths.end(), static_cast<std::size_t>(rep), lengths.back());
                    } else if (sym == 17) {
                        lengths.insert(lengths.end(), static_cast<std::size_t>(3 + b.Get(3)), 0);
                    } else {
                        lengths.insert(lengths.end(), static_cast<std::size_t>(11 + b.Get(7)), 0);
                    }
                }
                if (static_cast<int>(lengths.size()) != nlen + ndist) {
                    throw std::runtime_error("code lengths overrun");
                }
                std::vector<int> ll(lengths.begin(), lengths.begin() + nlen);
                std::vector<int> dl(lengths.begin() + nlen, lengths.end());
                DecodeCodes(b, Huffman(ll), Huffman(dl), block, result.data);
            } else {
                throw std::runtime_error("block type 3");
            }
            // A block is added only when complete, so after an error the list ends before the
            // broken block, while data keeps the bytes decoded so far.
            result.blocks.push_back(std::move(block));
        }
        // A partly read last byte counts as used.
        b.Align();
        result.bytesUsed = b.pos;
        result.ok = true;
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

} // namespace kvtest
