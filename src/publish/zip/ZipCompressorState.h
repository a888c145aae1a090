// The deflate coder (RFC 1951) of the ZIP writer: a hash-chain match finder with lazy evaluation,
// a block splitter and a Huffman coder that picks stored, fixed-code or dynamic-code blocks.
// It pulls input through a read callback and pushes output through a flush callback; it touches
// no file itself.
#pragma once

#include "platform/base/core/Types.h"
#include "publish/zip/DeflateBitWriter.h"

#include <cstddef>
#include <cstdint>

namespace kv {

// Reads up to size bytes into buf; returns the count, 0 or -1 at the end of the input.
using DeflateReadFn = int (*)(void* context, BYTE* buf, unsigned size);

struct DeflateTreeNode {
    WORD fc; // frequency, or the code once assigned
    WORD dl; // parent while the tree is built, then the code length
};

struct DeflateTreeDesc {
    DeflateTreeNode* dynTree;
    const DeflateTreeNode* staticTree; // none for the bit-length tree
    const int* extraBits;
    int extraBase;
    int elems;
    int maxLength;
    int maxCode;
};

class ZipCompressorState {
public:
    static constexpr int kMinMatch = 3;
    static constexpr int kMaxMatch = 258;
    static constexpr unsigned kWSize = 32768;
    static constexpr unsigned kWMask = kWSize - 1;
    static constexpr unsigned kMinLookahead = kMaxMatch + kMinMatch + 1;
    static constexpr unsigned kMaxDist = kWSize - kMinLookahead;
    static constexpr int kHashBits = 15;
    static constexpr unsigned kHashSize = 1u << kHashBits;
    static constexpr unsigned kHashMask = kHashSize - 1;
    static constexpr int kHashShift = 5;
    static constexpr unsigned kTooFar = 4096;
    static constexpr unsigned kLitBufSize = 32768;
    static constexpr unsigned kDistBufSize = 32768;
    static constexpr unsigned kWindowSize = 2 * kWSize;
    // Zeroed bytes behind the window: a match scan near the end of the input may read up to
    // kMaxMatch bytes (in 8-byte steps) past the current position.
    static constexpr unsigned kWindowSlack = kMaxMatch + 16;

    static constexpr int kLengthCodes = 29;
    static constexpr int kLiterals = 256;
    static constexpr int kEndBlock = 256;
    static constexpr int kLCodes = kLiterals + 1 + kLengthCodes;
    static constexpr int kDCodes = 30;
    static constexpr int kBLCodes = 19;
    static constexpr int kHeapSize = 2 * kLCodes + 1;
    static constexpr int kMaxBits = 15;
    static constexpr int kMaxBLBits = 7;

    // level 1 to 8; others record "bad pack level" when the match state starts.
    ZipCompressorState(int level, DeflateReadFn read, DeflateFlushFn flush, void* context);
    // Makes the state as a new one would be, for the next input: one state serves every entry of
    // an archive, and only what the last input dirtied is cleared.
    void Reset(int level, DeflateReadFn read, DeflateFlushFn flush, void* context);
    ZipCompressorState(const ZipCompressorState&) = delete;
    ZipCompressorState& operator=(const ZipCompressorState&) = delete;

    // The bit writer fills buffer (size bytes, at least 64) and hands it to the flush callback when full.
    void StartBitWriter(BYTE* buffer, unsigned size);
    // Code tables and fixed trees; attributes is the entry's internal-attributes field, left as it is.
    void InitTrees(WORD* internalAttributes);
    // Level parameters, first window fill; sets the level's bits in the entry's flags.
    void StartMatching(WORD* generalFlags);
    // Compresses the whole input; returns the compressed size in bytes.
    std::uint64_t Compress();

