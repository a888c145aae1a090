/*
 * Maps format numbers to kinds of content and carries typed reads and writes to whichever backend
 * is current. Setters go through Publish, which fills a pending batch while the clipboard is open
 * and otherwise writes to the backend at once; getters go through ReadKind, which looks in a
 * changed batch before asking the backend. OpenClipboard starts the batch and CloseClipboard hands
 * it over in a single write. The name registry and the batch state are shared by the whole
 * process. PackDib and BmpFileFromDib stand apart and only convert pixels to bytes.
 */
#include "platform/ui/desktop/Clipboard.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <utility>

namespace kv::ui {

const char16_t* const kRichTextFormatName = u"Rich Text Format";

namespace {

constexpr UINT kFirstRegistered = 0xC000;
constexpr UINT kLastRegistered = 0xFFFF;

// Names are only appended, never removed or reordered, because a format number is an index into
// this list: the third name registered is 0xC002 for the rest of the process.
struct Registry {
    std::vector<CString> names; // format kFirstRegistered + i
};

Registry& Formats() {
    static Registry r;
    return r;
}

// Finds the name without regard to case or appends it, so the spelling registered first is the one
// that is kept.
UINT FormatOfName(const CString& name) {
    Registry& r = Formats();
    for (size_t i = 0; i < r.names.size(); ++i) {
        if (r.names[i].CompareNoCase(name) == 0) {
            return kFirstRegistered + static_cast<UINT>(i);
        }
    }
    // The range holds 0x4000 names; with that many stored the next number would be 0x10000, past
    // the last one, and 0 reports the failure.
    if (kFirstRegistered + r.names.size() > kLastRegistered) {
        return 0;
    }
    r.names.push_back(name);
    return kFirstRegistered + static_cast<UINT>(r.names.size() - 1);
}

// Null for a number below the registered range or not yet handed out. The pointer leads into the
// vector, so a later registration may invalidate it; use it at once or copy the name.
const CString* NameOfFormat(UINT format) {
    Registry& r = Formats();
    // The lower bound is tested first because the subtraction is unsigned and would wrap for a
    // small format number.
    if (format < kFirstRegistered || format - kFirstRegistered >= r.names.size()) {
        return nullptr;
    }
    return &r.names[format - kFirstRegistered];
}

// The installed backend, when set, takes precedence over the lazily made desktop one. The batch
// and its two flags have meaning only while open is true; opening and closing both reset them.
struct ClipboardState {
    std::shared_ptr<ClipboardBackend> backend;
    std::shared_ptr<ClipboardBackend> desktop;
    bool open = false;
    HWND owner = nullptr;
    bool batchEmptied = false; // EmptyClipboard inside Open: the batch replaces everything
    bool batchDirty = false;
    ClipboardContent batch;
};

ClipboardState& Clip() {
    static ClipboardState s;
    return s;
}

// A write: joins the batch while the clipboard is open, else replaces the clipboard at once.
BOOL Publish(const std::function<void(ClipboardContent&)>& put) {
    ClipboardState& s = Clip();
    if (s.open) {
        // Each setter fills only its own member, so text and rich text put in one batch are
        // published side by side, while a second text replaces the first.
        put(s.batch);
        s.batchDirty = true;
        return TRUE;
    }
    ClipboardContent c;
    put(c);
    return CurrentClipboard().Write(c) ? TRUE : FALSE;
}

// Fills the one member of into that belongs to the kind. A kind missing from the batch is still
// looked up in the backend, unless the batch was emptied: then the old content counts as gone
// although the backend has not been written yet.
bool ReadKind(ClipboardKind kind, const CString& name, ClipboardContent& into) {
    ClipboardState& s = Clip();
    // Inside a batch, what was just put there is what a reader sees.
    if (s.open && (s.batchDirty || s.batchEmptied)) {
        const ClipboardContent& b = s.batch;
        switch (kind) {
        case ClipboardKind::Text:
            if (b.text) {
                into.text = b.text;
                return true;
            }
            break;
        case ClipboardKind::RichText:
            if (b.rtf) {
                into.rtf = b.rtf;
                return true;
            }
            break;
        case ClipboardKind::Picture:
            if (b.picture) {
                into.picture = b.picture;
                return true;
            }
            break;
        case ClipboardKind::Files:
            if (b.files) {
                into.files = b.files;
                return true;
            }
            break;
        case ClipboardKind::Custom:
            if (auto it = b.custom.find(name); it != b.custom.end()) {
                into.custom[name] = it->second;
                return true;
            }
            break;
        case ClipboardKind::None:
            return false;
        }
        if (s.batchEmptied) {
            return false;
        }
    }
    return CurrentClipboard().Read(kind, name, into);
}

} // namespace

bool ClipboardContent::IsEmpty() const {
    return !text && !rtf && !picture && !files && custom.empty();
}

// Standard numbers are settled by the switch, the rest by their registered name. customName is
// written only for the Custom kind, with the spelling stored in the registry, so callers using
// different case reach the same key in the custom map.
ClipboardKind KindOfFormat(UINT format, CString* customName) {
    switch (format) {
    case CF_TEXT:
    case CF_OEMTEXT:
    case CF_UNICODETEXT:
        return ClipboardKind::Text;
    case CF_DIB:
    case CF_DIBV5:
    case CF_BITMAP:
        return ClipboardKind::Picture;
    case CF_HDROP:
        return ClipboardKind::Files;
    default:
        break;
    }
    const CString* name = NameOfFormat(format);
    if (!name) {
        return ClipboardKind::None; // metafiles and every other standard format
    }
    // These two registered names have typed members of their own and must be caught before the
    // custom case, or their data would land in the custom map.
    if (name->CompareNoCase(CString(kRichTextFormatName)) == 0) {
        return ClipboardKind::RichText;
    }
    if (name->CompareNoCase(CString("PNG")) == 0) {
        return ClipboardKind::Picture;
    }
    if (customName) {
        *customName = *name;
    }
    return ClipboardKind::Custom;
}

// Runs a full read into a scratch object, so both calls agree on what is present.
bool MemoryClipboard::Has(ClipboardKind kind, const CString& customName) {
    ClipboardContent scratch;
    return Read(kind, customName, scratch);
}

bool MemoryClipboard::Read(ClipboardKind kind, const CString& customName, ClipboardContent& into) {
    switch (kind) {
    case ClipboardKind::Text:
        if (!content.text) {
            return false;
        }
        into.text = content.text;
        return true;
    case ClipboardKind::RichText:
        if (!content.rtf) {
            return false;
        }
        into.rtf = content.rtf;
        return true;
    case ClipboardKind::Picture:
        if (!content.picture) {
            return false;
        }
        into.picture = content.picture;
        return true;
    case ClipboardKind::Files:
        if (!content.files) {
            return false;
        }
        into.files = content.files;
        return true;
    case ClipboardKind::Custom:
        if (auto it = content.custom.find(customName); it != content.custom.end()) {
            into.custom[customName] = it->second;
            return true;
        }
        return false;
    case ClipboardKind::None:
        break;
    }
    return false;
}

bool MemoryClipboard::Write(const ClipboardContent& c) {
    content = c;
    ++writes;
    return true;
}

std::shared_ptr<ClipboardBackend> SetClipboardBackend(std::shared_ptr<ClipboardBackend> backend) {
    // The previous backend is handed back so that a caller can restore it later. An open batch is
    // not touched: it goes to whichever backend is current when it closes.
    return std::exchange(Clip().backend, std::move(backend));
}

// The desktop backend is made on first need and then kept, so a run that installs its own backend
// beforehand does not create it. The reference is good only while that backend stays installed or
// is otherwise owned.
ClipboardBackend& CurrentClipboard() {
    ClipboardState& s = Clip();
    if (s.backend) {
        return *s.backend;
    }
    if (!s.desktop) {
        s.desktop = MakeDesktopClipboard();
    }
    return *s.desktop;
}

BOOL GetClipboardText(CString& text) {
    ClipboardContent c;
    if (!ReadKind(ClipboardKind::Text, CString(), c) || !c.text) {
        return FALSE;
    }
    text = *c.text;
    return TRUE;
}

BOOL SetClipboardText(const CString& text) {
    return Publish([&](ClipboardContent& c) { c.text = text; });
}

// Only rich text and custom formats have a byte form here; text, pictures, files and unknown
// numbers give FALSE. On failure bytes is left as it was.
BOOL GetClipboardBytes(UINT format, std::string& bytes) {
    CString name;
    const ClipboardKind kind = KindOfFormat(format, &name);
    ClipboardContent c;
    if (kind == ClipboardKind::RichText) {
        if (!ReadKind(kind, name, c) || !c.rtf) {
            return FALSE;
        }
        bytes = *c.rtf;
        return TRUE;
    }
    if (kind == ClipboardKind::Custom) {
        if (!ReadKind(kind, name, c)) {
            return FALSE;
        }
        bytes = c.custom[name];
        return TRUE;
    }
    return FALSE;
}

BOOL SetClipboardBytes(UINT format, const std::string& bytes) {
    CString name;
    const ClipboardKind kind = KindOfFormat(format, &name);
    if (kind == ClipboardKind::RichText) {
        return Publish([&](ClipboardContent& c) { c.rtf = bytes; });
    }
    if (kind == ClipboardKind::Custom) {
        return Publish([&](ClipboardContent& c) { c.custom[name] = bytes; });
    }
    return FALSE;
}

BOOL GetClipboardPicture(kv::gfx::BitmapPixels& picture) {
    ClipboardContent c;
    // A picture without area counts as none, so callers that get TRUE can rely on positive
    // dimensions.
    if (!ReadKind(ClipboardKind::Picture, CString(), c) || !c.picture || c.picture->width <= 0 ||
        c.picture->height <= 0) {
        return FALSE;
    }
    picture = *c.picture;
    return TRUE;
}

BOOL SetClipboardPicture(const kv::gfx::BitmapPixels& picture) {
    // The buffer must hold exactly four bytes a pixel with no row padding: a 3 by 2 picture needs
    // 24 bytes. Converters index it by that rule.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.bgra.size() != static_cast<size_t>(picture.width) * picture.height * 4) {
        return FALSE;
    }
    return Publish([&](ClipboardContent& c) { c.picture = picture; });
}

