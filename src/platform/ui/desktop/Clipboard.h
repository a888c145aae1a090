// The clipboard: text, rich text, pictures, file lists and registered formats, with the
// system's format numbers and availability tests.
//
// Formats and what stands for them on the desktop (GTK targets):
//   CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT   UTF8_STRING, text/plain;charset=utf-8 (text)
//   "Rich Text Format" (registered)       text/rtf, also read from application/rtf, text/richtext
//   CF_DIB, CF_DIBV5, CF_BITMAP, "PNG"    image/png, also read from image/bmp, image/jpeg (picture)
//   CF_HDROP                              text/uri-list (file list)
//   other registered names                a target of the same name
//   CF_ENHMETAFILE, CF_METAFILEPICT       none: Windows metafiles do not exist here, so these
//                                         formats are never available
// Data are exchanged in typed form rather than through global memory handles.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/window/Handles.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_METAFILEPICT = 3;
constexpr UINT CF_OEMTEXT = 7;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_UNICODETEXT = 13;
constexpr UINT CF_ENHMETAFILE = 14;
constexpr UINT CF_HDROP = 15;
constexpr UINT CF_DIBV5 = 17;

// The number of a named format, the same for the same name (compared without regard to case),
// from 0xC000 on; 0 for an empty name.
UINT RegisterClipboardFormat(LPCTSTR lpszFormat);
// The name of a registered format; 0 (and nothing copied) for standard or unknown formats.
int GetClipboardFormatName(UINT format, LPTSTR lpszFormatName, int cchMaxCount);

// Open and Close bracket a batch of reads or writes, as on the system; writes made while the
// clipboard is open are published together when it closes. Outside Open the typed calls below
// work on their own.
BOOL OpenClipboard(HWND hWndNewOwner);
BOOL CloseClipboard();
// Empties the clipboard (inside Open: the batch then replaces what the clipboard held).
BOOL EmptyClipboard();
BOOL IsClipboardFormatAvailable(UINT format);

namespace kv::ui {

// What the clipboard holds, in the forms the program reads and writes.
struct ClipboardContent {
    std::optional<CString> text;
    std::optional<std::string> rtf; // the bytes of the rich text, as its writer stored them
    std::optional<kv::gfx::BitmapPixels> picture;
    std::optional<std::vector<CString>> files;
    std::map<CString, std::string> custom; // other registered formats, by name
    bool IsEmpty() const;
};

// The kinds a format number stands for.
enum class ClipboardKind { None, Text, RichText, Picture, Files, Custom };
// The kind of a format and, for a custom one, its registered name.
ClipboardKind KindOfFormat(UINT format, CString* customName = nullptr);
extern const char16_t* const kRichTextFormatName; // "Rich Text Format"

// Where the clipboard lives: the desktop's clipboard, or a store of its own in tests.
class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    virtual bool Has(ClipboardKind kind, const CString& customName) = 0;
    // Fills the member of that kind; false when the clipboard holds none.
    virtual bool Read(ClipboardKind kind, const CString& customName, ClipboardContent& into) = 0;
    // Replaces the whole clipboard by content (an empty content empties it).
    virtual bool Write(const ClipboardContent& content) = 0;
};

// A clipboard kept in memory: what tests and headless runs use.
class MemoryClipboard : public ClipboardBackend {
public:
    bool Has(ClipboardKind kind, const CString& customName) override;
    bool Read(ClipboardKind kind, const CString& customName, ClipboardContent& into) override;
    bool Write(const ClipboardContent& content) override;
    ClipboardContent content;
    int writes = 0;
};

// Installs a backend; null goes back to the desktop's clipboard. Returns the one replaced.
std::shared_ptr<ClipboardBackend> SetClipboardBackend(std::shared_ptr<ClipboardBackend> backend);
ClipboardBackend& CurrentClipboard();
// The desktop's clipboard (provided by the window layer's toolkit).
std::shared_ptr<ClipboardBackend> MakeDesktopClipboard();

// Typed reads and writes. A write outside Open replaces the whole clipboard; inside Open it
// joins the batch published by CloseClipboard.
BOOL GetClipboardText(CString& text);
BOOL SetClipboardText(const CString& text);
// Rich text ("Rich Text Format") and other registered formats, as bytes.
BOOL GetClipboardBytes(UINT format, std::string& bytes);
BOOL SetClipboardBytes(UINT format, const std::string& bytes);
BOOL GetClipboardPicture(kv::gfx::BitmapPixels& picture);
BOOL SetClipboardPicture(const kv::gfx::BitmapPixels& picture);
// The picture in the packed device-independent form (BITMAPINFOHEADER and bottom-up rows).
BOOL GetClipboardDib(std::vector<BYTE>& packedDib);
BOOL GetClipboardFiles(std::vector<CString>& paths);
BOOL SetClipboardFiles(const std::vector<CString>& paths);

// A 32-bit packed device-independent bitmap of the pixels.
std::vector<BYTE> PackDib(const kv::gfx::BitmapPixels& pixels);
// A .bmp file's bytes for a packed device-independent bitmap.
std::vector<BYTE> BmpFileFromDib(const std::vector<BYTE>& packedDib);

} // namespace kv::ui