    // Text of the last internal check that failed, or null.
    const char* FailureReason() const { return m_failure; }
    // The flush callback did not take all bytes at least once.
    bool OutputFailed() const { return m_bits.Failed(); }

private:
    // ---- block coder ----
    void InitBlock();
    // Record a literal, or a match (dist >= 1, lc = length - 3); true asks for a block end.
    bool TallyLiteral(unsigned c) {
        const unsigned n = m_lastLit;
        m_lBuf[n] = static_cast<BYTE>(c);
        m_dynLTree[c].fc++;
        m_lastLit = n + 1;
        return TallyEnd(n + 1);
    }
    [[gnu::always_inline]] bool TallyMatch(unsigned dist, unsigned lc) {
        const unsigned n = m_lastLit;
        m_lBuf[n] = static_cast<BYTE>(lc);
        --dist;
        unsigned dcode = DistCode(dist);
        if (dist >= kMaxDist || lc > static_cast<unsigned>(kMaxMatch - kMinMatch) ||
            dcode >= static_cast<unsigned>(kDCodes)) {
            BadMatch();
            dcode = 0;
        }
        m_dynLTree[m_lengthCode[lc] + kLiterals + 1].fc++;
        m_dynDTree[dcode].fc++;
        m_dBuf[m_lastDist++] = static_cast<std::uint16_t>(dist);
        m_flags |= static_cast<BYTE>(1u << (n & 7));
        m_lastLit = n + 1;
        return TallyEnd(n + 1);
    }
    // count: the items of the block, the last one included.
    bool TallyEnd(unsigned count) {
        // Only a count that completes a group of eight or fills the buffer (one below a multiple
        // of eight) can end the block.
        return ((count + 1) & 7) <= 1 && TallyGroupEnd(count);
    }
    bool TallyGroupEnd(unsigned count) {
        if ((count & 7) == 0) {
            m_flagBuf[m_lastFlags++] = m_flags;
            m_flags = 0;
            return (count & 0xFFF) == 0 && m_level > 2 && EndsBlockEarly();
        }
        // The distance buffer, which takes no more items than the literal one, is never full first.
        static_assert(kDistBufSize >= kLitBufSize - 1 && kLitBufSize % 8 == 0);
        return count == kLitBufSize - 1;
    }
    bool EndsBlockEarly() const;
    void BadMatch();
    unsigned DistCode(unsigned dist) const {
        return dist < 256 ? m_distCode[dist] : m_distCode[256 + (dist >> 7)];
    }
    // Heap entries of BuildTree: frequency, depth and node in one integer, ordered by the first two.
    static std::uint64_t HeapEntry(unsigned freq, unsigned depth, int node) {
        return (std::uint64_t{freq} << 32) | (std::uint64_t{depth} << 16) | static_cast<unsigned>(node);
    }
    static std::uint64_t HeapKey(std::uint64_t entry) { return entry >> 16; }
    static constexpr std::uint64_t kHeapEnd = ~std::uint64_t{0}; // above every key
    static unsigned HeapDepth(std::uint64_t entry) { return static_cast<unsigned>(entry >> 16) & 0xFFFF; }
    static int HeapNode(std::uint64_t entry) { return static_cast<int>(entry & 0xFFFF); }
    static void PqDownHeap(std::uint64_t* heap, int k);
    void GenBitLen(DeflateTreeDesc* desc);
    void GenCodes(DeflateTreeNode* tree, int maxCode);
    void BuildTree(DeflateTreeDesc* desc);
    void ScanTree(DeflateTreeNode* tree, int maxCode);
    int BuildBLTree();
    void SendAllTrees(int lcodes, int dcodes, int blcodes);
    void CompressBlock(const DeflateTreeNode* ltree, const DeflateTreeNode* dtree);
    // Ends the current block (input buf of storedLen bytes, or null when it left the window).
    std::uint64_t FlushBlock(const BYTE* buf, std::uint32_t storedLen, bool eof);
    std::uint64_t FlushBlockAtCurrent(bool eof);

