// Block coder of the deflate engine: symbol tallies, Huffman tree construction with length
// limits, the tree description of dynamic blocks, and the choice among stored, fixed-code and
// dynamic-code blocks.
#include "publish/zip/ZipCompressorState.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace kv {
namespace {
constexpr int kExtraLBits[ZipCompressorState::kLengthCodes] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kExtraDBits[ZipCompressorState::kDCodes] = {
    0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int kExtraBLBits[ZipCompressorState::kBLCodes] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                            0, 0, 0, 0, 0, 0, 2, 3, 7};
// Order in which the bit-length code lengths are sent.
constexpr BYTE kBLOrder[ZipCompressorState::kBLCodes] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                         11, 4,  12, 3, 13, 2, 14, 1, 15};
constexpr int kRep3To6 = 16;
constexpr int kRepZ3To10 = 17;
constexpr int kRepZ11To138 = 18;
// Four nodes are read as two 64-bit words: frequency or code in the low half of each 32 bits.
static_assert(sizeof(DeflateTreeNode) == 4 && std::endian::native == std::endian::little);
constexpr std::uint64_t kFreqBits = 0x0000FFFF0000FFFFull;
constexpr std::uint64_t kLengthBits = 0xFFFF0000FFFF0000ull;

// Calls visit(n) for each node n below count, passing over four at once where none has a bit of
// mask (two nodes' worth) set.
template <class Visit>
void VisitNodes(const DeflateTreeNode* tree, int count, std::uint64_t mask, Visit&& visit) {
    int n = 0;
    for (; n + 4 <= count; n += 4) {
        std::uint64_t four[2];
        std::memcpy(four, tree + n, sizeof four);
        if (((four[0] | four[1]) & mask) == 0) {
            continue;
        }
        visit(n);
        visit(n + 1);
        visit(n + 2);
        visit(n + 3);
    }
    for (; n < count; ++n) {
        visit(n);
    }
}

constexpr unsigned kStoredBlock = 0;
constexpr unsigned kStaticTrees = 1;
constexpr unsigned kDynTrees = 2;

constexpr std::array<BYTE, 256> MakeByteReversal() {
    std::array<BYTE, 256> r{};
    for (unsigned n = 0; n < 256; ++n) {
        unsigned v = 0;
        for (int b = 0; b < 8; ++b) {
            v |= ((n >> b) & 1u) << (7 - b);
        }
        r[n] = static_cast<BYTE>(v);
    }
    return r;
}

constexpr std::array<BYTE, 256> kByteReversal = MakeByteReversal();

// Per match length - 3: its length code in bits 0-7, the count of extra bits in bits 8-15 and
// their value above.
constexpr std::array<std::uint32_t, 256> MakeLengthInfo() {
    std::array<std::uint32_t, 256> info{};
    unsigned lc = 0;
    for (unsigned code = 0; code < ZipCompressorState::kLengthCodes - 1; ++code) {
        const auto extraBits = static_cast<unsigned>(kExtraLBits[code]);
        for (unsigned n = 0; n < (1u << extraBits); ++n) {
            info[lc++] = code | (extraBits << 8) | (n << 16);
        }
    }
    // Length 258 has a code of its own, without extra bits, in place of the last one of 284.
    info[255] = ZipCompressorState::kLengthCodes - 1;
    return info;
}

// Per distance - 1 below 256, then per (distance - 1) / 128 from 256 on: its distance code in
// bits 0-7, the count of extra bits in bits 8-15 and the code's first distance - 1 above.
constexpr std::array<std::uint32_t, 512> MakeDistInfo() {
    std::array<std::uint32_t, 512> info{};
    unsigned dist = 0;
    for (unsigned code = 0; code < ZipCompressorState::kDCodes; ++code) {
        const auto extraBits = static_cast<unsigned>(kExtraDBits[code]);
        const unsigned entry = code | (extraBits << 8) | (dist << 16);
        for (unsigned n = 0; n < (1u << extraBits); ++n, ++dist) {
            info[dist < 256 ? dist : 256 + (dist >> 7)] = entry;
        }
    }
    return info;
}

constexpr std::array<std::uint32_t, 256> kLengthInfo = MakeLengthInfo();
constexpr std::array<std::uint32_t, 512> kDistInfo = MakeDistInfo();

