// Links in the rich text of text boxes and table cells: each link's visible text stands between
// a hidden prefix "[nnnn#" and a hidden suffix "#nnnn]" that carry the number of its link record.
// These operations insert, delete, mark and repair links and answer the publisher's queries.
//
// Record is the link record type; it has the public fields Text, Number, TextPosition, Kind,
// TargetScreenId, Address, Popup, IsScript, UseDefaultSize, PopupHeight, PopupWidth, Title and
// the members GetPopupHeight() and GetPopupWidth().
#pragma once

#include "platform/base/system/MessageBox.h"
#include "platform/rtf/RichEditModel.h"

#include <functional>
#include <memory>
#include <vector>

namespace kv {

constexpr int kMaxLinkNumber = 9999; // the markers hold four digits
constexpr int kLinkMarkerLength = 6;

// Text operations the link markup is made of.
namespace links {
CString Prefix(int number);
CString Suffix(int number);
// Forward (from pos to the end) and backward (from pos to the start) exact searches; -1 when absent.
int Find(const rtf::RichEditModel& m, const CString& what, int from);
int FindBack(const rtf::RichEditModel& m, const CString& what, int from);
bool AllHidden(const rtf::RichEditModel& m, int a, int b);
bool AllLinked(const rtf::RichEditModel& m, int a, int b);
void SetHidden(rtf::RichEditModel& m, int a, int b, bool on);
void SetLinkEffect(rtf::RichEditModel& m, int a, int b, bool on);
// Replaces [a, b) by text, outside the undo history.
void ReplaceRange(rtf::RichEditModel& m, int a, int b, const CString& text);
// The number of a six-character marker of the given kind ('[' prefix, ']' suffix), or -1.
int MarkerNumber(const CString& marker, char16_t kind);
} // namespace links

// The text shown when a text holds the largest number of links and one more is asked for.
extern const char* const kNoFreeLinkNumberMessage;

enum class LinkOwner {
    TableCell, // deleting a link removes its record only when the record's text matches
    TextBox,   // the record goes whatever its text; insertion sets the link effect itself
};

template <class Record> class LinkMarkup {
public:
    using List = std::vector<std::unique_ptr<Record>>;

    LinkMarkup(rtf::RichEditModel& edit, List& records, int& nextNumber,
               LinkOwner owner = LinkOwner::TableCell)
        : m_edit(edit), m_list(records), m_next(nextNumber), m_owner(owner) {}

    // The number the next inserted link gets: 2 in an empty list, else one more than the larger
    // of the record count and the highest number; past 9999 the lowest free number; -1 when none.
    int NewNumber() const {
        if (m_list.empty()) {
            return 2;
        }
        int highest = -1;
        for (const auto& r : m_list) {
            highest = std::max(highest, r->Number);
        }
        int n = std::max(static_cast<int>(m_list.size()), highest) + 1;
        if (n <= kMaxLinkNumber) {
            return n;
        }
        std::vector<char> used(kMaxLinkNumber + 1, 0);
        for (const auto& r : m_list) {
            if (r->Number >= 0 && r->Number <= kMaxLinkNumber) {
                used[static_cast<size_t>(r->Number)] = 1;
            }
        }
        for (int k = 0; k <= kMaxLinkNumber; ++k) {
            if (!used[static_cast<size_t>(k)]) {
                return k;
            }
        }
        return -1;
    }

    // Turns the text standing at `start` into a link with the values of `values` (its Text,
    // Number and TextPosition are set here). When no number is free, tells the author so and
    // answers false, changing nothing. Leaves the visible text selected.
    bool InsertLink(const CString& text, int start, const Record& values) {
        const int n = NewNumber();
        if (n < 0) {
            AfxMessageBox(CString(kNoFreeLinkNumberMessage), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        auto rec = std::make_unique<Record>(values);
        rec->Text = text;
        rec->Number = -1;
        rec->TextPosition = start;
        Record* r = rec.get();
        m_list.push_back(std::move(rec));
        const int len = text.GetLength();
        CString markup;
        markup.Format("[%04d#%s#%04d]", n, text, n);
        links::ReplaceRange(m_edit, start, start + len, markup);
        links::SetHidden(m_edit, start + len + kLinkMarkerLength, start + len + 2 * kLinkMarkerLength, true);
        links::SetHidden(m_edit, start, start + kLinkMarkerLength, true);
        r->Number = n;
        r->TextPosition = start + kLinkMarkerLength;
        m_next = n + 1;
        m_edit.SetSel(start + kLinkMarkerLength, start + len + kLinkMarkerLength);
        if (m_owner == LinkOwner::TextBox) {
            links::SetLinkEffect(m_edit, start + kLinkMarkerLength, start + len + kLinkMarkerLength, true);
        }
        return true;
    }

    // Sets the link effect on the selection, or removes it when the selection is wholly linked.
    void ToggleLink() {
        long a, b;
        m_edit.GetSel(a, b);
        links::SetLinkEffect(m_edit, a, b, !links::AllLinked(m_edit, a, b));
    }

    // Removes the link the selection lies in: its markers, its record and its link effect. Does
    // nothing unless the selection is inside a wholly linked text with both hidden markers.
    void DeleteLink() {
        long s0, e0;
        m_edit.GetSel(s0, e0);
        int s = static_cast<int>(s0), e = static_cast<int>(e0);
        int f = links::Find(m_edit, "#", e);
        if (f >= 0 && links::AllHidden(m_edit, f, f + kLinkMarkerLength)) {
            int n = links::MarkerNumber(m_edit.GetTextRange(f, f + kLinkMarkerLength), ']');
            if (n >= 0) {
                e = f;
                int g = links::FindBack(m_edit, links::Prefix(n), s);
                if (g >= 0) {
                    s = g + kLinkMarkerLength;
                }
            }
        }
        if (s < kLinkMarkerLength || e <= s || !links::AllLinked(m_edit, s, e)) {
            return;
        }
        const CString text = m_edit.GetTextRange(s, e);
        const CString suffix = m_edit.GetTextRange(e, e + kLinkMarkerLength);
        const CString prefix = m_edit.GetTextRange(s - kLinkMarkerLength, s);
        const int n = links::MarkerNumber(suffix, ']');
        if (n < 0 || links::MarkerNumber(prefix, '[') != n ||
            !links::AllHidden(m_edit, e, e + kLinkMarkerLength) ||
            !links::AllHidden(m_edit, s - kLinkMarkerLength, s)) {
            return;
        }
        links::ReplaceRange(m_edit, e, e + kLinkMarkerLength, CString());
        links::ReplaceRange(m_edit, s - kLinkMarkerLength, s, CString());
        if (m_owner == LinkOwner::TextBox) {
            RemoveLink(n);
        } else {
            RemoveLinkIfText(text, n);
        }
        links::SetLinkEffect(m_edit, s - kLinkMarkerLength, e - kLinkMarkerLength, false);
        m_edit.SetSel(s - kLinkMarkerLength, e - kLinkMarkerLength);
    }

    Record* FindLink(int number) const {
        for (const auto& r : m_list) {
            if (r->Number == number) {
                return r.get();
            }
        }
        return nullptr;
    }

    bool RemoveLinkIfText(const CString& text, int number) {
        for (auto it = m_list.begin(); it != m_list.end(); ++it) {
            if ((*it)->Number == number) {
                if ((*it)->Text.CompareNoCase(text) != 0) {
                    return false;
                }
                m_list.erase(it);
                return true;
            }
        }
        return false;
    }

    bool RemoveLink(int number) {
        for (auto it = m_list.begin(); it != m_list.end(); ++it) {
            if ((*it)->Number == number) {
                m_list.erase(it);
                return true;
            }
        }
        return false;
    }

    // Marks one record's link in the text: 12 when it inserted both markers, 0 when it found them
    // (or found nothing to mark by position), -1 when, searching by markup, there is no prefix.
    int ApplyLinkMarkers(Record& r, bool usePosition) {
        const int len = r.Text.GetLength();
        if (!usePosition) {
            if (r.Number < 0 || r.Number > kMaxLinkNumber) {
                return -1;
            }
            int p = links::Find(m_edit, links::Prefix(r.Number), 0);
            if (p < 0) {
                return -1;
            }
            int q = links::Find(m_edit, links::Suffix(r.Number), p + kLinkMarkerLength);
            links::SetHidden(m_edit, p, p + kLinkMarkerLength, true);
            if (q >= 0) {
                r.Text = m_edit.GetTextRange(p + kLinkMarkerLength, q);
                r.TextPosition = p + kLinkMarkerLength;
                links::SetHidden(m_edit, q, q + kLinkMarkerLength, true);
                links::SetLinkEffect(m_edit, p + kLinkMarkerLength, q, true);
                return 0;
            }
            const int end = std::min<int>(p + kLinkMarkerLength + len, m_edit.GetTextLength());
            links::SetLinkEffect(m_edit, p + kLinkMarkerLength, end, true);
            links::ReplaceRange(m_edit, end, end, links::Suffix(r.Number));
            links::SetHidden(m_edit, end, end + kLinkMarkerLength, true);
            links::SetLinkEffect(m_edit, end, end + kLinkMarkerLength, false);
            r.TextPosition = p + kLinkMarkerLength;
            return 0;
        }
        if (r.Number < 0 || r.Number > kMaxLinkNumber || len == 0) {
            return r.Number > kMaxLinkNumber ? -1 : 0;
        }
        int pos = r.TextPosition;
        if (pos < 0) {
            pos = links::Find(m_edit, r.Text, 0);
            if (pos < 0) {
                return 0;
            }
        }
        if (m_edit.GetTextRange(pos, pos + len) != r.Text) {
            return 0;
        }
        links::ReplaceRange(m_edit, pos, pos + len,
                            links::Prefix(r.Number) + r.Text + links::Suffix(r.Number));
        links::SetHidden(m_edit, pos + len + kLinkMarkerLength, pos + len + 2 * kLinkMarkerLength, true);
        links::SetHidden(m_edit, pos, pos + kLinkMarkerLength, true);
        links::SetLinkEffect(m_edit, pos + kLinkMarkerLength, pos + kLinkMarkerLength + len, true);
        r.TextPosition = pos + kLinkMarkerLength;
        return 12;
    }

    // After loading: brings the records and the text together. Records of older courses (number
    // -1) are numbered and marked at their positions; records that cannot be marked are dropped.
    void ImportLinks(bool dropWithoutAddress) {
        int c = 0, d = 0;
        std::vector<size_t> dropped;
        for (size_t i = 0; i < m_list.size(); ++i) {
            Record& r = *m_list[i];
            bool byPosition = false;
            if (r.Number == -1) {
                r.Number = c;
                if (r.TextPosition >= 0) {
                    r.TextPosition += d;
                }
                byPosition = true;
            }
            if (dropWithoutAddress && r.Address.IsEmpty()) {
                dropped.push_back(i);
                continue;
            }
            int res = ApplyLinkMarkers(r, byPosition);
            if (res >= 0) {
                d += res;
                ++c;
            } else {
                dropped.push_back(i);
            }
        }
        for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) {
            m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(*it));
        }
        m_next = c + 1;
    }

    // Before storing: repairs the markup and drops records whose markup is broken.
    void ExportLinks() {
        std::vector<size_t> dropped;
        for (size_t i = 0; i < m_list.size(); ++i) {
            Record& r = *m_list[i];
            const int len = r.Text.GetLength();
            int p = r.Number < 0 || r.Number > kMaxLinkNumber
                        ? -1
                        : links::Find(m_edit, links::Prefix(r.Number), 0);
            int q = r.Number < 0 || r.Number > kMaxLinkNumber
                        ? -1
                        : links::Find(m_edit, links::Suffix(r.Number), p >= 0 ? p + kLinkMarkerLength : 0);
            if (p >= 0 && q >= 0) {
                if (q == p + kLinkMarkerLength) {
                    links::ReplaceRange(m_edit, p, p + 2 * kLinkMarkerLength, CString());
                    dropped.push_back(i);
                } else {
                    links::SetLinkEffect(m_edit, p + kLinkMarkerLength, q, true);
                    r.Text = m_edit.GetTextRange(p + kLinkMarkerLength, q);
                    r.TextPosition = p + kLinkMarkerLength;
                }
            } else if (p >= 0) {
                links::ReplaceRange(m_edit, p, p + kLinkMarkerLength, CString());
                r.TextPosition = p;
                dropped.push_back(i);
            } else if (q >= 0) {
                links::ReplaceRange(m_edit, q, q + kLinkMarkerLength, CString());
                links::SetLinkEffect(m_edit, std::max(0, q - len), q, false);
                r.TextPosition = std::max(0, q - len);
                dropped.push_back(i);
            } else {
                dropped.push_back(i);
            }
        }
        for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) {
            m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(*it));
        }
        for (auto& rp : m_list) {
            Record& r = *rp;
            if (r.TextPosition >= 0) {
                links::SetLinkEffect(m_edit, r.TextPosition, r.TextPosition + r.Text.GetLength(), false);
            }
            int p = links::Find(m_edit, links::Prefix(r.Number), 0);
            int q = p >= 0 ? links::Find(m_edit, links::Suffix(r.Number), p + kLinkMarkerLength) : -1;
            if (p >= 0 && q >= 0) {
                links::SetLinkEffect(m_edit, p + kLinkMarkerLength, q, true);
                r.Text = m_edit.GetTextRange(p + kLinkMarkerLength, q);
                r.TextPosition = p + kLinkMarkerLength;
            }
        }
    }

    // Queries of the publisher, by link number
    int GetLinkCount() const { return static_cast<int>(m_list.size()); }
    BOOL IsScreenLink(int n) const {
        const Record* r = FindLink(n);
        return r && r->Kind != 0;
    }
    BOOL IsScriptLink(int n) const {
        const Record* r = FindLink(n);
        return r && r->IsScript;
    }
    BOOL IsPopupLink(int n) const {
        const Record* r = FindLink(n);
        return r ? r->Popup : 0;
    }
    int GetLinkHeight(int n) const {
        const Record* r = FindLink(n);
        return r ? r->GetPopupHeight() : 100;
    }
    int GetLinkWidth(int n) const {
        const Record* r = FindLink(n);
        return r ? r->GetPopupWidth() : 250;
    }
    // For a screen link, what publishIdOf answers for its target screen (empty when the screen
    // is gone); otherwise the address.
    CString GetLinkTarget(int n, const std::function<CString(int screenId)>& publishIdOf) const {
        const Record* r = FindLink(n);
        if (!r) {
            return CString();
        }
        if (r->Kind != 0) {
            return publishIdOf ? publishIdOf(r->TargetScreenId) : CString();
        }
        return r->Address;
    }
    CString GetLinkExtraText(int n) const {
        const Record* r = FindLink(n);
        return r ? r->Title : CString();
    }

private:
    rtf::RichEditModel& m_edit;
    List& m_list;
    int& m_next;
    LinkOwner m_owner;
};

} // namespace kv
