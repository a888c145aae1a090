// Templates 458 (memory game), 444 (jigsaw) and 445 (sliding puzzle), in dialog units.
#include "qeditors/TemplateItems.h"
#include "qeditors/activities/ActivityTemplateItems.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
using namespace kv::qeditors::act;

// The instruction option, its text and the picture box with its Browse button.
#define KV_ACT_PICTURE_ITEMS(pictureLabel)                                                                   \
    {DlgItemKind::LText, IDC_OPTIONS_LABEL, "Options:", 20, 80, 60, 8},                                      \
        {DlgItemKind::AutoCheckBox, IDC_OPTION_1678, "Instruction to student", 20, 94, 100, 10},             \
        {DlgItemKind::EditText, IDC_INSTRUCTION, "", 20, 106, 300, 14, ES_AUTOHSCROLL | WS_BORDER},          \
        {DlgItemKind::LText, IDC_PICTURE_LABEL, pictureLabel, 20, 128, 200, 8},                              \
        {DlgItemKind::EditText, IDC_EDIT_1325, "", 20, 138, 250, 14, ES_AUTOHSCROLL | WS_BORDER}, {          \
        DlgItemKind::PushButton, IDC_BROWSE, "Browse", 274, 138, 46, 14                                      \
    }

// The pieces across and down with their spins.
#define KV_ACT_PIECES_ITEMS(labelId)                                                                         \
    {DlgItemKind::LText, labelId, "Cut the image into this many pieces", 20, 160, 150, 8},                   \
        {DlgItemKind::EditText, IDC_EDIT_1326, "", 20, 172, 30, 14, ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER}, \
        KV_ACT_SPIN(IDC_ACROSS_SPIN, 50, 172),                                                               \
        {DlgItemKind::LText, IDC_ACROSS_LABEL, "horizontal", 64, 175, 40, 8},                                \
        {DlgItemKind::EditText, IDC_DOWN, "", 110, 172, 30, 14, ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER},     \
        KV_ACT_SPIN(IDC_DOWN_SPIN, 140, 172), {                                                              \
        DlgItemKind::LText, IDC_DOWN_LABEL, "vertical", 154, 175, 40, 8                                      \
    }

// Ids are reused between templates: here IDC_EDIT_1325 is the background picture and IDC_EDIT_1326
// the number of columns, while the puzzles below use IDC_EDIT_1326 for the pieces across. The
// right-hand column starts at 340 because the list ends at 20 + 300 = 320. The columns box is 30
// wide, so its spin sits against it at 340 + 30 = 370. CBS_SORT orders the colours by their text,
// so an index in the box need not be the order in which they were added.
const DlgItem kMemoryItems[] = {
    KV_ACT_COMMON_ITEMS("Memory", "Choose the pictures of the pairs below."),
    KV_ACT_PICTURE_ITEMS("Select the image to use as a background image"),
    {DlgItemKind::LText, IDC_PAIRS_LABEL, "Select the images to use for the matching pairs", 20, 160, 200, 8},
    KV_ACT_LIST(IDC_MEMORY_LIST, 20, 170, 300, 232, 0),
    {DlgItemKind::EditText, IDC_EDIT_1326, "", 340, 170, 30, 14, ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER},
    KV_ACT_SPIN(IDC_COLUMNS_SPIN, 370, 170),
    {DlgItemKind::LText, IDC_COLUMNS_LABEL, "Number of columns in the tile grid", 384, 173, 130, 8},
    {DlgItemKind::LText, IDC_TILE_COLOUR_LABEL, "Color of tile:", 340, 192, 50, 8},
    {DlgItemKind::ComboBox, IDC_TILE_COLOUR, "", 392, 190, 60, 60, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL},
    {DlgItemKind::AutoCheckBox, IDC_SOUND, "Play sound effects", 340, 212, 100, 10},
};

// The label id goes into KV_ACT_PIECES_ITEMS as an argument because the two puzzles have separate
// ids for the same text, and a preview names its labels by id. The check boxes follow in steps of
// 14 units: 196, 210, 224. In a dialog template the order of the items is also the tab order, so a
// new item belongs where Tab should reach it.
const DlgItem kJigsawItems[] = {
    KV_ACT_COMMON_ITEMS("Jigsaw", "Choose the picture of the puzzle below."),
    KV_ACT_PICTURE_ITEMS("Select the image to use in this jigsaw puzzle"),
    KV_ACT_PIECES_ITEMS(IDC_JIGSAW_PIECES_LABEL),
    {DlgItemKind::AutoCheckBox, IDC_OPTION_1611, "Show the Clue button", 20, 196, 110, 10},
    {DlgItemKind::AutoCheckBox, IDC_PREVIEW_OPTION, "Initially show a preview of the final image", 20, 210,
     180, 10},
    {DlgItemKind::AutoCheckBox, IDC_SOUND, "Play sound effects", 20, 224, 100, 10},
};

// The same picture and pieces blocks as the jigsaw, but without the Clue button, so the preview
// and sound options each move up one 14-unit step, to 196 and 210. CPicturePuzzleWindow reads both
// templates through the same ids, so an id changed in one of the shared blocks has to change there
// too.
const DlgItem kSliderItems[] = {
    KV_ACT_COMMON_ITEMS("Slider", "Choose the picture of the puzzle below."),
    KV_ACT_PICTURE_ITEMS("Select the image to use in this puzzle"),
    KV_ACT_PIECES_ITEMS(IDC_SLIDER_PIECES_LABEL),
    {DlgItemKind::AutoCheckBox, IDC_PREVIEW_OPTION, "Initially show a preview of the final image", 20, 196,
     180, 10},
    {DlgItemKind::AutoCheckBox, IDC_SOUND, "Play sound effects", 20, 210, 100, 10},
};
#undef KV_ACT_PICTURE_ITEMS
#undef KV_ACT_PIECES_ITEMS
} // namespace

// The number is what ties a template to its panel, which hands the id to its base class when it is
// constructed. The three panels take the same style, size and font, so coordinates in the item
// arrays mean the same in each of them.
KV_DIALOG_TEMPLATE(458, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kMemoryItems);
KV_DIALOG_TEMPLATE(444, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kJigsawItems);
KV_DIALOG_TEMPLATE(445, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kSliderItems);
