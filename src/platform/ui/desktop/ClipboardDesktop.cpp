// The desktop's clipboard through the toolkit (GTK's CLIPBOARD selection).
#include "platform/ui/desktop/Clipboard.h"

#include "platform/ui/window/NativePeer.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>
#include <wx/mstream.h>

namespace kv::ui {

namespace {

// In order of preference when reading; the first is also the type under which rich text is
// written.
const char* const kRtfTargets[] = {"text/rtf", "application/rtf", "text/richtext"};
// Tried in this order when the toolkit's own bitmap format is missing or yields no usable picture.
const char* const kPictureTargets[] = {"image/bmp", "image/jpeg", "image/gif", "image/tiff"};

wxDataFormat CustomFormat(const CString& name) {
    return wxDataFormat(ToWx(name));
}

// Merges the image's separate RGB and alpha arrays into BGRA, top row first. Pixel 1 takes
// rgb[3..5] into bgra[4..6] in reverse order and its alpha into bgra[7]. Without alpha each pixel
// becomes opaque (255). An invalid image returns the default pixels.
kv::gfx::BitmapPixels PixelsOf(const wxImage& image) {
    kv::gfx::BitmapPixels p;
    if (!image.IsOk()) {
        return p;
    }
    p.width = image.GetWidth();
    p.height = image.GetHeight();
    p.hasAlpha = image.HasAlpha();
    p.bgra.resize(static_cast<size_t>(p.width) * p.height * 4);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (size_t i = 0; i < static_cast<size_t>(p.width) * p.height; ++i) {
        p.bgra[i * 4] = rgb[i * 3 + 2];
        p.bgra[i * 4 + 1] = rgb[i * 3 + 1];
        p.bgra[i * 4 + 2] = rgb[i * 3];
        p.bgra[i * 4 + 3] = alpha ? alpha[i] : 255;
    }
    return p;
}

// The reverse of PixelsOf. The dimensions must be positive and bgra must hold four bytes a pixel;
// Write checks the dimensions before calling.
wxImage ImageOf(const kv::gfx::BitmapPixels& p) {
    // The false skips clearing the image, since the loop below sets each pixel.
    wxImage image(p.width, p.height, false);
    if (p.hasAlpha) {
        // The alpha array must exist before the loop stores into it through GetAlpha.
        image.InitAlpha();
    }
    unsigned char* rgb = image.GetData();
    for (size_t i = 0; i < static_cast<size_t>(p.width) * p.height; ++i) {
        rgb[i * 3] = p.bgra[i * 4 + 2];
        rgb[i * 3 + 1] = p.bgra[i * 4 + 1];
        rgb[i * 3 + 2] = p.bgra[i * 4];
        if (p.hasAlpha) {
            image.GetAlpha()[i] = p.bgra[i * 4 + 3];
        }
    }
    return image;
}

// Opens the toolkit's clipboard for one operation.
class Session {
public:
    // EnsureToolkit is asked first, so wxTheClipboard is not touched when the toolkit is
    // unavailable. The image handlers are registered here because decoding pictures in Read
    // depends on them.
    Session() : m_open(EnsureToolkit() && wxTheClipboard->Open()) {
        if (m_open) {
            wxInitAllImageHandlers();
        }
    }
    // Closes only what this object opened. Being a destructor, it covers each early return in the
    // methods below.
    ~Session() {
        if (m_open) {
            wxTheClipboard->Close();
        }
    }
    explicit operator bool() const { return m_open; }

private:
    bool m_open;
};

// Fetches the raw bytes of one format; a Session must be open. bytes changes only on success, and
// assigning with an explicit size keeps embedded zeros.
bool ReadCustom(const wxDataFormat& f, std::string& bytes) {
    if (!wxTheClipboard->IsSupported(f)) {
        return false;
    }
    wxCustomDataObject data(f);
    if (!wxTheClipboard->GetData(data)) {
        return false;
    }
    bytes.assign(static_cast<const char*>(data.GetData()), data.GetSize());
    return true;
}

// Each method opens its own Session and reports false when that fails, so the toolkit's clipboard
// is not held between calls. Formats are tried in the order of the target tables.
class DesktopClipboard : public ClipboardBackend {
public:
    // Asks only which formats are offered, without fetching data. A picture announced here can
    // therefore still fail to decode in Read.
    bool Has(ClipboardKind kind, const CString& name) override {
        Session s;
        if (!s) {
            return false;
        }
        switch (kind) {
        case ClipboardKind::Text:
            return wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT);
        case ClipboardKind::RichText:
            for (const char* t : kRtfTargets) {
                if (wxTheClipboard->IsSupported(wxDataFormat(t))) {
                    return true;
                }
            }
            return false;
        case ClipboardKind::Picture:
            if (wxTheClipboard->IsSupported(wxDF_BITMAP)) {
                return true;
            }
            for (const char* t : kPictureTargets) {
                if (wxTheClipboard->IsSupported(wxDataFormat(t))) {
                    return true;
                }
            }
            return false;
        case ClipboardKind::Files:
            return wxTheClipboard->IsSupported(wxDF_FILENAME);
        case ClipboardKind::Custom:
            return wxTheClipboard->IsSupported(CustomFormat(name));
        case ClipboardKind::None:
            break;
        }
        return false;
    }