BOOL GetClipboardDib(std::vector<BYTE>& packedDib) {
    kv::gfx::BitmapPixels p;
    if (!GetClipboardPicture(p)) {
        return FALSE;
    }
    packedDib = PackDib(p);
    return TRUE;
}

BOOL GetClipboardFiles(std::vector<CString>& paths) {
    ClipboardContent c;
    // An empty list is reported as no files, even when one was stored by SetClipboardFiles.
    if (!ReadKind(ClipboardKind::Files, CString(), c) || !c.files || c.files->empty()) {
        return FALSE;
    }
    paths = *c.files;
    return TRUE;
}

BOOL SetClipboardFiles(const std::vector<CString>& paths) {
    return Publish([&](ClipboardContent& c) { c.files = paths; });
}

namespace {
// Appends the lowest bytes of v, least significant first, whatever the machine's own order: 3780
// (0x0EC4) in four bytes becomes C4 0E 00 00. At most four bytes may be asked for, as v has 32
// bits to shift.
void PutLE(std::vector<BYTE>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<BYTE>((v >> (8 * i)) & 0xFF));
    }
}
} // namespace

// Builds a 40-byte header followed by the rows, or returns an empty vector for pixels whose size
// does not fit their dimensions. A 2 by 2 picture gives 40 + 16 = 56 bytes. Rows of 32-bit pixels
// are multiples of four bytes already, so they need no padding.
std::vector<BYTE> PackDib(const kv::gfx::BitmapPixels& p) {
    std::vector<BYTE> out;
    if (p.width <= 0 || p.height <= 0 || p.bgra.size() != static_cast<size_t>(p.width) * p.height * 4) {
        return out;
    }
    const std::uint32_t imageSize = static_cast<std::uint32_t>(p.width) * p.height * 4;
    out.reserve(40 + imageSize);
    PutLE(out, 40, 4);                                   // biSize
    PutLE(out, static_cast<std::uint32_t>(p.width), 4);  // biWidth
    PutLE(out, static_cast<std::uint32_t>(p.height), 4); // biHeight: positive, bottom-up rows
    PutLE(out, 1, 2);                                    // biPlanes
    PutLE(out, 32, 2);                                   // biBitCount
    PutLE(out, 0, 4);                                    // biCompression: BI_RGB
    PutLE(out, imageSize, 4);                            // biSizeImage
    PutLE(out, 3780, 4);                                 // 96 dots per inch, in dots per metre
    PutLE(out, 3780, 4);
    PutLE(out, 0, 4); // biClrUsed
    PutLE(out, 0, 4); // biClrImportant
    const size_t row = static_cast<size_t>(p.width) * 4;
    // The source has its top row first, while a positive height means the bottom row comes first,
    // so rows are copied from the last to the first.
    for (int y = p.height - 1; y >= 0; --y) {
        const BYTE* src = p.bgra.data() + row * y;
        if (p.hasAlpha) {
            out.insert(out.end(), src, src + row);
        } else {
            for (int x = 0; x < p.width; ++x) {
                out.insert(out.end(), src + 4 * x, src + 4 * x + 3);
                out.push_back(0); // the reserved byte of an RGB quad
            }
        }
    }
    return out;
}

