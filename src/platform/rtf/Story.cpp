/*
 * Edits, copies and builds the rich text model. Text, runs, marks, paragraph formats, anchors and
 * fields refer to one another by character position, so an edit that changes the length goes
 * through Replace, which rebuilds them all around the cut; Insert and Erase only hand it a
 * fragment. Lookups are binary searches that need runs, marks and anchors in ascending order.
 * Replace and ChangeCharFormat end in Normalize, which restores the form that equality compares.
 * StoryBuilder appends to the same members directly, and its story is complete only after Finish.
 */
#include "platform/rtf/Story.h"

#include <algorithm>
#include <cassert>

namespace kv::rtf {

namespace {
// Index of the first element not below x, or the size when there is none. On m_marks it counts the
// paragraph ends before x.
int LowerBound(const std::vector<int>& v, int x) {
    return static_cast<int>(std::lower_bound(v.begin(), v.end(), x) - v.begin());
}
} // namespace

// A CR takes a following LF with it, so CR LF LF gives two marks, not three. The result is never
// longer than the input, which makes one reservation enough.
std::u16string NormalizeParagraphs(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c == u'\r') {
            out += kParaMark;
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        } else if (c == u'\n') {
            out += kParaMark;
        } else {
            out += c;
        }
    }
    return out;
}

Story::Story() : m_paras(1) {}

bool Story::operator==(const Story& o) const {
    return m_text == o.m_text && m_runs == o.m_runs && m_marks == o.m_marks && m_paras == o.m_paras &&
           m_anchors == o.m_anchors && m_fields == o.m_fields;
}

// A reversed range gives an empty view, as b is clamped to no less than a. The view points into
// m_text and holds only until the text changes.
std::u16string_view Story::Slice(int a, int b) const {
    a = std::clamp(a, 0, Length());
    b = std::clamp(b, a, Length());
    return std::u16string_view(m_text).substr(static_cast<size_t>(a), static_cast<size_t>(b - a));
}

const CharFormat& Story::CharFormatAt(int pos) const {
    if (m_runs.empty()) {
        return m_default;
    }
    pos = std::clamp(pos, 0, Length() - 1);
    // Finds the first run that starts after pos and steps back to the one holding it: with runs at
    // 0 and 5, pos 4 finds 5 and returns the run at 0. The step back needs the first run to start
    // at 0.
    auto it =
        std::upper_bound(m_runs.begin(), m_runs.end(), pos, [](int p, const Run& r) { return p < r.start; });
    return std::prev(it)->format;
}

int Story::RunEnd(int pos) const {
    if (m_runs.empty()) {
        return 0;
    }
    auto it =
        std::upper_bound(m_runs.begin(), m_runs.end(), pos, [](int p, const Run& r) { return p < r.start; });
    return it == m_runs.end() ? Length() : it->start;
}

// Passes each run's part of [a, b), clipped at both ends: with runs at 0 and 5, [3, 7) gives (3,
// 5) and (5, 7). fn must not change the runs, since the loop holds an iterator into them.
void Story::ForEachRun(int a, int b, const std::function<void(int, int, const CharFormat&)>& fn) const {
    a = std::clamp(a, 0, Length());
    b = std::clamp(b, a, Length());
    if (a == b || m_runs.empty()) {
        return;
    }
    auto it =
        std::upper_bound(m_runs.begin(), m_runs.end(), a, [](int p, const Run& r) { return p < r.start; });
    --it;
    for (; it != m_runs.end() && it->start < b; ++it) {
        int end = (it + 1 == m_runs.end()) ? Length() : (it + 1)->start;
        fn(std::max(a, it->start), std::min(b, end), it->format);
    }
}