    bool Read(ClipboardKind kind, const CString& name, ClipboardContent& into) override {
        Session s;
        if (!s) {
            return false;
        }
        switch (kind) {
        case ClipboardKind::Text: {
            wxTextDataObject data;
            if (!wxTheClipboard->GetData(data)) {
                return false;
            }
            into.text = FromWx(data.GetText());
            return true;
        }
        case ClipboardKind::RichText:
            for (const char* t : kRtfTargets) {
                std::string bytes;
                if (ReadCustom(wxDataFormat(t), bytes)) {
                    into.rtf = bytes;
                    return true;
                }
            }
            return false;
        case ClipboardKind::Picture: {
            if (wxTheClipboard->IsSupported(wxDF_BITMAP)) {
                wxBitmapDataObject data;
                // When the bitmap cannot be fetched or is not valid, control goes on to the
                // encoded types below instead of giving up.
                if (wxTheClipboard->GetData(data) && data.GetBitmap().IsOk()) {
                    into.picture = PixelsOf(data.GetBitmap().ConvertToImage());
                    return into.picture->width > 0;
                }
            }
            // Other picture types are decoded by the toolkit's image readers.
            for (const char* t : kPictureTargets) {
                std::string bytes;
                if (ReadCustom(wxDataFormat(t), bytes)) {
                    // The stream reads straight from bytes without copying them, so bytes has to
                    // outlive the decoding.
                    wxMemoryInputStream in(bytes.data(), bytes.size());
                    wxImage image;
                    // Silences the toolkit's log messages for the rest of this pass, since a
                    // failed decode here just leads to the next type.
                    wxLogNull quiet;
                    if (image.LoadFile(in, wxBITMAP_TYPE_ANY) && image.IsOk()) {
                        into.picture = PixelsOf(image);
                        return true;
                    }
                }
            }
            return false;
        }
        case ClipboardKind::Files: {
            wxFileDataObject data;
            if (!wxTheClipboard->IsSupported(wxDF_FILENAME) || !wxTheClipboard->GetData(data)) {
                return false;
            }
            std::vector<CString> files;
            for (const wxString& f : data.GetFilenames()) {
                files.push_back(FromWx(f));
            }
            into.files = files;
            // The member is set even for an empty list, but the result then says that no files
            // were found.
            return !files.empty();
        }
        case ClipboardKind::Custom: {
            std::string bytes;
            if (!ReadCustom(CustomFormat(name), bytes)) {
                return false;
            }
            into.custom[name] = bytes;
            return true;
        }
        case ClipboardKind::None:
            break;
        }
        return false;
    }

    bool Write(const ClipboardContent& c) override {
        Session s;
        if (!s) {
            return false;
        }
        // Emptying is a clear rather than the offer of a composite with nothing in it.
        if (c.IsEmpty()) {
            wxTheClipboard->Clear();
            return true;
        }
        // Gathers the forms of the content in one object, because they have to be offered
        // together: a separate SetData for each would replace the one before. The composite owns
        // the parts added to it.
        auto* all = new wxDataObjectComposite;
        if (c.rtf) {
            auto* rtf = new wxCustomDataObject(wxDataFormat(kRtfTargets[0]));
            rtf->SetData(c.rtf->size(), c.rtf->data());
            all->Add(rtf);
        }
        if (c.text) {
            // The true marks text as the preferred format, although rich text is added before it.
            all->Add(new wxTextDataObject(ToWx(*c.text)), true);
        }
        // A picture without area is left out, as ImageOf could not make a valid image of it; the
        // other forms are still written.
        if (c.picture && c.picture->width > 0 && c.picture->height > 0) {
            all->Add(new wxBitmapDataObject(wxBitmap(ImageOf(*c.picture))));
        }
        if (c.files) {
            auto* files = new wxFileDataObject;
            for (const CString& f : *c.files) {
                files->AddFile(ToWx(f));
            }
            all->Add(files);
        }
        for (const auto& [name, bytes] : c.custom) {
            auto* custom = new wxCustomDataObject(CustomFormat(name));
            custom->SetData(bytes.size(), bytes.data());
            all->Add(custom);
        }
        // The clipboard takes ownership of the composite here, so it must not be deleted or used
        // afterwards.
        return wxTheClipboard->SetData(all);
    }
};

} // namespace

std::shared_ptr<ClipboardBackend> MakeDesktopClipboard() {
    return std::make_shared<DesktopClipboard>();
}

} // namespace kv::ui
