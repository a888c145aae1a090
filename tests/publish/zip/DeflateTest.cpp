/*
 * Checks the raw deflate coder in two ways: one-shot through kv::DeflateBuffer, and through a
 * kv::ZipCompressorState that reads and writes by callbacks. The compressed bytes then go either
 * to zlib's inflate, which proves that the input comes back, or to kvtest::DecodeDeflate, which
 * also exposes the blocks, literals and matches the coder chose. Where the state is driven
 * directly, its output is compared with the one-shot result for the same input and level. Inputs
 * are generated from fixed seeds, so a failing case repeats exactly.
 */
#include "publish/zip/Deflate.h"
#include "publish/zip/ZipCompressorState.h"

#include "InflateTokens.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

std::string RandomBytes(std::size_t n, unsigned seed) {
    // The standard fixes the number sequence of mt19937 for a given seed, so a seed names the same
    // bytes on every platform. The cast below keeps the low 8 bits of each draw.
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (auto& c : s) {
        c = static_cast<char>(rng());
    }
    return s;
}

// Text with the statistics of markup: words from a small vocabulary, tags and line breaks.
std::string MarkupText(std::size_t n, unsigned seed) {
    static const char* words[] = {"<div class=\"page\">",
                                  "</div>",
                                  "<p>",
                                  "</p>",
                                  "course",
                                  "screen",
                                  "the",
                                  "question",
                                  "answer",
                                  "function",
                                  "var ",
                                  "return",
                                  "{",
                                  "}",
                                  "\n",
                                  "  ",
                                  "ksv.updatePage(",
                                  ");",
                                  "color: #336699;",
                                  "learner",
                                  "score",
                                  "=",
                                  "\"",
                                  " "};
    std::mt19937 rng(seed);
    std::string s;
    // The loop overshoots n by up to one word and a space, and the resize cuts the excess, perhaps
    // in mid-word. The exact length matters to callers that aim at a window edge, such as 65536
    // against 65537.
    while (s.size() < n) {
        s += words[rng() % (sizeof words / sizeof words[0])];
        s += ' ';
    }
    s.resize(n);
    return s;
}

std::string ZlibInflate(const std::vector<std::uint8_t>& in, std::size_t expected, int* rcOut = nullptr) {
    // The 16 spare bytes let a stream that decodes to more than expected show up as a longer
    // string, instead of being cut to the right length and passing.
    std::string out(expected + 16, '\0');
    z_stream z{};
    // Negative window bits select raw deflate with a 32 KB window (2 to the 15th), with no zlib
    // header or checksum around the data.
    inflateInit2(&z, -15);
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    int rc = inflate(&z, Z_FINISH);
    // avail_out is the room left over, so the difference is what was written: with 1 byte expected
    // the buffer holds 17, and 16 left over gives a length of 1.
    out.resize(out.size() - z.avail_out);
    inflateEnd(&z);
    if (rcOut != nullptr) {
        *rcOut = rc;
    }
    return out;
}

kv::DeflateOutput Deflate(const std::string& s, int level = 8) {
    return kv::DeflateBuffer(reinterpret_cast<const BYTE*>(s.data()), s.size(), level);
}

TEST(Deflate, EmptyInputIsOneFixedBlockWithTheEndCodeOnly) {
    kv::DeflateOutput out = kv::DeflateBuffer(nullptr, 0, 8);
    EXPECT_EQ(out.failure, nullptr);
    // Bits are packed from the lowest up. 0x03 holds the final flag (1) and block type 1 in the
    // next two bits; the end code is seven zero bits, which makes 10 bits in all and so two bytes.
    EXPECT_EQ(out.data, (std::vector<BYTE>{0x03, 0x00}));
    kvtest::DecodedStream d = kvtest::DecodeDeflate(out.data);
    ASSERT_TRUE(d.ok) << d.error;
    ASSERT_EQ(d.blocks.size(), 1u);
    EXPECT_EQ(d.blocks[0].type, 1);
    EXPECT_TRUE(d.blocks[0].final);
    EXPECT_TRUE(d.blocks[0].items.empty());
}