// Splits the runs that cross a or b: one run over [0, 10) changed in [3, 6) becomes runs at 0, 3
// and 6. change gets a copy of each touched run's format, so it can set one property and keep the
// others as they vary from run to run.
void Story::ChangeCharFormat(int a, int b, const std::function<void(CharFormat&)>& change) {
    a = std::clamp(a, 0, Length());
    b = std::clamp(b, a, Length());
    if (a == b) {
        return;
    }
    std::vector<Run> out;
    out.reserve(m_runs.size() + 2);
    for (size_t i = 0; i < m_runs.size(); ++i) {
        int s = m_runs[i].start;
        int e = i + 1 < m_runs.size() ? m_runs[i + 1].start : Length();
        if (e <= a || s >= b) {
            out.push_back(m_runs[i]);
            continue;
        }
        if (s < a) {
            out.push_back({s, m_runs[i].format});
        }
        CharFormat f = m_runs[i].format;
        change(f);
        out.push_back({std::max(s, a), f});
        if (e > b) {
            out.push_back({b, m_runs[i].format});
        }
    }
    m_runs = std::move(out);
    // The change may have made neighbouring runs equal, which the run list must not hold.
    Normalize();
}

void Story::SetCharFormat(int a, int b, const CharFormat& f) {
    ChangeCharFormat(a, b, [&](CharFormat& c) { c = f; });
}

// A mark belongs to the paragraph it ends: with marks at 3 and 7, position 3 is in paragraph 0, 4
// in paragraph 1, and 8 in paragraph 2, which has no mark.
int Story::ParagraphOf(int pos) const {
    pos = std::clamp(pos, 0, Length());
    return LowerBound(m_marks, pos);
}

int Story::ParagraphStart(int i) const {
    if (i <= 0) {
        return 0;
    }
    i = std::min(i, static_cast<int>(m_marks.size()));
    return m_marks[static_cast<size_t>(i - 1)] + 1;
}

int Story::ParagraphEnd(int i) const {
    if (i < 0) {
        return 0;
    }
    return i < static_cast<int>(m_marks.size()) ? m_marks[static_cast<size_t>(i)] : Length();
}

void Story::ChangeParaFormats(int firstPara, int lastPara, const std::function<void(ParaFormat&)>& change) {
    firstPara = std::clamp(firstPara, 0, ParagraphCount() - 1);
    lastPara = std::clamp(lastPara, firstPara, ParagraphCount() - 1);
    for (int i = firstPara; i <= lastPara; ++i) {
        change(m_paras[static_cast<size_t>(i)]);
    }
}

const Anchor* Story::AnchorAt(int pos) const {
    auto it = std::lower_bound(m_anchors.begin(), m_anchors.end(), pos,
                               [](const Anchor& a, int p) { return a.pos < p; });
    return it != m_anchors.end() && it->pos == pos ? &*it : nullptr;
}

Anchor* Story::AnchorAt(int pos) {
    return const_cast<Anchor*>(static_cast<const Story*>(this)->AnchorAt(pos));
}

// Replaces the data of an anchor already at pos, or inserts one where it keeps the list ascending.
// A position outside the text is ignored.
void Story::SetAnchor(int pos, ObjectData data) {
    if (pos < 0 || pos >= Length()) {
        return;
    }
    if (Anchor* a = AnchorAt(pos)) {
        a->data = std::move(data);
        return;
    }
    auto it = std::lower_bound(m_anchors.begin(), m_anchors.end(), pos,
                               [](const Anchor& a, int p) { return a.pos < p; });
    m_anchors.insert(it, Anchor{pos, std::move(data)});
}