// The len (1 to 16) low bits of code in reverse order.
unsigned BitReverse(unsigned code, int len) {
    const unsigned r16 = (unsigned{kByteReversal[code & 0xFF]} << 8) | kByteReversal[(code >> 8) & 0xFF];
    return r16 >> (16 - len);
}
} // namespace

void ZipCompressorState::InitTrees(WORD* internalAttributes) {
    m_fileType = internalAttributes;
    m_lDesc = {m_dynLTree, m_staticLTree, kExtraLBits, kLiterals + 1, kLCodes, kMaxBits, 0};
    m_dDesc = {m_dynDTree, m_staticDTree, kExtraDBits, 0, kDCodes, kMaxBits, 0};
    m_blDesc = {m_blTree, nullptr, kExtraBLBits, 0, kBLCodes, kMaxBLBits, 0};
    m_cmprBits = 0;
    m_inputLen = 0;
    if (m_staticBuilt) {
        InitBlock();
        return;
    }
    int length = 0;
    int code = 0;
    for (code = 0; code < kLengthCodes - 1; ++code) {
        for (int n = 0; n < (1 << kExtraLBits[code]); ++n) {
            m_lengthCode[length++] = static_cast<BYTE>(code);
        }
    }
    if (length != 256) {
        Fail("ct_init: length != 256");
    }
    // Length 258 has a code of its own (285); it overwrites the last entry of code 284.
    m_lengthCode[length - 1] = static_cast<BYTE>(code);

    int dist = 0;
    for (code = 0; code < 16; ++code) {
        for (int n = 0; n < (1 << kExtraDBits[code]); ++n) {
            m_distCode[dist++] = static_cast<BYTE>(code);
        }
    }
    if (dist != 256) {
        Fail("ct_init: dist != 256");
    }
    dist >>= 7; // from now on, distances are divided by 128
    for (; code < kDCodes; ++code) {
        for (int n = 0; n < (1 << (kExtraDBits[code] - 7)); ++n) {
            m_distCode[256 + dist++] = static_cast<BYTE>(code);
        }
    }
    if (dist != 256) {
        Fail("ct_init: 256+dist != 512");
    }

    std::memset(m_blCount, 0, sizeof m_blCount);
    int n = 0;
    while (n <= 143) {
        m_staticLTree[n++].dl = 8;
        m_blCount[8]++;
    }
    while (n <= 255) {
        m_staticLTree[n++].dl = 9;
        m_blCount[9]++;
    }
    while (n <= 279) {
        m_staticLTree[n++].dl = 7;
        m_blCount[7]++;
    }
    while (n <= 287) {
        m_staticLTree[n++].dl = 8;
        m_blCount[8]++;
    }
    GenCodes(m_staticLTree, kLCodes + 1);
    for (n = 0; n < kDCodes; ++n) {
        m_staticDTree[n].dl = 5;
        m_staticDTree[n].fc = static_cast<WORD>(BitReverse(static_cast<unsigned>(n), 5));
    }
    m_staticBuilt = true;
    InitBlock();
}

void ZipCompressorState::InitBlock() {
    // Code lengths too: BuildTree writes every leaf's before anything reads it.
    std::memset(m_dynLTree, 0, kLCodes * sizeof m_dynLTree[0]);
    std::memset(m_dynDTree, 0, kDCodes * sizeof m_dynDTree[0]);
    std::memset(m_blTree, 0, kBLCodes * sizeof m_blTree[0]);
    m_dynLTree[kEndBlock].fc = 1;
    m_optLen = 0;
    m_staticLen = 0;
    m_lastLit = 0;
    m_lastDist = 0;
    m_lastFlags = 0;
    m_flags = 0;
}

// Restores the heap property below slot k. An entry carries its ordering key above its node:
// smaller frequency first, smaller depth on a tie; of equal children the later one is taken, and
// the entry stops above the first child whose key is not below its own. Every slot after the last
// entry, up to twice the heap's length and one, holds kHeapEnd, which stops the entry without a
// test of the length. (a <= (b | 0xFFFF) is HeapKey(a) <= HeapKey(b).)
void ZipCompressorState::PqDownHeap(std::uint64_t* heap, int k) {
    const std::uint64_t v = heap[k];
    for (;;) {
        int j = k << 1;
        if (heap[j + 1] <= (heap[j] | 0xFFFF)) {
            ++j;
        }
        if (v <= (heap[j] | 0xFFFF)) {
            break;
        }
        heap[k] = heap[j];
        k = j;
    }
    heap[k] = v;
}

