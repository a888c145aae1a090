// The link records of text boxes and table cells as the course file holds them, and the bound on
// the counts read from it.
#pragma once

#include "objects/text/URLLink.h"

#include <memory>
#include <vector>

class CArchive;

namespace kv {
class FieldDump;

using LinkList = std::vector<std::unique_ptr<CURLLink>>;

// Popup height and width as the record reports them: the course defaults with the default size.
int ReportedPopupHeight(const CURLLink& link);
int ReportedPopupWidth(const CURLLink& link);

// Reads a u32 count of items that take at least minBytesPerItem each in the file; a count that
// cannot fit (or exceeds limit) marks the file as damaged (the archive's badIndex error).
unsigned int ReadBoundedCount(CArchive& ar, unsigned int minBytesPerItem, unsigned int limit = 0xFFFFFFFFu);
// The same check for a count already read.
void CheckBoundedCount(CArchive& ar, unsigned long long count, unsigned int minBytesPerItem,
                       unsigned long long limit = 0xFFFFFFFFull);

// One record in stored order. Reading compares the file version being read; the title alone
// compares the object's version read.
void StoreLink(CArchive& ar, const CURLLink& link);
std::unique_ptr<CURLLink> LoadLink(CArchive& ar, int fileVersion, int versionRead);

// A u32 count, then the records.
void StoreLinks(CArchive& ar, const LinkList& links);
void LoadLinks(CArchive& ar, LinkList& links, int fileVersion, int versionRead);

void DumpLinks(FieldDump& out, const LinkList& links);

// A copy of a list, record by record.
LinkList CopyLinks(const LinkList& links);
} // namespace kv