    // ---- match finder ----
    void ClearForInput();
    void ClearHashHeads();
    void FillWindow();
    // Reads into the window at offset and keeps the high-water mark of what was written there.
    int ReadIntoWindow(unsigned offset, unsigned size);
    // Reads the input at m_base until it ends or fills the window; true when it fits below kBaseEnd.
    bool ReadWholeAtBase();
    // Gives up m_base for an input that did not fit there: clears the tables and moves what was
    // read to the window's start, as a new state would hold it.
    void MoveInputToStart();
    // Inlined: the match loop calls it at every position, and it rarely has anything to do.
    void RefillIfShort() {
        if (m_lookahead < kMinLookahead && !m_eofile) [[unlikely]] {
            Refill();
        }
    }
    void Refill();
    [[gnu::noinline]] unsigned LongestMatch(std::uint64_t chain);
    // LongestMatch's body, inlined into the loop for inputs shorter than the window: their
    // searches are short, and the call's cost counts.
    [[gnu::always_inline]] inline unsigned SearchChain(std::uint64_t chain);
    // Keeps the search's best start and returns its length.
    unsigned EndSearch(unsigned matchStart, unsigned bestLen);
    // Prefetch: whether the input fills the window (m_prefetch), fixed per input so that the
    // loop tests no flag per position.
    template <bool Prefetch> std::uint64_t CompressLazy();
    std::uint64_t CompressGreedy();
    void UpdateHash(BYTE c) { m_insH = ((m_insH << kHashShift) ^ c) & kHashMask; }
    // The hash of the three bytes at p, as three updates of the rolling hash leave it.
    static unsigned HashAt(const BYTE* p) {
        return ((unsigned{p[0]} << (2 * kHashShift)) ^ (unsigned{p[1]} << kHashShift) ^ p[2]) & kHashMask;
    }
    // Inserts pos into its hash chain; returns the chain as it was (its first four positions).
    std::uint64_t InsertString(unsigned pos) {
        return m_prefetch ? InsertString<true>(pos) : InsertString<false>(pos);
    }
    // An insert prefetches the head entry the insert this many positions on will read: on input
    // that matches little, the inserts' loads from the table would otherwise wait one after another.
    static constexpr unsigned kInsertAhead = 8;
    template <bool Prefetch> std::uint64_t InsertString(unsigned pos) {
        return InsertString<Prefetch>(pos, m_insH);
    }
    // The same with the rolling hash in hash, which a loop may keep in a register.
    template <bool Prefetch> std::uint64_t InsertString(unsigned pos, unsigned& hash) {
        if constexpr (Prefetch) {
            __builtin_prefetch(&m_head[HashAt(m_window + pos + kInsertAhead)]);
        }
        hash = ((hash << kHashShift) ^ m_window[pos + kMinMatch - 1]) & kHashMask;
        const std::uint64_t chain = m_head[hash];
        m_links[pos & kWMask] = chain;
        m_head[hash] = (chain << 16) | pos;
        return chain;
    }
    // The window bytes of the first candidate of the search at pos, as far as the chain is known.
    template <bool Prefetch> void PrefetchNextCandidate(unsigned pos) const {
        if constexpr (Prefetch) {
            __builtin_prefetch(m_window + Link1(m_head[HashAt(m_window + pos)]));
        }
    }
    static unsigned Link1(std::uint64_t links) { return static_cast<unsigned>(links) & 0xFFFF; }
    static unsigned Link2(std::uint64_t links) { return static_cast<unsigned>(links >> 16) & 0xFFFF; }
    static unsigned Link3(std::uint64_t links) { return static_cast<unsigned>(links >> 32) & 0xFFFF; }
    static unsigned Link4(std::uint64_t links) { return static_cast<unsigned>(links >> 48); }
    // After the window slid by kWSize: each 16-bit link m becomes m - kWSize when m >= kWSize
    // and 0 otherwise, that is m's low 15 bits where its top bit is set.
    template <std::size_t N> static void SlideLinks(std::uint64_t (&table)[N]) {
        constexpr std::uint64_t kTopBits = 0x8000800080008000ull;
        for (std::uint64_t& links : table) {
            links &= ((links & kTopBits) >> 15) * 0x7FFF;
        }
    }
    int ReadInput(BYTE* buf, unsigned size) { return m_read(m_context, buf, size); }
    void Fail(const char* reason) { m_failure = reason; }

