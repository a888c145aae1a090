/*
 * Collects, screen by screen, the files of pictures that still have to be read, each with its file
 * type, and hands them to the decoder as one request. An empty list is handed over too.
 */
#include "editor/pane/PicturesAhead.h"

#include "document/MetaMPage.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/DecodedPictures.h"
#include "shell/ImageFiles.h"

#include <utility>

namespace kv::editor {
void DecodePicturesAhead(const std::vector<CMetaMPage*>& screens) {
    std::vector<std::pair<CString, DWORD>> files;
    for (CMetaMPage* screen : screens) {
        // The limit counts the files of all screens together: once the first screens have given
        // 64, the loops over later screens end at once.
        for (POSITION pos = screen->Components.GetHeadPosition();
             pos != nullptr && static_cast<int>(files.size()) < kPicturesAhead;) {
            const auto* picture = dynamic_cast<const CComponentImage*>(screen->Components.GetNext(pos));
            if (picture == nullptr || picture->IsPlaceholder() || picture->GetDisplayBitmap() != nullptr) {
                continue;
            }
            const CString file = picture->FileToRead();
            if (!file.IsEmpty()) {
                files.emplace_back(file, static_cast<DWORD>(kv::GetImageFileType(file)));
            }
        }
    }
    kv::DecodeAhead(files);
}
} // namespace kv::editor