// Builds each list from what lies before a, the fragment moved by a, and what lies from b on moved
// by delta. The members are assigned only at the end, because the steps before still read the old
// runs, marks and length.
void Story::Replace(int a, int b, const Story& frag) {
    a = std::clamp(a, 0, Length());
    b = std::clamp(b, a, Length());
    const int n = frag.Length();
    const int delta = n - (b - a);
    const int oldLen = Length();

    // Runs
    std::vector<Run> runs;
    runs.reserve(m_runs.size() + frag.m_runs.size() + 2);
    for (size_t i = 0; i < m_runs.size(); ++i) {
        int s = m_runs[i].start;
        if (s < a) {
            runs.push_back(m_runs[i]);
        }
    }
    for (const Run& r : frag.m_runs) {
        runs.push_back({r.start + a, r.format});
    }
    // The run holding b may start before it, so the remaining text gets a run of its own. That
    // also covers a run starting exactly at b, hence the strict comparison below.
    if (b < oldLen && !m_runs.empty()) {
        runs.push_back({b + delta, CharFormatAt(b)});
        for (const Run& r : m_runs) {
            if (r.start > b) {
                runs.push_back({r.start + delta, r.format});
            }
        }
    }

    // Paragraph marks and their formats
    const int i0 = LowerBound(m_marks, a);
    const int i1 = LowerBound(m_marks, b);
    std::vector<int> marks(m_marks.begin(), m_marks.begin() + i0);
    std::vector<ParaFormat> paras(m_paras.begin(), m_paras.begin() + i0);
    for (size_t k = 0; k < frag.m_marks.size(); ++k) {
        marks.push_back(frag.m_marks[k] + a);
        paras.push_back(frag.m_paras[k]);
    }
    for (size_t k = static_cast<size_t>(i1); k < m_marks.size(); ++k) {
        marks.push_back(m_marks[k] + delta);
    }
    // These include the format of the last paragraph, which has no mark. When a mark is deleted,
    // the joined paragraph therefore takes the format of the later one. The fragment's own last
    // format is not used.
    paras.insert(paras.end(), m_paras.begin() + i1, m_paras.end());

    // Anchors
    std::vector<Anchor> anchors;
    anchors.reserve(m_anchors.size() + frag.m_anchors.size());
    for (const Anchor& an : m_anchors) {
        if (an.pos < a) {
            anchors.push_back(an);
        }
    }
    for (const Anchor& an : frag.m_anchors) {
        anchors.push_back({an.pos + a, an.data});
    }
    for (const Anchor& an : m_anchors) {
        if (an.pos >= b) {
            anchors.push_back({an.pos + delta, an.data});
        }
    }

    // Fields: cut [a, b) out, then make room for the inserted text.
    std::vector<Field> fields;
    for (Field f : m_fields) {
        // Maps a position to the text without [a, b): one inside the cut falls to a, one behind it
        // moves back by the cut length.
        auto cut = [&](int p) { return p < a ? p : (p < b ? a : p - (b - a)); };
        f.start = cut(f.start);
        f.end = cut(f.end);
        if (f.end <= f.start) {
            continue;
        }
        // A field from a on moves behind the new text; one that reaches across a grows by it. With
        // [4, 6) replaced by 5 characters, the field [2, 8) is cut to [2, 6) and grows to [2, 11).
        // Text inserted at either edge of a field stays outside it.
        if (f.start >= a) {
            f.start += n;
            f.end += n;
        } else if (f.end > a) {
            f.end += n;
        }
        fields.push_back(std::move(f));
    }
    for (Field f : frag.m_fields) {
        f.start += a;
        f.end += a;
        fields.push_back(std::move(f));
    }
    std::stable_sort(fields.begin(), fields.end(),
                     [](const Field& x, const Field& y) { return x.start < y.start; });

    m_text.replace(static_cast<size_t>(a), static_cast<size_t>(b - a), frag.m_text);
    m_runs = std::move(runs);
    m_marks = std::move(marks);
    m_paras = std::move(paras);
    m_anchors = std::move(anchors);
    m_fields = std::move(fields);
    Normalize();
}

void Story::Insert(int pos, std::u16string_view text, const CharFormat& f) {
    if (text.empty()) {
        return;
    }
    Story frag;
    frag.m_text = std::u16string(text);
    frag.m_runs.push_back({0, f});
    pos = std::clamp(pos, 0, Length());
    // Every mark in the new text takes the format of the paragraph at pos, so splitting a
    // paragraph leaves both halves alike. Row marks lose it again in Normalize.
    const ParaFormat& pf = m_paras[static_cast<size_t>(ParagraphOf(pos))];
    frag.m_paras.clear();
    for (int i = 0; i < frag.Length(); ++i) {
        if (IsParagraphEnd(frag.m_text[static_cast<size_t>(i)])) {
            frag.m_marks.push_back(i);
            frag.m_paras.push_back(pf);
        }
    }
    frag.m_paras.push_back(pf);
    Replace(pos, pos, frag);
}