// Sizes around the window's edges: the first fill, the slide point and the end of the window.
TEST(Deflate, RoundTripsThroughZlibAtEveryLevel) {
    struct Case {
        const char* what;
        std::string data;
    };
    std::vector<Case> cases = {
        {"one byte", "x"},
        {"two bytes", "xy"},
        {"short text", "The quick brown fox jumps over the lazy dog. The quick brown fox."},
        {"markup 5000", MarkupText(5000, 1)},
        {"markup ending near the slide point", MarkupText(65274 + 100, 2)},
        {"markup filling the window", MarkupText(65536, 3)},
        {"markup one past the window", MarkupText(65537, 4)},
        {"markup ending past the slack of a slid window", MarkupText(98100, 5)},
        {"markup 400000", MarkupText(400000, 6)},
        {"random 70000", RandomBytes(70000, 7)},
        {"one byte repeated", std::string(100000, 'A')},
        {"two bytes alternating",
         [] {
             std::string s;
             for (int i = 0; i < 50000; ++i) {
                 s += (i & 1) ? 'b' : 'a';
             }
             return s;
         }()},
    };
    for (const Case& c : cases) {
        for (int level = 1; level <= 8; ++level) {
            SCOPED_TRACE(std::string(c.what) + " level " + std::to_string(level));
            kv::DeflateOutput out = Deflate(c.data, level);
            EXPECT_EQ(out.failure, nullptr);
            int rc = 0;
            EXPECT_EQ(ZlibInflate(out.data, c.data.size(), &rc), c.data);
            // Equal bytes alone would not show that the stream is properly closed: inflate returns
            // Z_STREAM_END only after the end of a block marked final.
            EXPECT_EQ(rc, Z_STREAM_END);
        }
    }
}

// Window position 0 is never a match candidate (0 marks an empty chain), so the second byte is a
// literal too.
TEST(Deflate, OneRepeatedByteIsLiteralsThenLongestMatchesAtDistanceOne) {
    std::string data(300 * 1024, '\x5A');
    kv::DeflateOutput out = Deflate(data);
    kvtest::DecodedStream d = kvtest::DecodeDeflate(out.data);
    ASSERT_TRUE(d.ok) << d.error;
    ASSERT_EQ(d.data, data);
    // Blocks may end anywhere in the run, so their items are joined before the sequence is
    // checked.
    std::vector<kvtest::DeflateItem> items;
    for (const auto& b : d.blocks) {
        items.insert(items.end(), b.items.begin(), b.items.end());
    }
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0].literal, 0x5A);
    EXPECT_EQ(items[1].literal, 0x5A);
    std::size_t covered = 2;
    for (std::size_t i = 2; i < items.size(); ++i) {
        ASSERT_EQ(items[i].literal, -1) << "item " << i;
        EXPECT_EQ(items[i].distance, 1);
        // The last match takes what is left and may be shorter. Here 307200 bytes less 2 literals
        // leave 307198, which is 1190 matches of 258 and one of 178.
        if (i + 1 < items.size()) {
            EXPECT_EQ(items[i].length, 258) << "item " << i;
        }
        covered += static_cast<std::size_t>(items[i].length);
    }
    EXPECT_EQ(covered, data.size());
    EXPECT_LT(out.data.size(), 1000u);
}

