/*
 * Keeps one process-wide pointer for each import service, handed out by a getter and replaced by a
 * setter. All four start null, which callers take as "not registered". A setter returns the
 * pointer it replaced, so a caller can put it back when done. Nothing here deletes a service: its
 * lifetime is the registering side's concern.
 */
#include "import/ImportServices.h"

namespace kv::import {
namespace {
ImportEditView* g_importEditView = nullptr;
PageBuilders* g_importPageBuilders = nullptr;
DeckImporters* g_importDeckImporters = nullptr;
ExtractorWait* g_importExtractorWait = nullptr;

template <class T> T* ImportServicesSwap(T*& slot, T* value) {
    T* previous = slot;
    slot = value;
    return previous;
}
} // namespace

ImportEditView* GetImportEditView() {
    return g_importEditView;
}
ImportEditView* SetImportEditView(ImportEditView* view) {
    return ImportServicesSwap(g_importEditView, view);
}
PageBuilders* GetPageBuilders() {
    return g_importPageBuilders;
}
PageBuilders* SetPageBuilders(PageBuilders* builders) {
    return ImportServicesSwap(g_importPageBuilders, builders);
}
DeckImporters* GetDeckImporters() {
    return g_importDeckImporters;
}
DeckImporters* SetDeckImporters(DeckImporters* importers) {
    return ImportServicesSwap(g_importDeckImporters, importers);
}
ExtractorWait* GetExtractorWait() {
    return g_importExtractorWait;
}
ExtractorWait* SetExtractorWait(ExtractorWait* wait) {
    return ImportServicesSwap(g_importExtractorWait, wait);
}
} // namespace kv::import