void Story::Erase(int a, int b) {
    Replace(a, b, Story());
}

// Clips runs and fields to the range and moves them back by a: extracting [5, 10) turns the field
// [2, 8) into [0, 3).
Story Story::Extract(int a, int b) const {
    a = std::clamp(a, 0, Length());
    b = std::clamp(b, a, Length());
    Story s;
    s.m_default = m_default;
    s.m_text = m_text.substr(static_cast<size_t>(a), static_cast<size_t>(b - a));
    ForEachRun(a, b, [&](int x, int, const CharFormat& f) { s.m_runs.push_back({x - a, f}); });
    s.m_paras.clear();
    const int i0 = LowerBound(m_marks, a);
    const int i1 = LowerBound(m_marks, b);
    for (int k = i0; k < i1; ++k) {
        s.m_marks.push_back(m_marks[static_cast<size_t>(k)] - a);
        s.m_paras.push_back(m_paras[static_cast<size_t>(k)]);
    }
    s.m_paras.push_back(m_paras[static_cast<size_t>(i1)]);
    for (const Anchor& an : m_anchors) {
        if (an.pos >= a && an.pos < b) {
            s.m_anchors.push_back({an.pos - a, an.data});
        }
    }
    for (const Field& f : m_fields) {
        int fs = std::max(f.start, a), fe = std::min(f.end, b);
        if (fe > fs) {
            Field c = f;
            c.start = fs - a;
            c.end = fe - a;
            s.m_fields.push_back(std::move(c));
        }
    }
    return s;
}

void Story::Clear() {
    CharFormat d = m_default;
    *this = Story();
    m_default = d;
}

void Story::Normalize() {
    // Runs: drop empty ones, merge equal neighbours; in place, the kept ones moved forward.
    const int len = Length();
    size_t kept = 0;
    for (size_t i = 0; i < m_runs.size(); ++i) {
        int s = m_runs[i].start;
        int e = i + 1 < m_runs.size() ? m_runs[i + 1].start : len;
        if (e <= s || s >= len) {
            continue;
        }
        // Compared with the last run kept, so equal runs merge across a dropped one too. Runs
        // store no end: leaving this one out makes the kept one reach to the next start.
        if (kept > 0 && m_runs[kept - 1].format == m_runs[i].format) {
            continue;
        }
        if (kept != i) {
            m_runs[kept] = std::move(m_runs[i]);
        }
        ++kept;
    }
    m_runs.resize(kept);
    if (!m_runs.empty()) {
        m_runs.front().start = 0;
    }
    // Row starts and row ends close empty structural paragraphs of no format of their own.
    for (size_t i = 0; i < m_marks.size(); ++i) {
        char16_t c = m_text[static_cast<size_t>(m_marks[i])];
        if ((c == kRowStart || c == kRowEnd) && !(m_paras[i] == ParaFormat{})) {
            m_paras[i] = ParaFormat{};
        }
    }
}

// Returns the first broken rule found. The marks are collected afresh from the text, so a
// paragraph end that an edit failed to record shows up.
std::string Story::CheckInvariants() const {
    const int len = Length();
    if (len == 0 && !m_runs.empty()) {
        return "runs on empty text";
    }
    if (len > 0 && (m_runs.empty() || m_runs.front().start != 0)) {
        return "runs do not start at 0";
    }
    for (size_t i = 1; i < m_runs.size(); ++i) {
        if (m_runs[i].start <= m_runs[i - 1].start || m_runs[i].start >= len) {
            return "runs out of order";
        }
        if (m_runs[i].format == m_runs[i - 1].format) {
            return "equal neighbour runs";
        }
    }
    std::vector<int> marks;
    for (int i = 0; i < len; ++i) {
        if (IsParagraphEnd(m_text[static_cast<size_t>(i)])) {
            marks.push_back(i);
        }
    }
    if (marks != m_marks) {
        return "paragraph marks out of step";
    }
    if (m_paras.size() != m_marks.size() + 1) {
        return "paragraph format count";
    }
    for (size_t i = 0; i < m_anchors.size(); ++i) {
        const Anchor& an = m_anchors[i];
        if (an.pos < 0 || an.pos >= len || (i > 0 && an.pos <= m_anchors[i - 1].pos)) {
            return "anchor position";
        }
        char16_t c = m_text[static_cast<size_t>(an.pos)];
        bool pic = std::holds_alternative<Picture>(an.data);
        if ((pic && c != kObjectChar) || (!pic && c != kRowStart)) {
            return "anchor on the wrong character";
        }
    }
    for (const Field& f : m_fields) {
        if (f.start < 0 || f.end > len || f.end <= f.start) {
            return "field range";
        }
    }
    return {};
}

} // namespace kv::rtf