// Puts the 14-byte file header in front of the packed bitmap. For the 56-byte bitmap of a 2 by 2
// picture the total is 70 and the pixel offset is 14 + 40 = 54. Input too short for its own header
// gives an empty result.
std::vector<BYTE> BmpFileFromDib(const std::vector<BYTE>& dib) {
    std::vector<BYTE> out;
    if (dib.size() < 40) {
        return out;
    }
    // The header states its own length in its first four bytes, low byte first; the top byte is
    // widened to unsigned before the shift to keep it out of the sign bit.
    const std::uint32_t headerSize =
        dib[0] | (dib[1] << 8) | (dib[2] << 16) | (static_cast<std::uint32_t>(dib[3]) << 24);
    if (headerSize < 40 || headerSize > dib.size()) {
        return out;
    }
    const std::uint32_t total = static_cast<std::uint32_t>(14 + dib.size());
    out.push_back('B');
    out.push_back('M');
    PutLE(out, total, 4);
    PutLE(out, 0, 4);
    PutLE(out, 14 + headerSize, 4); // the pixels follow the header (no colour table at 32 bits)
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

} // namespace kv::ui

using kv::ui::ClipboardKind;

UINT RegisterClipboardFormat(LPCTSTR lpszFormat) {
    if (!lpszFormat || !*lpszFormat) {
        return 0;
    }
    return kv::ui::FormatOfName(CString(lpszFormat));
}