// Incompressible input is sent in stored blocks whose length fits 16 bits, each at most the
// 32767 items of the literal buffer; the whole stays within 5 bytes per block and the final 2.
TEST(Deflate, IncompressibleInputIsStoredWithLengthAndComplement) {
    for (std::size_t n :
         {std::size_t{1000}, std::size_t{32768}, std::size_t{1} << 20, std::size_t{1000000}}) {
        SCOPED_TRACE(n);
        std::string data = RandomBytes(n, static_cast<unsigned>(n));
        kv::DeflateOutput out = Deflate(data);
        kvtest::DecodedStream d = kvtest::DecodeDeflate(out.data);
        ASSERT_TRUE(d.ok) << d.error;
        EXPECT_EQ(d.data, data);
        for (const auto& b : d.blocks) {
            // The final block is exempt, since a short tail may be cheaper in another block type.
            if (!b.final) {
                EXPECT_EQ(b.type, 0);
                EXPECT_LE(b.storedLength, 65535u);
            }
        }
        // Rounds up to whole blocks of 32767: 32768 bytes count as 2, giving a bound of 32780. The
        // second check divides by 32768, counts 1 block there and so allows only 32775.
        std::size_t blocks = (n + 32766) / 32767;
        EXPECT_LE(out.data.size(), n + 5 * blocks + 2);
        EXPECT_LE(out.data.size(), n + 5 * ((n + 32767) / 32768) + 2);
    }
}

TEST(Deflate, ShortTextUsesFixedCodesAndLongTextDynamicCodes) {
    kvtest::DecodedStream shortText = kvtest::DecodeDeflate(Deflate("hello, hello").data);
    ASSERT_TRUE(shortText.ok);
    ASSERT_EQ(shortText.blocks.size(), 1u);
    EXPECT_EQ(shortText.blocks[0].type, 1);

    // A dynamic block has to carry its own code tables, a cost that 12 characters cannot win back
    // but 20000 characters of repetitive markup can.
    kvtest::DecodedStream longText = kvtest::DecodeDeflate(Deflate(MarkupText(20000, 9)).data);
    ASSERT_TRUE(longText.ok);
    EXPECT_EQ(longText.blocks[0].type, 2);
}

// A three-byte match more than 4096 bytes back is written as three literals; nearer, it is a match.
TEST(Deflate, FarThreeByteMatchIsWrittenAsLiterals) {
    std::mt19937 rng(11);
    auto filler = [&](std::size_t n) {
        std::string s(n, '\0');
        for (auto& c : s) {
            // Yields only 'd' to 'z', so the closing "abc" has a single earlier occurrence, the
            // one at the start.
            c = static_cast<char>('d' + rng() % 23);
        }
        return s;
    };
    for (std::size_t gap : {std::size_t{4000}, std::size_t{5000}}) {
        SCOPED_TRACE(gap);
        // The '#' moves the first "abc" to position 1, because position 0 is never a match
        // candidate. The second starts at gap + 4, so the distance is gap + 3: 4003 is within the
        // limit of 4096, 5003 is beyond it.
        std::string data = "#abc" + filler(gap) + "abc";
        kvtest::DecodedStream d = kvtest::DecodeDeflate(Deflate(data).data);
        ASSERT_TRUE(d.ok);
        ASSERT_EQ(d.data, data);
        const auto& items = d.blocks.back().items;
        ASSERT_FALSE(items.empty());
        if (gap + 3 <= 4096) {
            ASSERT_EQ(items.back().literal, -1);
            EXPECT_EQ(items.back().length, 3);
            EXPECT_EQ(items.back().distance, static_cast<int>(gap + 3));
        } else {
            ASSERT_GE(items.size(), 3u);
            EXPECT_EQ(items[items.size() - 1].literal, 'c');
            EXPECT_EQ(items[items.size() - 2].literal, 'b');
            EXPECT_EQ(items[items.size() - 3].literal, 'a');
        }
    }
}

// Repeats just inside and just beyond the greatest distance: the window slides, and no distance
// passes 32506.
TEST(Deflate, DistancesNeverPassTheGreatestDistance) {
    for (std::size_t period : {std::size_t{32000}, std::size_t{32600}}) {
        SCOPED_TRACE(period);
        // Random bytes hardly repeat within a chunk, so long matches can come only from the chunk
        // before, at a distance of exactly one period.
        std::string chunk = RandomBytes(period, static_cast<unsigned>(period));
        std::string data;
        while (data.size() < 300000) {
            data += chunk;
        }
        kvtest::DecodedStream d = kvtest::DecodeDeflate(Deflate(data).data);
        ASSERT_TRUE(d.ok) << d.error;
        ASSERT_EQ(d.data, data);
        int longest = 0;
        for (const auto& b : d.blocks) {
            for (const auto& it : b.items) {
                longest = std::max(longest, it.distance);
            }
        }
        EXPECT_LE(longest, 32506);
        // With a period of 32600 the previous copy is out of reach and only chance matches remain,
        // so just the upper limit is checked for it.
        if (period <= 32506) {
            EXPECT_EQ(longest, static_cast<int>(period));
        }
    }
}