    // callbacks and level
    void* m_context;
    int m_level;
    DeflateReadFn m_read;
    DeflateFlushFn m_flush;

    // tree state
    DeflateTreeNode m_dynLTree[kHeapSize];
    DeflateTreeNode m_dynDTree[2 * kDCodes + 1];
    DeflateTreeNode m_staticLTree[kLCodes + 2];
    DeflateTreeNode m_staticDTree[kDCodes];
    DeflateTreeNode m_blTree[2 * kBLCodes + 1];
    DeflateTreeDesc m_lDesc;
    DeflateTreeDesc m_dDesc;
    DeflateTreeDesc m_blDesc;
    WORD m_blCount[kMaxBits + 1];
    // The run-length coded code lengths of the literal and distance trees, as ScanTree found them.
    std::uint16_t m_treeItems[kLCodes + kDCodes];
    unsigned m_treeItemCount = 0;
    int m_heap[2 * kLCodes + 1]; // from m_heapMax on: the nodes of the last tree built, by frequency
    int m_heapMax = 0;
    BYTE m_lengthCode[kMaxMatch - kMinMatch + 1];
    BYTE m_distCode[512];
    BYTE m_lBuf[kLitBufSize];
    std::uint16_t m_dBuf[kDistBufSize];
    BYTE m_flagBuf[kLitBufSize / 8];
    unsigned m_lastLit = 0;
    unsigned m_lastDist = 0;
    unsigned m_lastFlags = 0;
    BYTE m_flags = 0;              // bit k: item k of the current group of eight is a match
    std::uint32_t m_optLen = 0;    // bits of the current block with the dynamic trees
    std::uint32_t m_staticLen = 0; // bits of the current block with the fixed trees
    std::uint64_t m_cmprBits = 0;  // compressed length so far, in bits
    std::uint64_t m_inputLen = 0;
    WORD* m_fileType = nullptr;
    bool m_staticBuilt = false;

    DeflateBitWriter m_bits;

    // match state
    BYTE m_window[kWindowSize + kWindowSlack];
    unsigned m_windowUsed = 0; // bytes of m_window written since it was last zeroed
    bool m_windowSlid = false;
    // Inputs follow one another in the window until one slides it or does not fit: each starts
    // at m_base, where the last one ended, and every position of an earlier input, being below
    // m_base, reads as no position at all, as 0 does. So neither the tables nor the window are
    // cleared between inputs, and a search or a slide sees what it would in a new state, where
    // the input starts at 0. Up to kBaseEnd no slide can happen, and the zeroes a search may read
    // behind the input are the window's own.
    static constexpr unsigned kBaseEnd = kWindowSize - kMinLookahead;
    unsigned m_base = 0;
    // The hash chains, four links to an entry: m_links[p modulo kWSize] holds in bits 0-15 the
    // previous position with the hash of p, and the ones two, three and four steps on above it;
    // m_head[h] holds the last position with hash h and the three before it. Entries are written
    // when their position is inserted and are what the chain holds whenever the match finder can
    // reach them. An insert reads one entry and writes two; the walk loads one entry for four
    // candidates. Lanes past a link at or below m_base are never read.
    std::uint64_t m_links[kWSize];
    std::uint64_t m_head[kHashSize];
    // Prefetches pay only on inputs that fill the window: the tables a shorter one touches stay
    // in the nearest caches.
    static constexpr unsigned kPrefetchFrom = 65536;
    bool m_prefetch = false;
    long m_blockStart = 0;
    unsigned m_insH = 0;
    unsigned m_prevLength = 0;
    unsigned m_strStart = 0;
    unsigned m_matchStart = 0;
    bool m_eofile = false;
    unsigned m_lookahead = 0;
    unsigned m_maxChainLength = 0;
    unsigned m_maxLazyMatch = 0;
    unsigned m_goodMatch = 0;
    unsigned m_niceMatch = 0;

    const char* m_failure = nullptr;
};

} // namespace kv