// Code lengths from the tree in the heap's sorted part, cut to the descriptor's longest length;
// adds the block's dynamic and fixed bit lengths.
void ZipCompressorState::GenBitLen(DeflateTreeDesc* desc) {
    DeflateTreeNode* tree = desc->dynTree;
    const int* extra = desc->extraBits;
    int base = desc->extraBase;
    int maxCode = desc->maxCode;
    int maxLength = desc->maxLength;
    const DeflateTreeNode* stree = desc->staticTree;
    int overflow = 0;

    for (int bits = 0; bits <= kMaxBits; ++bits) {
        m_blCount[bits] = 0;
    }
    // The root gets length 0; each node one more than its parent.
    tree[m_heap[m_heapMax]].dl = 0;
    int h;
    for (h = m_heapMax + 1; h < kHeapSize; ++h) {
        int n = m_heap[h];
        int bits = tree[tree[n].dl].dl + 1;
        if (bits > maxLength) {
            bits = maxLength;
            ++overflow;
        }
        tree[n].dl = static_cast<WORD>(bits);
        if (n > maxCode) {
            continue; // not a leaf
        }
        m_blCount[bits]++;
        int xbits = n >= base ? extra[n - base] : 0;
        std::uint32_t f = tree[n].fc;
        m_optLen += f * static_cast<std::uint32_t>(bits + xbits);
        if (stree != nullptr) {
            m_staticLen += f * static_cast<std::uint32_t>(stree[n].dl + xbits);
        }
    }
    if (overflow == 0) {
        return;
    }
    do {
        int bits = maxLength - 1;
        while (m_blCount[bits] == 0) {
            --bits;
        }
        m_blCount[bits]--;        // a leaf moves one level down
        m_blCount[bits + 1] += 2; // with an overflowing leaf as its sibling
        m_blCount[maxLength]--;
        overflow -= 2;
    } while (overflow > 0);
    // Deal the counts out again, longest first, to the leaves in frequency order.
    h = kHeapSize;
    for (int bits = maxLength; bits != 0; --bits) {
        int n = m_blCount[bits];
        while (n != 0) {
            int m = m_heap[--h];
            if (m > maxCode) {
                continue;
            }
            if (tree[m].dl != bits) {
                m_optLen += static_cast<std::uint32_t>((bits - static_cast<int>(tree[m].dl)) *
                                                       static_cast<int>(tree[m].fc));
                tree[m].dl = static_cast<WORD>(bits);
            }
            --n;
        }
    }
}

// Canonical codes from the lengths and m_blCount, stored bit-reversed.
void ZipCompressorState::GenCodes(DeflateTreeNode* tree, int maxCode) {
    WORD nextCode[kMaxBits + 1];
    unsigned code = 0;
    for (int bits = 1; bits <= kMaxBits; ++bits) {
        code = (code + m_blCount[bits - 1]) << 1;
        nextCode[bits] = static_cast<WORD>(code);
    }
    if (code + m_blCount[kMaxBits] - 1 != (1u << kMaxBits) - 1) {
        Fail("inconsistent bit counts");
    }
    auto assign = [&](int n) {
        const int len = tree[n].dl;
        if (len != 0) {
            tree[n].fc = static_cast<WORD>(BitReverse(nextCode[len]++, len));
        }
    };
    VisitNodes(tree, maxCode + 1, kLengthBits, assign);
}

