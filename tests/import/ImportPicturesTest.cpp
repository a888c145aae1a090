// Source pictures by position, library file names, placing a picture in its slot.
#include "import/ImportFixture.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/image/CxImage.h"
#include "platform/office/TransferBuffer.h"
#include "shell/AppState.h"
#include "support/TempDir.h"

#include <filesystem>

using kvtest::ImportTest;

namespace {
// Encodes a picture of the given size in memory and returns the PNG bytes as a string, the type
// the transfer buffer's picture field is filled with below.
std::string PngBytes(int width, int height) {
    CxImage image(static_cast<DWORD>(width), static_cast<DWORD>(height), 24, CXIMAGE_FORMAT_PNG);
    std::vector<BYTE> out;
    image.Encode(out, CXIMAGE_FORMAT_PNG);
    return std::string(out.begin(), out.end());
}
} // namespace

TEST_F(ImportTest, SourcePicturesAreNumberedAcrossTheRunAndTakenByRange) {
    CSourceDocImporter importer(&doc, nullptr);
    importer.m_strDocumentName = u"Intro";
    // The folder is given with its closing slash, and the pictures are expected directly inside
    // it.
    importer.m_strTempFolder = CString(program.path().string()) + u"/";
    // The positions are chosen around the later range of 10 to 41: one before it, one inside it
    // and one exactly on its end.
    const int positions[] = {5, 40, 41};
    for (int position : positions) {
        // The buffer has to be filled again for each paste. The call after the loop shows why:
        // without a refill it finds no picture, so a paste uses up what the buffer held.
        kv::office::TheTransferBuffer().picture = PngBytes(4, 3);
        importer.PasteSourcePicture(position);
    }
    // A buffer without a picture records nothing.
    importer.PasteSourcePicture(99);
    ASSERT_EQ(importer.m_sourcePictures.size(), 3u);
    // The number in the file name is the running count from 1, not the position: the picture at 41
    // was pasted third, so it is number 3. The PNG bytes have become a .jpg file.
    EXPECT_EQ(importer.m_sourcePictures[2].file, CString(u"Intro_src_3.jpg"));
    EXPECT_TRUE(std::filesystem::exists(program / "Intro_src_3.jpg"));
    CxImage jpeg;
    EXPECT_TRUE(jpeg.Load(CString(program / "Intro_src_3.jpg")));

    // Both pictures from 10 up to and including 41 are handed out, in order of position: first
    // number 2 (at 40), then number 3 (at 41).
    importer.m_nRangeStart = 10;
    importer.m_nRangeEnd = 41;
    CString path;
    ASSERT_TRUE(importer.TakeSourcePicture(path));
    EXPECT_EQ(path.ToUtf8(), program / "Intro_src_2.jpg");
    ASSERT_TRUE(importer.TakeSourcePicture(path));
    EXPECT_EQ(path.ToUtf8(), program / "Intro_src_3.jpg");
    // The picture at 5 lies before the range: it waits.
    EXPECT_FALSE(importer.TakeSourcePicture(path));
    // A taken picture leaves the list, so of three entries only the one at position 5 remains.
    EXPECT_EQ(importer.m_sourcePictures.size(), 1u);
}

TEST_F(ImportTest, ALibraryFileInTwoFoldersResolvesToTheVectorOne) {
    const std::string root = program / "Library/";
    // ResolveLibraryFile is static and gets only a name, so the library root has to stand in the
    // application state before the first call.
    kv::GetAppState().m_strLibraryRoot = CString(root);
    kvtest::WritePicture(root + "Vector/tree.png", 4, 4, RGB(0, 0, 0));
    kvtest::WritePicture(root + "Stock Photo - color/tree.png", 4, 4, RGB(0, 0, 0));
    kvtest::WritePicture(root + "Stock Photo - color/sun.png", 4, 4, RGB(0, 0, 0));
    // The argument is both input and result: a bare file name goes in, and the full path replaces
    // it when the file is found. On failure the name stays as it was, as the last check shows.
    CString name = u"tree.png";
    ASSERT_TRUE(CSourceDocImporter::ResolveLibraryFile(name));
    EXPECT_EQ(name.ToUtf8(), root + "Vector/tree.png");
    name = u"sun.png";
    ASSERT_TRUE(CSourceDocImporter::ResolveLibraryFile(name));
    EXPECT_EQ(name.ToUtf8(), root + "Stock Photo - color/sun.png");
    name = u"none.png";
    EXPECT_FALSE(CSourceDocImporter::ResolveLibraryFile(name));
    EXPECT_EQ(name, CString(u"none.png"));
}

TEST_F(ImportTest, APicturePlacedInASlotIsFittedAndCentred) {
    doc.TemplateType = 0;
    doc.AddBorderToImages = 1;
    doc.ImageBorderType = 2;
    CSourceDocImporter importer(&doc, nullptr);
    ASSERT_NE(importer.StartNextScreen(nullptr), nullptr);
    ASSERT_NE(importer.m_pPictures[0], nullptr);
    CComponentBase* slot = importer.m_pPictures[0];
    // The slot is 200 by 100 with its centre at (200,150). The 400 by 100 picture is halved to 200
    // by 50 to fit the width, and the 50 left over in height is split evenly: top 100 + 25 = 125,
    // bottom 200 - 25 = 175.
    slot->SetPosition(RECT{100, 100, 300, 200}, FALSE);
    kvtest::WritePicture(program / "wide.png", 400, 100, RGB(1, 2, 3));
    importer.PlacePicture(slot, CString(program / "wide.png"), u"alt");
    auto* image = dynamic_cast<CComponentImage*>(slot);
    EXPECT_EQ(slot->GetRect(), CRect(100, 125, 300, 175));
    EXPECT_TRUE(image->GetBorder());
    EXPECT_EQ(image->GetBorderStyle(), 2);
    EXPECT_EQ(image->GetAltText(), CString(u"alt"));
    // An unreadable file shrinks the picture to the centre.
    importer.PlacePicture(slot, CString(program / "missing.png"), CString());
    // Width and height become zero around the same centre (200,150). The component itself stays on
    // the screen.
    EXPECT_EQ(slot->GetRect(), CRect(200, 150, 200, 150));
}

TEST_F(ImportTest, PicturesOfADocumentGoOntoTheScreensOfTheirText) {
    IMPORT_FIXTURE(path, "layer.docx");
    doc.IncludeSourceDocGraphics = 1;
    doc.TemplateType = 0; // one picture slot per screen
    doc.ForceNewPage = 1;
    doc.CreateFinalFeedbackScreen = 0;
    kvtest::ScopedHome home;
    ASSERT_TRUE(ImportTopics({path}, TRUE));
    std::vector<std::string> placed;
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* s = doc.Screens.GetNext(pos);
        for (CComponentBase* c : s->ComponentsOfType(kv::kImage)) {
            const CString file = dynamic_cast<CComponentImage*>(c)->GetImageFile();
            // Only files with "_src_" in their name come from the document, so other pictures on
            // the screens do not count. The folder is cut off because it differs from run to run.
            if (file.Find(u"_src_") >= 0) {
                placed.push_back(file.Mid(file.ReverseFind(u'/') + 1).ToUtf8());
            }
        }
    }
    // Both pictures stand in the text after the page break: the screen from there takes the first
    // into its one slot, the second gets a screen of its own rather than being lost.
    EXPECT_EQ(placed, (std::vector<std::string>{"layer_src_1.jpg", "layer_src_2.jpg"}));
}