// Hands an input to the coder in pieces of at most maxPiece bytes (of random sizes up to that
// when rng is set) and collects what it writes.
struct PieceIo {
    // Borrowed: the string must outlive the coding run.
    const std::string* data;
    std::size_t maxPiece;
    std::mt19937* rng = nullptr;
    std::size_t pos = 0;
    std::vector<std::uint8_t> out;

    static int Read(void* ctx, BYTE* buf, unsigned size) {
        auto* s = static_cast<PieceIo*>(ctx);
        // Adding 1 gives sizes from 1 to maxPiece, so a random piece is never 0 bytes while input
        // remains.
        const std::size_t piece = s->rng != nullptr ? 1 + (*s->rng)() % s->maxPiece : s->maxPiece;
        // Once pos reaches the end the middle term is 0, and the returned 0 tells the coder that
        // the input is over.
        std::size_t n = std::min<std::size_t>({size, s->data->size() - s->pos, piece});
        std::memcpy(buf, s->data->data() + s->pos, n);
        s->pos += n;
        return static_cast<int>(n);
    }
    static unsigned Flush(void* ctx, const BYTE* buf, unsigned* count) {
        auto* s = static_cast<PieceIo*>(ctx);
        // The count is saved before it is cleared, because the return value must report how many
        // bytes were taken. A callback that returns 0 instead counts as refusing the output, as
        // RefusedOutputAndBadLevelAreReported shows.
        unsigned n = *count;
        s->out.insert(s->out.end(), buf, buf + n);
        *count = 0;
        return n;
    }
};

// Codes one input with a state set up for it; returns the compressed size.
std::uint64_t RunState(kv::ZipCompressorState& state, WORD* attributes, WORD* flags) {
    // Lives only for this call, so the compressed bytes must be collected through the flush
    // callback. The state must be newly constructed or Reset before it comes here.
    BYTE buffer[16384];
    state.StartBitWriter(buffer, sizeof buffer);
    state.InitTrees(attributes);
    state.StartMatching(flags);
    return state.Compress();
}

// The read callback may deliver any amount at a time; the output does not depend on it.
TEST(Deflate, OutputDoesNotDependOnHowTheInputArrives) {
    // Random bytes between two stretches of text make the coder change block types along the way.
    std::string data = MarkupText(300000, 12) + RandomBytes(40000, 13) + MarkupText(100000, 14);
    std::mt19937 rng{5};
    PieceIo io{&data, 700, &rng, 0, {}};
    auto state = std::make_unique<kv::ZipCompressorState>(8, PieceIo::Read, PieceIo::Flush, &io);
    WORD attributes = 0;
    WORD flags = 8;
    std::uint64_t size = RunState(*state, &attributes, &flags);
    EXPECT_EQ(state->FailureReason(), nullptr);
    EXPECT_FALSE(state->OutputFailed());
    // The coder adds 2 to the value the caller put in and keeps the 8 that was there.
    EXPECT_EQ(flags, 8 | 2);
    EXPECT_EQ(attributes, 0);
    EXPECT_EQ(size, io.out.size());
    EXPECT_EQ(io.out, Deflate(data).data);
}