// The leaves' code lengths must be 0 on entry (InitBlock clears them); those of the leaves with a
// frequency are written again here.
void ZipCompressorState::BuildTree(DeflateTreeDesc* desc) {
    DeflateTreeNode* tree = desc->dynTree;
    const DeflateTreeNode* stree = desc->staticTree;
    int elems = desc->elems;
    int maxCode = -1;
    int node = elems;
    std::uint64_t heap[2 * kLCodes + 2];
    int heapLen = 0;

    m_heapMax = kHeapSize;
    // Every leaf's entry is written and kept when its frequency is not 0, without a branch.
    auto add = [&](int n) {
        const unsigned freq = tree[n].fc;
        heap[heapLen + 1] = HeapEntry(freq, 0, n);
        heapLen += freq != 0 ? 1 : 0;
    };
    VisitNodes(tree, elems, kFreqBits, add);
    if (heapLen != 0) {
        maxCode = HeapNode(heap[heapLen]); // leaves were taken in order
    }
    // The format needs at least one distance code, and two codes to make a tree.
    while (heapLen < 2) {
        int added = maxCode < 2 ? ++maxCode : 0;
        tree[added].fc = 1;
        heap[++heapLen] = HeapEntry(1, 0, added);
        m_optLen--;
        if (stree != nullptr) {
            m_staticLen -= stree[added].dl;
        }
    }
    desc->maxCode = maxCode;
    std::fill(heap + heapLen + 1, heap + 2 * heapLen + 2, kHeapEnd);

    for (int n = heapLen / 2; n >= 1; --n) {
        PqDownHeap(heap, n);
    }
    do {
        const std::uint64_t a = heap[1];
        heap[1] = heap[heapLen];
        heap[heapLen--] = kHeapEnd;
        PqDownHeap(heap, 1);
        const std::uint64_t b = heap[1];
        const int n = HeapNode(a);
        const int m = HeapNode(b);
        m_heap[--m_heapMax] = n; // keep the nodes sorted by frequency
        m_heap[--m_heapMax] = m;
        const BYTE depth = static_cast<BYTE>(std::max(HeapDepth(a), HeapDepth(b)) + 1);
        const auto freq = static_cast<WORD>((a >> 32) + (b >> 32));
        tree[node].fc = freq;
        tree[n].dl = tree[m].dl = static_cast<WORD>(node);
        heap[1] = HeapEntry(freq, depth, node);
        ++node;
        PqDownHeap(heap, 1);
    } while (heapLen >= 2);
    m_heap[--m_heapMax] = HeapNode(heap[1]);

    GenBitLen(desc);
    GenCodes(tree, maxCode);
}

// Counts the run-length codes of a tree's code lengths in the bit-length tree and appends them,
// each with its extra bits' value in bits 8 to 15, to m_treeItems.
void ZipCompressorState::ScanTree(DeflateTreeNode* tree, int maxCode) {
    DeflateTreeNode* const bl = m_blTree;
    std::uint16_t* items = m_treeItems + m_treeItemCount;
    int prevLen = -1;
    int nextLen = tree[0].dl;
    int count = 0;
    int maxCount = 7;
    int minCount = 4;
    if (nextLen == 0) {
        maxCount = 138;
        minCount = 3;
    }
    tree[maxCode + 1].dl = 0xFFFF; // guard
    for (int n = 0; n <= maxCode; ++n) {
        int curLen = nextLen;
        nextLen = tree[n + 1].dl;
        if (++count < maxCount && curLen == nextLen) {
            continue;
        }
        if (count < minCount) {
            bl[curLen].fc = static_cast<WORD>(bl[curLen].fc + count);
            do {
                *items++ = static_cast<std::uint16_t>(curLen);
            } while (--count != 0);
        } else if (curLen != 0) {
            if (curLen != prevLen) {
                bl[curLen].fc++;
                *items++ = static_cast<std::uint16_t>(curLen);
                --count;
            }
            if (count < 3 || count > 6) {
                Fail(" 3_6?");
            }
            bl[kRep3To6].fc++;
            *items++ = static_cast<std::uint16_t>(kRep3To6 | ((count - 3) << 8));
        } else if (count <= 10) {
            bl[kRepZ3To10].fc++;
            *items++ = static_cast<std::uint16_t>(kRepZ3To10 | ((count - 3) << 8));
        } else {
            bl[kRepZ11To138].fc++;
            *items++ = static_cast<std::uint16_t>(kRepZ11To138 | ((count - 11) << 8));
        }
        count = 0;
        prevLen = curLen;
        if (nextLen == 0) {
            maxCount = 138;
            minCount = 3;
        } else if (curLen == nextLen) {
            maxCount = 6;
            minCount = 3;
        } else {
            maxCount = 7;
            minCount = 4;
        }
    }
    m_treeItemCount = static_cast<unsigned>(items - m_treeItems);
}

// Builds the bit-length tree; returns the index in kBLOrder of the last code length to send.
int ZipCompressorState::BuildBLTree() {
    m_treeItemCount = 0;
    ScanTree(m_dynLTree, m_lDesc.maxCode);
    ScanTree(m_dynDTree, m_dDesc.maxCode);
    BuildTree(&m_blDesc);
    int maxBLIndex;
    for (maxBLIndex = kBLCodes - 1; maxBLIndex >= 3; --maxBLIndex) {
        if (m_blTree[kBLOrder[maxBLIndex]].dl != 0) {
            break;
        }
    }
    // Three bits per bit-length code sent and the 5 + 5 + 4 bits of counts.
    m_optLen += 3 * (static_cast<std::uint32_t>(maxBLIndex) + 1) + 5 + 5 + 4;
    return maxBLIndex;
}