int GetClipboardFormatName(UINT format, LPTSTR lpszFormatName, int cchMaxCount) {
    const CString* name = kv::ui::NameOfFormat(format);
    if (!name || !lpszFormatName || cchMaxCount <= 0) {
        return 0;
    }
    // One place is kept for the terminating zero: with room for 5 characters "Rich Text Format" is
    // cut to "Rich" and 4 is returned.
    const int n = std::min(name->GetLength(), cchMaxCount - 1);
    std::memcpy(lpszFormatName, name->GetString(), sizeof(char16_t) * n);
    lpszFormatName[n] = 0;
    return n;
}

BOOL OpenClipboard(HWND hWndNewOwner) {
    kv::ui::ClipboardState& s = kv::ui::Clip();
    if (s.open) {
        return FALSE; // already open (the system refuses a second opener too)
    }
    s.open = true;
    s.owner = hWndNewOwner;
    s.batch = kv::ui::ClipboardContent();
    s.batchDirty = false;
    s.batchEmptied = false;
    return TRUE;
}

BOOL CloseClipboard() {
    kv::ui::ClipboardState& s = kv::ui::Clip();
    if (!s.open) {
        return FALSE;
    }
    BOOL ok = TRUE;
    // A session that only read writes nothing, so the clipboard keeps its content. Emptying
    // without a later put does write, and the empty batch clears it.
    if (s.batchDirty || s.batchEmptied) {
        ok = kv::ui::CurrentClipboard().Write(s.batch) ? TRUE : FALSE;
    }
    // The state is reset even when the write failed; otherwise the clipboard would stay open and
    // refuse the next OpenClipboard.
    s.open = false;
    s.owner = nullptr;
    s.batch = kv::ui::ClipboardContent();
    s.batchDirty = false;
    s.batchEmptied = false;
    return ok;
}

BOOL EmptyClipboard() {
    kv::ui::ClipboardState& s = kv::ui::Clip();
    if (s.open) {
        // Drops what was put earlier in this batch too; puts made after this call are kept for the
        // close.
        s.batch = kv::ui::ClipboardContent();
        s.batchEmptied = true;
        return TRUE;
    }
    return kv::ui::CurrentClipboard().Write(kv::ui::ClipboardContent()) ? TRUE : FALSE;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    CString name;
    const ClipboardKind kind = kv::ui::KindOfFormat(format, &name);
    if (kind == ClipboardKind::None) {
        return FALSE;
    }
    kv::ui::ClipboardState& s = kv::ui::Clip();
    // A changed batch must answer for itself through ReadKind; otherwise Has lets the backend
    // answer without filling a content object.
    if (s.open && (s.batchDirty || s.batchEmptied)) {
        kv::ui::ClipboardContent scratch;
        return kv::ui::ReadKind(kind, name, scratch) ? TRUE : FALSE;
    }
    return kv::ui::CurrentClipboard().Has(kind, name) ? TRUE : FALSE;
}
