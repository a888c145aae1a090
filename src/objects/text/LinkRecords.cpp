/*
 * Stores, loads, dumps and copies lists of CURLLink records. StoreLink has one layout, with no
 * version tests, while LoadLink tests two version numbers and gives defaults to fields that older
 * files lack. The two must keep the same field order, since nothing in a record marks where a
 * field starts. LoadLinks checks the count against the file length before it reads a record, so a
 * damaged count ends in an exception and not in a huge loop.
 */
#include "objects/text/LinkRecords.h"

#include "objects/FieldDump.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/ArchiveException.h"
#include "platform/base/files/File.h"
#include "shell/CoursePage.h"

namespace kv {
namespace {
// Smallest stored record: two 8-bit strings and two u32 (the oldest layout).
constexpr unsigned int kMinLinkBytes = 10;
} // namespace

// With UseDefaultSize set the record's own PopupHeight is ignored. StoreLink writes this result,
// so after a save and a load such a record holds the default height.
int ReportedPopupHeight(const CURLLink& link) {
    return link.UseDefaultSize ? CURLLink::kDefaultPopupHeight : link.PopupHeight;
}

int ReportedPopupWidth(const CURLLink& link) {
    return link.UseDefaultSize ? GetCoursePageWidth() : link.PopupWidth;
}

void CheckBoundedCount(CArchive& ar, unsigned long long count, unsigned int minBytesPerItem,
                       unsigned long long limit) {
    CFile* file = ar.GetFile();
    // Without a file the length is 0, so a count of 0 passes and a larger one throws.
    const unsigned long long length = file != nullptr ? file->GetLength() : 0;
    const unsigned int perItem = minBytesPerItem == 0 ? 1 : minBytesPerItem;
    // Dividing the length avoids an overflow that multiplying the count could cause. A 105-byte
    // file with 10 bytes per item allows 10 items; 11 throws. The whole length is used, not what
    // is left to read, so this is a coarse bound.
    if (count > limit || count > length / perItem) {
        AfxThrowArchiveException(CArchiveException::badIndex, ar.GetFilePath());
    }
}

unsigned int ReadBoundedCount(CArchive& ar, unsigned int minBytesPerItem, unsigned int limit) {
    unsigned int count = 0;
    ar >> count;
    CheckBoundedCount(ar, count, minBytesPerItem, limit);
    return count;
}

void StoreLink(CArchive& ar, const CURLLink& l) {
    // Signed fields go out as their 32-bit pattern: a Number of -1 is stored as 0xFFFFFFFF, and
    // the cast in LoadLink turns it back into -1.
    ar << static_cast<unsigned int>(l.Number) << l.Text << static_cast<unsigned int>(l.TextPosition)
       << static_cast<unsigned int>(l.Kind) << static_cast<unsigned int>(l.TargetScreenId) << l.Address
       << static_cast<unsigned int>(l.Popup) << static_cast<unsigned int>(l.IsScript)
       << static_cast<unsigned int>(l.UseDefaultSize) << static_cast<unsigned int>(ReportedPopupHeight(l))
       << static_cast<unsigned int>(ReportedPopupWidth(l)) << l.Title;
}

std::unique_ptr<CURLLink> LoadLink(CArchive& ar, int version, int versionRead) {
    auto l = std::make_unique<CURLLink>();
    auto u32 = [&ar](int& v) {
        unsigned int u = 0;
        ar >> u;
        v = static_cast<int>(u);
    };
    l->Number = -1;
    if (version >= 10000037) {
        u32(l->Number);
    }
    ar >> l->Text;
    l->TextPosition = -1;
    if (version >= 1000002) {
        u32(l->TextPosition);
    }
    u32(l->Kind);
    u32(l->TargetScreenId);
    ar >> l->Address;
    l->Popup = 0;
    if (version >= 10000019) {
        u32(l->Popup);
    }
    l->IsScript = 0;
    if (version >= 10000041) {
        u32(l->IsScript);
    }
    // Files below 10000025 have no size fields. As the default size is on for them, the 100 and
    // 250 stay hidden behind the reported sizes until UseDefaultSize is turned off.
    l->UseDefaultSize = TRUE;
    l->PopupHeight = 100;
    l->PopupWidth = 250;
    if (version >= 10000025) {
        u32(l->UseDefaultSize);
        u32(l->PopupHeight);
        u32(l->PopupWidth);
    }
    if (versionRead >= 10000062) {
        ar >> l->Title;
    }
    return l;
}

void StoreLinks(CArchive& ar, const LinkList& links) {
    ar << static_cast<unsigned int>(links.size());
    for (const auto& l : links) {
        StoreLink(ar, *l);
    }
}

void LoadLinks(CArchive& ar, LinkList& links, int version, int versionRead) {
    // The old records go before the count is checked, so a failed load leaves the list empty or
    // with the records read so far.
    links.clear();
    const unsigned int count = ReadBoundedCount(ar, kMinLinkBytes);
    for (unsigned int i = 0; i < count; ++i) {
        links.push_back(LoadLink(ar, version, versionRead));
    }
}

void DumpLinks(FieldDump& out, const LinkList& links) {
    out.Field("links", static_cast<int>(links.size()));
    for (const auto& l : links) {
        out.Field("link number", l->Number);
        out.Field("link text", l->Text);
        out.Field("link position", l->TextPosition);
        out.Field("link kind", l->Kind);
        out.Field("link target screen", l->TargetScreenId);
        out.Field("link address", l->Address);
        out.Field("link popup", l->Popup);
        out.Field("link script", l->IsScript);
        out.Field("link default size", l->UseDefaultSize);
        out.Field("link popup height", ReportedPopupHeight(*l));
        out.Field("link popup width", ReportedPopupWidth(*l));
        out.Field("link title", l->Title);
    }
}

// The list owns its records through unique_ptr and cannot be copied as a whole, so each record is
// cloned. Entries must not be null.
LinkList CopyLinks(const LinkList& links) {
    LinkList copy;
    for (const auto& l : links) {
        copy.push_back(std::make_unique<CURLLink>(*l));
    }
    return copy;
}
} // namespace kv
