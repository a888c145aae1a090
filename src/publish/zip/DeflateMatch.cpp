// Match finder of the deflate engine: the sliding window, hash chains, the longest-match search
// and the lazy (levels 4 to 8) and greedy (levels 1 to 3) compressors.
#include "publish/zip/ZipCompressorState.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kv {
namespace {
struct LevelConfig {
    unsigned goodLength;
    unsigned maxLazy;
    unsigned niceLength;
    unsigned maxChain;
};

constexpr LevelConfig kLevels[9] = {
    {0, 0, 0, 0},         // unused
    {4, 4, 8, 4},         // 1
    {4, 5, 16, 8},        // 2
    {4, 6, 32, 32},       // 3
    {4, 4, 16, 16},       // 4
    {8, 16, 32, 32},      // 5
    {8, 16, 128, 128},    // 6
    {8, 32, 128, 256},    // 7
    {32, 128, 258, 1024}, // 8
};

constexpr WORD kFlagFast = 4; // general-purpose flag bits of levels 1 and 2
constexpr WORD kFlagSlow = 2; // and of level 8

inline std::uint16_t Load16(const BYTE* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

inline std::uint32_t Load32(const BYTE* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline std::uint64_t Load64(const BYTE* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// Number of equal leading bytes of a and b, at most 256, eight bytes per step.
inline unsigned CommonPrefix256(const BYTE* a, const BYTE* b) {
    static_assert(std::endian::native == std::endian::little,
                  "the first differing byte is the lowest set byte");
    unsigned n = 0;
    do {
        std::uint64_t x = Load64(a + n) ^ Load64(b + n);
        if (x != 0) {
            return n + (static_cast<unsigned>(std::countr_zero(x)) >> 3);
        }
        n += 8;
    } while (n < 256);
    return 256;
}
} // namespace

ZipCompressorState::ZipCompressorState(int level, DeflateReadFn read, DeflateFlushFn flush, void* context)
    : m_context(context), m_level(level), m_read(read), m_flush(flush) {
    m_windowUsed = sizeof m_window;
    // The chain links are read only for positions inserted since the last reset, so they need
    // zeroing once, not for every input.
    std::memset(m_links, 0, sizeof m_links);
    std::memset(m_staticLTree, 0, sizeof m_staticLTree);
    std::memset(m_staticDTree, 0, sizeof m_staticDTree);
    std::memset(m_dynLTree, 0, sizeof m_dynLTree);
    std::memset(m_dynDTree, 0, sizeof m_dynDTree);
    std::memset(m_blTree, 0, sizeof m_blTree);
    ClearForInput();
}

void ZipCompressorState::Reset(int level, DeflateReadFn read, DeflateFlushFn flush, void* context) {
    m_context = context;
    m_level = level;
    m_read = read;
    m_flush = flush;
    ClearForInput();
}

// Everything an input reads before writing, as a new state holds it. The fixed trees and code
// tables stay: they depend on nothing.
void ZipCompressorState::ClearForInput() {
    if (m_windowSlid || m_windowUsed > kBaseEnd) {
        ClearHashHeads();
        std::memset(m_window, 0, m_windowUsed);
        m_windowUsed = 0;
        m_windowSlid = false;
    }
    m_base = m_windowUsed;
    // The trees need nothing here: InitBlock clears their leaves, and BuildTree writes every
    // inner node before reading it.
    m_heapMax = 0;
    m_lastLit = 0;
    m_lastDist = 0;
    m_lastFlags = 0;
    m_flags = 0;
    m_optLen = 0;
    m_staticLen = 0;
    m_cmprBits = 0;
    m_inputLen = 0;
    m_fileType = nullptr;
    m_blockStart = 0;
    m_insH = 0;
    m_prevLength = 0;
    m_strStart = 0;
    m_matchStart = 0;
    m_eofile = false;
    m_prefetch = false;
    m_lookahead = 0;
    m_maxChainLength = 0;
    m_maxLazyMatch = 0;
    m_goodMatch = 0;
    m_niceMatch = 0;
    m_failure = nullptr;
}

void ZipCompressorState::ClearHashHeads() {
    std::memset(m_head, 0, sizeof m_head);
}

int ZipCompressorState::ReadIntoWindow(unsigned offset, unsigned size) {
    int n = ReadInput(m_window + offset, size);
    if (n > 0 && offset + static_cast<unsigned>(n) > m_windowUsed) {
        m_windowUsed = offset + static_cast<unsigned>(n);
    }
    return n;
}

void ZipCompressorState::StartBitWriter(BYTE* buffer, unsigned size) {
    m_bits.Start(buffer, size, m_flush, m_context);
}

void ZipCompressorState::StartMatching(WORD* generalFlags) {
    if (m_level < 1 || m_level > 8) {
        Fail("bad pack level");
        m_level = 8;
    }
    const LevelConfig& cfg = kLevels[m_level];
    m_maxLazyMatch = cfg.maxLazy;
    m_goodMatch = cfg.goodLength;
    m_niceMatch = cfg.niceLength;
    m_maxChainLength = cfg.maxChain;
    if (generalFlags != nullptr) {
        if (m_level <= 2) {
            *generalFlags |= kFlagFast;
        } else if (m_level >= 8) {
            *generalFlags |= kFlagSlow;
        }
    }
    m_strStart = m_base;
    m_blockStart = m_base;
    m_matchStart = m_base;
    m_prevLength = kMinMatch - 1;
    int n = ReadIntoWindow(m_base, kWindowSize - m_base);
    if (n <= 0) {
        m_eofile = true;
        m_lookahead = 0;
        return;
    }
    m_eofile = false;
    m_lookahead = static_cast<unsigned>(n);
    if (m_base != 0 && !ReadWholeAtBase()) {
        MoveInputToStart();
    }
    RefillIfShort();
    m_prefetch = m_lookahead >= kPrefetchFrom;
    m_insH = 0;
    UpdateHash(m_window[m_strStart]);
    UpdateHash(m_window[m_strStart + 1]);
}

// Nothing has been coded yet, so reading ahead only brings the reads the window would make later.
bool ZipCompressorState::ReadWholeAtBase() {
    const unsigned room = kWindowSize - m_base;
    while (m_lookahead < room) {
        int n = ReadIntoWindow(m_base + m_lookahead, room - m_lookahead);
        if (n <= 0) {
            m_eofile = true;
            return m_base + m_lookahead <= kBaseEnd;
        }
        m_lookahead += static_cast<unsigned>(n);
    }
    return false;
}

void ZipCompressorState::MoveInputToStart() {
    ClearHashHeads();
    std::memmove(m_window, m_window + m_base, m_lookahead);
    std::memset(m_window + m_lookahead, 0, m_windowUsed - m_lookahead);
    m_windowUsed = m_lookahead;
    m_base = 0;
    m_strStart = 0;
    m_blockStart = 0;
    m_matchStart = 0;
    if (!m_eofile) {
        int n = ReadIntoWindow(m_lookahead, kWindowSize - m_lookahead);
        if (n <= 0) {
            m_eofile = true;
        } else {
            m_lookahead += static_cast<unsigned>(n);
        }
    }
}

// Slides the window when the current position has reached its upper part, then reads more input.
void ZipCompressorState::FillWindow() {
    unsigned more = kWindowSize - m_lookahead - m_strStart;
    if (m_strStart >= kWSize + kMaxDist) {
        std::memcpy(m_window, m_window + kWSize, kWSize);
        m_windowSlid = true;
        m_matchStart -= kWSize;
        m_strStart -= kWSize;
        m_blockStart -= static_cast<long>(kWSize);
        SlideLinks(m_head);
        SlideLinks(m_links);
        more += kWSize;
    }
    if (!m_eofile) {
        if (more < 2) {
            Fail("more < 2");
        }
        int n = ReadIntoWindow(m_strStart + m_lookahead, more);
        if (n <= 0) {
            m_eofile = true;
        } else {
            m_lookahead += static_cast<unsigned>(n);
        }
    }
}

void ZipCompressorState::Refill() {
    while (m_lookahead < kMinLookahead && !m_eofile) {
        FillWindow();
    }
}

// Follows the hash chain whose first four positions are the lanes of chain; returns the best
// length (at least the previous match length) and sets m_matchStart when a longer match was found:
// the first candidate on the chain whose common prefix with the scan (at most kMaxMatch bytes) is
// the longest and longer than the previous match.
//
// The walk takes four candidates a step: the entry of the last one gives the next four, and it is
// loaded before the four are examined. A lane past one at or below the limit is never examined.
// Every candidate was inserted before the scan's position and lies below it: a chain holds only
// earlier positions, and an entry is overwritten only by a position kWSize on, by which time the
// positions it leads to are below the limit. Most candidates fail the first comparison, and the
// walk is laid out for that.
//
// While the best is shorter than eight bytes each candidate's prefix is measured outright from one
// eight-byte comparison and the best kept without a branch; a measure is exact at any length, so
// the walk finishes its group of four that way even when the best reaches eight bytes in it. From
// eight bytes on, a candidate can only win when its first bestLen + 1 bytes equal the scan's, so
// its first eight bytes and the eight that end there are compared first and most losers are
// dropped after two loads.
unsigned ZipCompressorState::LongestMatch(std::uint64_t chain) {
    return SearchChain(chain);
}

// The window and the links are used as members, not through local pointers: their offsets from
// this fold into each load, and no register is spent on them.
unsigned ZipCompressorState::SearchChain(std::uint64_t chain) {
    unsigned chainLength = m_maxChainLength;
    const unsigned strStart = m_strStart;
    const BYTE* scan = m_window + strStart;
    unsigned bestLen = m_prevLength;
    const unsigned niceMatch = m_niceMatch;
    const unsigned limit = strStart - m_base > kMaxDist ? strStart - kMaxDist : m_base;
    if (m_prevLength >= m_goodMatch) {
        chainLength >>= 2;
    }
    if (strStart + kMaxMatch + 8 > kWindowSize + kWindowSlack) {
        Fail("insufficient lookahead");
        return bestLen;
    }
    unsigned matchStart = m_matchStart;
    const std::uint64_t scanStart = Load64(scan);
    // Short best: measures one candidate outright; true ends the search.
    auto measure = [&](unsigned candidate) __attribute__((always_inline)) {
        const BYTE* match = m_window + candidate;
        const std::uint64_t x = Load64(match) ^ scanStart;
        const unsigned len =
            x != 0 ? static_cast<unsigned>(std::countr_zero(x)) >> 3
                   : std::min(8 + CommonPrefix256(scan + 8, match + 8), static_cast<unsigned>(kMaxMatch));
        const bool better = len > bestLen;
        matchStart = better ? candidate : matchStart;
        bestLen = better ? len : bestLen;
        return better && len >= niceMatch;
    };
    // True when the walk ends after the candidate whose successor is next.
    auto ends = [&](unsigned next) { return __builtin_expect(next <= limit || --chainLength == 0, 0); };
    bool longBest = bestLen >= 8;
    while (!longBest) {
        const unsigned c0 = Link1(chain);
        const unsigned c1 = Link2(chain);
        const unsigned c2 = Link3(chain);
        const unsigned c3 = Link4(chain);
        const std::uint64_t following = m_links[c3 & kWMask];
        if (measure(c0) || ends(c1)) {
            return EndSearch(matchStart, bestLen);
        }
        if (measure(c1) || ends(c2)) {
            return EndSearch(matchStart, bestLen);
        }
        if (measure(c2) || ends(c3)) {
            return EndSearch(matchStart, bestLen);
        }
        if (measure(c3) || ends(Link1(following))) {
            return EndSearch(matchStart, bestLen);
        }
        chain = following;
        longBest = bestLen >= 8;
    }
    std::uint64_t scanEnd = Load64(scan + bestLen - 7);
    // Examines one candidate; true ends the search.
    auto examine = [&](unsigned candidate) {
        const BYTE* match = m_window + candidate;
        if (Load64(match + bestLen - 7) != scanEnd || Load64(match) != scanStart) [[likely]] {
            return false;
        }
        const unsigned len =
            std::min(8 + CommonPrefix256(scan + 8, match + 8), static_cast<unsigned>(kMaxMatch));
        if (len > bestLen) {
            matchStart = candidate;
            bestLen = len;
            if (len >= niceMatch) {
                return true;
            }
            scanEnd = Load64(scan + bestLen - 7);
        }
        return false;
    };
    // The lanes of a chain entry decrease while they are above the limit, so a group whose last
    // lane is above it lies wholly inside the window; with more than four candidates left, the
    // walk then ends in the group only after its last candidate, when the next one is at or below
    // the limit.
    auto wholeGroup = [&](unsigned c3) { return c3 > limit && chainLength > 4; };
    for (;;) {
        const unsigned c0 = Link1(chain);
        const unsigned c1 = Link2(chain);
        const unsigned c2 = Link3(chain);
        const unsigned c3 = Link4(chain);
        const std::uint64_t following = m_links[c3 & kWMask];
        if (wholeGroup(c3)) {
            // Most groups hold no candidate that could win: one test for all four, on the least
            // of their differences from the scan's end (kept in one register).
            const BYTE* const ends8 = m_window + bestLen - 7;
            auto differs = [&](unsigned c) { return Load64(ends8 + c) ^ scanEnd; };
            const std::uint64_t least =
                std::min(std::min(differs(c0), differs(c1)), std::min(differs(c2), differs(c3)));
            if (least != 0) [[likely]] {
                chainLength -= 4;
                if (Link1(following) <= limit) {
                    return EndSearch(matchStart, bestLen);
                }
                chain = following;
                continue;
            }
        }
        if (examine(c0) || ends(c1) || examine(c1) || ends(c2) || examine(c2) || ends(c3) || examine(c3) ||
            ends(Link1(following))) {
            return EndSearch(matchStart, bestLen);
        }
        chain = following;
    }
}

unsigned ZipCompressorState::EndSearch(unsigned matchStart, unsigned bestLen) {
    if (m_strStart + bestLen > kWindowSize + kWindowSlack) {
        Fail("wild scan");
    }
    m_matchStart = matchStart;
    return bestLen;
}

std::uint64_t ZipCompressorState::Compress() {
    if (m_level <= 3) {
        return CompressGreedy();
    }
    return m_prefetch ? CompressLazy<true>() : CompressLazy<false>();
}

// A match is emitted only when the match at the next position is not longer. The last two
// positions are not searched: whatever a search found there would be cut to fewer than three bytes.
//
// The loop keeps the position, the lookahead, the match lengths and the hash in locals: the state's
// members live in memory, and as members every position would wait on their stores. They are
// written back for whatever reads them: m_strStart at every position (the tallies may read it),
// the rest before a search or a refill.
template <bool Prefetch> std::uint64_t ZipCompressorState::CompressLazy() {
    const unsigned base = m_base;
    const unsigned maxLazyMatch = m_maxLazyMatch;
    unsigned strStart = m_strStart;
    unsigned lookahead = m_lookahead;
    unsigned matchStart = m_matchStart;
    unsigned h = m_insH;
    auto insert = [&](unsigned pos) { return InsertString<Prefetch>(pos, h); };
    std::uint64_t hashChain = 0;
    // 0 right after a match was emitted and at the start, when the position before holds no
    // literal to emit: the flag of a match available lives in the length.
    unsigned matchLength = 0;
    while (lookahead != 0) {
        m_strStart = strStart;
        unsigned hashHead = 0;
        if (lookahead >= static_cast<unsigned>(kMinMatch)) {
            hashChain = insert(strStart);
            PrefetchNextCandidate<Prefetch>(strStart + 1);
            hashHead = Link1(hashChain);
        }
        const unsigned prevLength = matchLength;
        const unsigned prevMatch = matchStart;
        matchLength = kMinMatch - 1;

        if (hashHead > base && prevLength < maxLazyMatch && strStart - hashHead <= kMaxDist) {
            if (m_niceMatch > lookahead) {
                m_niceMatch = lookahead;
            }
            m_prevLength = std::max(prevLength, static_cast<unsigned>(kMinMatch - 1));
            m_matchStart = matchStart;
            matchLength = Prefetch ? LongestMatch(hashChain) : SearchChain(hashChain);
            matchStart = m_matchStart;
            if (matchLength > lookahead) {
                matchLength = lookahead;
            }
            // A three-byte match far back costs more than three literals.
            if (matchLength == static_cast<unsigned>(kMinMatch) && strStart - matchStart > kTooFar) {
                matchLength = kMinMatch - 1;
            }
        }

        if (prevLength >= static_cast<unsigned>(kMinMatch) && matchLength <= prevLength) {
            const unsigned maxInsert = strStart + lookahead - kMinMatch;
            const bool flush = TallyMatch(strStart - 1 - prevMatch, prevLength - kMinMatch);
            lookahead -= prevLength - 1;
            const unsigned last = std::min(strStart + prevLength - 2, maxInsert);
            for (unsigned pos = strStart + 1; pos <= last; ++pos) {
                insert(pos);
            }
            strStart += prevLength - 1;
            matchLength = 0;
            if (flush) {
                m_strStart = strStart;
                FlushBlockAtCurrent(false);
                m_blockStart = static_cast<long>(strStart);
            }
        } else if (prevLength != 0) {
            if (TallyLiteral(m_window[strStart - 1])) {
                FlushBlockAtCurrent(false);
                m_blockStart = static_cast<long>(strStart);
            }
            ++strStart;
            --lookahead;
        } else {
            ++strStart;
            --lookahead;
        }
        if (lookahead < kMinLookahead && !m_eofile) [[unlikely]] {
            m_strStart = strStart;
            m_lookahead = lookahead;
            m_matchStart = matchStart;
            Refill();
            strStart = m_strStart;
            lookahead = m_lookahead;
            matchStart = m_matchStart;
        }
    }
    m_strStart = strStart;
    m_lookahead = 0;
    m_matchStart = matchStart;
    m_insH = h;
    if (matchLength != 0) {
        TallyLiteral(m_window[strStart - 1]);
    }
    return FlushBlockAtCurrent(true);
}

// Every match of three or more bytes is emitted at once.
std::uint64_t ZipCompressorState::CompressGreedy() {
    std::uint64_t hashChain = 0;
    unsigned matchLength = 0;
    m_prevLength = kMinMatch - 1;
    while (m_lookahead != 0) {
        if (m_lookahead >= static_cast<unsigned>(kMinMatch)) {
            hashChain = InsertString(m_strStart);
        }
        const unsigned hashHead = Link1(hashChain);
        if (hashHead > m_base && m_strStart - hashHead <= kMaxDist) {
            if (m_niceMatch > m_lookahead) {
                m_niceMatch = m_lookahead;
            }
            matchLength = LongestMatch(hashChain);
            if (matchLength > m_lookahead) {
                matchLength = m_lookahead;
            }
        }
        bool flush;
        if (matchLength >= static_cast<unsigned>(kMinMatch)) {
            flush = TallyMatch(m_strStart - m_matchStart, matchLength - kMinMatch);
            m_lookahead -= matchLength;
            if (matchLength <= m_maxLazyMatch && m_lookahead >= static_cast<unsigned>(kMinMatch)) {
                --matchLength;
                do {
                    ++m_strStart;
                    hashChain = InsertString(m_strStart);
                } while (--matchLength != 0);
                ++m_strStart;
            } else {
                m_strStart += matchLength;
                matchLength = 0;
                m_insH = m_window[m_strStart];
                UpdateHash(m_window[m_strStart + 1]);
            }
        } else {
            flush = TallyLiteral(m_window[m_strStart]);
            --m_lookahead;
            ++m_strStart;
        }
        if (flush) {
            FlushBlockAtCurrent(false);
            m_blockStart = static_cast<long>(m_strStart);
        }
        RefillIfShort();
    }
    return FlushBlockAtCurrent(true);
}

} // namespace kv