// One state codes inputs one after another; each must come out as from a new state, whether it
// fits behind the one before, fills the window to its end, does not fit, is empty or slides.
TEST(Deflate, ReusedStateGivesEachInputTheBytesOfANewOne) {
    const std::string text = MarkupText(200000, 21);
    std::vector<std::string> inputs;
    std::size_t from = 0;
    // 65274 bytes fill the window up to where no slide can happen yet.
    for (std::size_t size : {30000, 30000, 5274, 1, 0, 3, 40000, 30000, 100000, 10, 65274, 65275, 2, 20000}) {
        inputs.push_back(text.substr(from, size));
        // Neighbouring inputs overlap in the text: the first two share 22081 bytes, so history
        // left over from the previous input would yield matches and change the output. The start
        // stays below 100000 and the longest size is 100000, so substr never comes up short of the
        // 200000 bytes.
        from = (from + 7919) % 100000;
    }
    for (int level : {3, 8}) {
        for (std::size_t piece : {std::size_t{700}, std::size_t{1} << 20}) {
            std::unique_ptr<kv::ZipCompressorState> state;
            for (const std::string& input : inputs) {
                // A new context for each input. The one the state last used is gone by now, so
                // Reset has to receive the new address before the state runs again.
                PieceIo io{&input, piece, nullptr, 0, {}};
                if (!state) {
                    state =
                        std::make_unique<kv::ZipCompressorState>(level, PieceIo::Read, PieceIo::Flush, &io);
                } else {
                    state->Reset(level, PieceIo::Read, PieceIo::Flush, &io);
                }
                WORD attributes = 0;
                WORD flags = 0;
                RunState(*state, &attributes, &flags);
                ASSERT_EQ(state->FailureReason(), nullptr);
                ASSERT_EQ(io.out, Deflate(input, level).data)
                    << "level " << level << ", reads of " << piece << ", " << input.size() << " bytes";
            }
        }
    }
}

TEST(Deflate, RefusedOutputAndBadLevelAreReported) {
    auto refuse = [](void*, const BYTE*, unsigned*) -> unsigned { return 0; };
    int calls = 0;
    auto limitedRead = [](void* ctx, BYTE* buf, unsigned size) -> int {
        int* c = static_cast<int*>(ctx);
        // The first 20 calls fill the whole buffer and later ones report the end of input, so the
        // run ends even if the coder goes on reading after its output was refused.
        if (++*c > 20) {
            return 0;
        }
        std::memset(buf, 'q', size);
        return static_cast<int>(size);
    };
    auto state = std::make_unique<kv::ZipCompressorState>(8, limitedRead, refuse, &calls);
    BYTE buffer[16384];
    WORD attributes = 0;
    WORD flags = 0;
    state->StartBitWriter(buffer, sizeof buffer);
    state->InitTrees(&attributes);
    state->StartMatching(&flags);
    state->Compress();
    EXPECT_TRUE(state->OutputFailed());

    // Level 9 lies just past the accepted range of 1 to 8. The error comes back as text in
    // failure.
    kv::DeflateOutput bad = kv::DeflateBuffer(reinterpret_cast<const BYTE*>("abc"), 3, 9);
    ASSERT_NE(bad.failure, nullptr);
    EXPECT_STREQ(bad.failure, "bad pack level");
}

// On text our level 8 stays within a fraction of a percent of zlib's level 8.
TEST(Deflate, TextCompressesAboutAsWellAsZlibLevelEight) {
    std::string data = MarkupText(500000, 21);
    kv::DeflateOutput out = Deflate(data);
    // A worst-case size, so a single deflate call with Z_FINISH has room for the whole stream.
    uLongf zlen = compressBound(static_cast<uLong>(data.size()));
    std::vector<Bytef> z(zlen);
    z_stream s{};
    // Raw deflate with a 32 KB window, so no header or checksum bytes distort the comparison of
    // sizes.
    deflateInit2(&s, 8, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    s.next_in = reinterpret_cast<Bytef*>(data.data());
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = z.data();
    s.avail_out = static_cast<uInt>(z.size());
    deflate(&s, Z_FINISH);
    double ratio = static_cast<double>(out.data.size()) / static_cast<double>(s.total_out);
    deflateEnd(&s);
    // Only a larger result can fail: if zlib needed 100000 bytes, ours would have to stay below
    // 101000.
    EXPECT_LT(ratio, 1.01);
}

} // namespace