namespace kv::rtf {

void StoryBuilder::Append(std::u16string_view text, const CharFormat& f) {
    if (text.empty()) {
        return;
    }
    // Once text follows the dropped mark, its remembered format no longer applies and Finish uses
    // the one it is given.
    m_dropped = false;
    if (m_s.m_runs.empty() || !(m_s.m_runs.back().format == f)) {
        m_s.m_runs.push_back({m_s.Length(), f});
    }
    m_s.m_text.append(text);
}

void StoryBuilder::EndParagraph(char16_t mark, const CharFormat& f, const ParaFormat& pf) {
    int pos = m_s.Length();
    Append(std::u16string_view(&mark, 1), f);
    m_s.m_marks.push_back(pos);
    m_s.m_paras.push_back(pf);
}

// Only a CR that is the last character qualifies; cell and row marks stay.
bool StoryBuilder::DropFinalMark() {
    if (m_s.m_marks.empty() || m_s.m_marks.back() != m_s.Length() - 1 || m_s.m_text.back() != kParaMark) {
        return false;
    }
    m_droppedFormat = m_s.m_paras.back();
    m_dropped = true;
    m_s.m_marks.pop_back();
    m_s.m_paras.pop_back();
    m_s.m_text.pop_back();
    // The mark had a run of its own, which would now start past the text.
    if (!m_s.m_runs.empty() && m_s.m_runs.back().start >= m_s.Length()) {
        m_s.m_runs.pop_back();
    }
    return true;
}

// Searches from the newest field back. The first match that ends at or before f.start decides: if
// anything but table marks lies between, the answer is null and older fields are not tried. The
// pointer holds only until another field is added.
Field* StoryBuilder::FieldContinuedBy(const Field& f) {
    for (auto it = m_s.m_fields.rbegin(); it != m_s.m_fields.rend(); ++it) {
        if (it->kind != f.kind || it->id != f.id || it->data[0] != f.data[0] || it->data[1] != f.data[1] ||
            it->end > f.start) {
            continue;
        }
        for (int i = it->end; i < f.start; ++i) {
            if (!IsTableMark(m_s.m_text[static_cast<size_t>(i)])) {
                return nullptr;
            }
        }
        return &*it;
    }
    return nullptr;
}

// Needed to complete the story: the constructor emptied m_paras, and this adds the one format that
// has no mark.
void StoryBuilder::Finish(const ParaFormat& last) {
    // room reserved for much more than came (pictures are not text) is given back
    if (m_s.m_text.capacity() > 2 * m_s.m_text.size() + 4096) {
        m_s.m_text.shrink_to_fit();
    }
    if (m_s.m_runs.capacity() > 2 * m_s.m_runs.size() + 256) {
        m_s.m_runs.shrink_to_fit();
    }
    m_s.m_paras.push_back(m_dropped ? m_droppedFormat : last);
    // a field that ended with the dropped mark ends before it
    auto& fields = m_s.m_fields;
    for (Field& f : fields) {
        // With the text now 8 long, [5, 9) becomes [5, 8), while [8, 9) becomes empty and is
        // erased below.
        f.end = std::min(f.end, m_s.Length());
    }
    fields.erase(
        std::remove_if(fields.begin(), fields.end(), [](const Field& f) { return f.end <= f.start; }),
        fields.end());
    std::stable_sort(m_s.m_fields.begin(), m_s.m_fields.end(),
                     [](const Field& x, const Field& y) { return x.start < y.start; });
    m_s.Normalize();
}

} // namespace kv::rtf