void ZipCompressorState::SendAllTrees(int lcodes, int dcodes, int blcodes) {
    if (lcodes < 257 || dcodes < 1 || blcodes < 4) {
        Fail("not enough codes");
    }
    if (lcodes > kLCodes || dcodes > kDCodes || blcodes > kBLCodes) {
        Fail("too many codes");
    }
    m_bits.Put(static_cast<unsigned>(lcodes - 257), 5);
    m_bits.Put(static_cast<unsigned>(dcodes - 1), 5);
    m_bits.Put(static_cast<unsigned>(blcodes - 4), 4);
    m_bits.Spill();
    // Three bits each, at most 57 bits in all, in two spills.
    for (int rank = 0; rank < blcodes; ++rank) {
        m_bits.Put(m_blTree[kBLOrder[rank]].dl, 3);
        if (rank == 9) {
            m_bits.Spill();
        }
    }
    m_bits.Spill();
    // The code lengths of both trees as ScanTree coded them (it scanned the same codes): four
    // items of at most 14 bits to a spill.
    const DeflateTreeNode* const bl = m_blTree;
    DeflateBitWriter out = m_bits; // a local copy, as in CompressBlock
    bool badLength = false;
    const unsigned count = m_treeItemCount;
    for (unsigned i = 0; i < count; ++i) {
        if ((i & 3) == 0) {
            out.Reserve(8);
        }
        const unsigned item = m_treeItems[i];
        const DeflateTreeNode& code = bl[item & 0xFF];
        badLength |= code.dl == 0;
        out.Put(code.fc | ((item >> 8) << code.dl),
                code.dl + static_cast<unsigned>(kExtraBLBits[item & 0xFF]));
        if ((i & 3) == 3) {
            out.SpillReserved();
        }
    }
    out.Spill();
    m_bits = out;
    if (badLength) {
        Fail("invalid length");
    }
}

// The block's items in the given codes, then the end-of-block code.
void ZipCompressorState::CompressBlock(const DeflateTreeNode* ltree, const DeflateTreeNode* dtree) {
    const BYTE* const lBuf = m_lBuf;
    const std::uint16_t* const dBuf = m_dBuf;
    const BYTE* const flagBuf = m_flagBuf;
    unsigned lx = 0;
    unsigned dx = 0;
    unsigned fx = 0;
    bool badLength = false;
    bool badDist = false;
    // A local copy: stores of output bytes cannot touch it, so its fields stay in registers.
    DeflateBitWriter out = m_bits;
    auto literal = [&](unsigned lc) {
        const DeflateTreeNode& lit = ltree[lc];
        badLength |= lit.dl == 0;
        out.Put(lit.fc, lit.dl);
    };
    // Length code, its extra bits, distance code and its extra bits: at most 48 bits.
    auto match = [&](unsigned lc) {
        const std::uint32_t li = kLengthInfo[lc];
        const DeflateTreeNode& len = ltree[(li & 0xFF) + kLiterals + 1];
        badLength |= len.dl == 0;
        std::uint64_t bits = len.fc | (std::uint64_t{li >> 16} << len.dl);
        unsigned nbits = len.dl + ((li >> 8) & 0xFF);
        const unsigned dist = dBuf[dx++];
        badDist |= dist >= kWSize;
        const std::uint32_t di = kDistInfo[dist < 256 ? dist : 256 + ((dist >> 7) & 0xFF)];
        const DeflateTreeNode& d = dtree[di & 0xFF];
        badLength |= d.dl == 0;
        bits |= std::uint64_t(d.fc) << nbits;
        nbits += d.dl;
        bits |= std::uint64_t(dist - (di >> 16)) << nbits;
        nbits += (di >> 8) & 0xFF;
        out.Put(bits, nbits);
    };
    const unsigned lastLit = m_lastLit;
    while (lx < lastLit) {
        // Eight items of at most 48 bits each.
        out.Reserve(48);
        unsigned flag = flagBuf[fx++];
        if (flag == 0 && lx + 8 <= lastLit) {
            // Eight literals of at most 15 bits: three, three and two to a spill.
            const BYTE* l = lBuf + lx;
            literal(l[0]);
            literal(l[1]);
            literal(l[2]);
            out.SpillReserved();
            literal(l[3]);
            literal(l[4]);
            literal(l[5]);
            out.SpillReserved();
            literal(l[6]);
            literal(l[7]);
            out.SpillReserved();
            lx += 8;
            continue;
        }
        // Items in pairs: the first of a pair, when a literal, leaves its bits for the second; the
        // second, when a match, spills them first. No more than 7 + 48 bits are ever held.
        const unsigned end = std::min(lx + 8, lastLit);
        while (lx < end) {
            if ((flag & 1) == 0) {
                literal(lBuf[lx]);
            } else {
                match(lBuf[lx]);
                out.SpillReserved();
            }
            if (++lx == end) {
                break;
            }
            if ((flag & 2) == 0) {
                literal(lBuf[lx]);
            } else {
                out.SpillReserved();
                match(lBuf[lx]);
            }
            out.SpillReserved();
            ++lx;
            flag >>= 2;
        }
        out.SpillReserved();
    }
    literal(kEndBlock);
    out.Spill();
    m_bits = out;
    if (badLength) {
        Fail("invalid length");
    }
    if (badDist) {
        Fail("bad d_code");
    }
}

void ZipCompressorState::BadMatch() {
    Fail("ct_tally: bad match");
}

// Try to end the block early when its data compresses well but matches are scarce.
bool ZipCompressorState::EndsBlockEarly() const {
    std::uint64_t outLength = std::uint64_t{m_lastLit} * 8;
    std::uint64_t inLength = static_cast<std::uint64_t>(static_cast<long>(m_strStart) - m_blockStart);
    for (int dcode = 0; dcode < kDCodes; ++dcode) {
        outLength += std::uint64_t{m_dynDTree[dcode].fc} * static_cast<std::uint64_t>(5 + kExtraDBits[dcode]);
    }
    outLength >>= 3;
    return m_lastDist < m_lastLit / 2 && outLength < inLength / 2;
}

std::uint64_t ZipCompressorState::FlushBlock(const BYTE* buf, std::uint32_t storedLen, bool eof) {
    m_flagBuf[m_lastFlags] = m_flags; // the flags of the last items
    BuildTree(&m_lDesc);
    BuildTree(&m_dDesc);
    int maxBLIndex = BuildBLTree();

    std::uint32_t optLenB = (m_optLen + 3 + 7) >> 3;
    std::uint32_t staticLenB = (m_staticLen + 3 + 7) >> 3;
    m_inputLen += storedLen;
    if (staticLenB <= optLenB) {
        optLenB = staticLenB;
    }
    unsigned last = eof ? 1 : 0;
    if (std::uint64_t{storedLen} + 4 <= optLenB && buf != nullptr) {
        m_bits.Send((kStoredBlock << 1) + last, 3);
        m_cmprBits = ((m_cmprBits + 3 + 7) & ~std::uint64_t{7}) + (std::uint64_t{storedLen} + 4) * 8;
        m_bits.Align();
        m_bits.Put(storedLen & 0xFFFF, 16);
        m_bits.Put(~storedLen & 0xFFFF, 16);
        m_bits.Spill();
        m_bits.CopyStored(buf, storedLen);
    } else if (staticLenB == optLenB) {
        m_bits.Send((kStaticTrees << 1) + last, 3);
        CompressBlock(m_staticLTree, m_staticDTree);
        m_cmprBits += 3 + m_staticLen;
    } else {
        m_bits.Send((kDynTrees << 1) + last, 3);
        SendAllTrees(m_lDesc.maxCode + 1, m_dDesc.maxCode + 1, maxBLIndex + 1);
        CompressBlock(m_dynLTree, m_dynDTree);
        m_cmprBits += 3 + m_optLen;
    }
    InitBlock();
    if (eof) {
        m_bits.Align();
        m_bits.FlushBuffer();
        m_cmprBits = (m_cmprBits + 7) & ~std::uint64_t{7};
    }
    if (m_cmprBits != m_bits.BitsSent()) {
        Fail("bad compressed size");
    }
    return m_cmprBits >> 3;
}

std::uint64_t ZipCompressorState::FlushBlockAtCurrent(bool eof) {
    const BYTE* buf = m_blockStart >= 0 ? m_window + m_blockStart : nullptr;
    auto len = static_cast<std::uint32_t>(static_cast<long>(m_strStart) - m_blockStart);
    return FlushBlock(buf, len, eof);
}

} // namespace kv
