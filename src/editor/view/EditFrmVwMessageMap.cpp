// The Edit view's message map: its window messages, the button bar, the drop-down menus under the
// Edit toolbar, the format and drawing toolbars and the tree and thumbnail menu.
#include "editor/view/EditFrmVw.h"

#include "editor/pane/LeftPane.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/window/MessageMap.h"

// All media entries share one handler, which gets the command id and tells the kinds of media
// apart by it. A new media command therefore needs both an entry in the map and support for its id
// in AddMedia.
#define ON_MEDIA_COMMAND(id)                                                                                 \
    KV_ENTRY(WM_COMMAND, CN_COMMAND, id, id, KV_SELF->Inserts().AddMedia(kvCall.nID); return TRUE;)

// Entries that hand the command or message to one of the view's command groups.
#define ON_COMMAND_OF(id, group, fn)                                                                         \
    KV_ENTRY(WM_COMMAND, CN_COMMAND, id, id, KV_SELF->group().fn(); return TRUE;)
// The commands of the tree and thumbnail menu go to the left pane's operations. PaneOps() is
// called when the command arrives, not when the map is set up, so the object it makes on first use
// need not exist before then. The function named here must be callable without arguments.
#define ON_PANE_COMMAND(id, fn)                                                                              \
    KV_ENTRY(WM_COMMAND, CN_COMMAND, id, id, KV_SELF->PaneOps()->fn(); return TRUE;)
// For messages that carry data, unlike the command macros above: the handler gets wParam and
// lParam, and what it returns is stored as the result of the message. The entry for 0x7EC, for
// example, runs Drawing().OnColourChosen(wParam, lParam). The control code and the ids are 0
// because such a message has none.
#define ON_MESSAGE_OF(message, group, fn)                                                                    \
    KV_ENTRY(message, 0, 0, 0, kvCall.result = KV_SELF->group().fn(kvCall.wParam, kvCall.lParam);            \
             return TRUE;)

// A message or command without an entry here goes on to CFormView. An entry names the group's
// accessor and then the method, so ON_COMMAND_OF(32829, Formats, OnBold) runs Formats().OnBold()
// on the view. Several commands are reachable through two ids, such as 1198 and 32784 for
// OnAddText or 32779 and 32855 for OnNewScreen, so a changed handler has to be changed in both
// entries. The ids are plain numbers and must agree with those that the menus and toolbars send;
// renumbering one side alone leaves the command dead.
BEGIN_MESSAGE_MAP(CEditFrmVw, CFormView)
ON_WM_VSCROLL()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_CTLCOLOR()
// Button bar and Edit toolbar.
ON_COMMAND_OF(1194, Inserts, OnAddScreens)
ON_COMMAND_OF(1195, Inserts, OnAddQuestion)
ON_COMMAND_OF(1197, Inserts, OnAddTableButton)
ON_COMMAND_OF(1198, Inserts, OnAddText)
ON_COMMAND_OF(32784, Inserts, OnAddText)
ON_COMMAND_OF(32988, Inserts, OnInsertHtmlTextbox)
ON_COMMAND_OF(1199, Inserts, OnAddMediaButton)
ON_COMMAND_OF(32785, Inserts, OnAddMediaButton)
ON_COMMAND_OF(1200, Graphics, OnEditGraphic)
ON_COMMAND_OF(32786, Graphics, OnEditGraphic)
ON_COMMAND_OF(1201, Inserts, OnAddLinkButton)
ON_COMMAND_OF(32787, Inserts, OnAddLinkButton)
ON_COMMAND_OF(1202, Graphics, OnKeywords)
ON_COMMAND_OF(32788, Graphics, OnKeywords)
ON_COMMAND(1101, &CEditFrmVw::OnPreview)
ON_COMMAND(32789, &CEditFrmVw::OnPreview)
// Screens.
ON_PANE_COMMAND(32779, OnNewScreen)
ON_PANE_COMMAND(32855, OnNewScreen)
ON_COMMAND_OF(32795, Inserts, OnImportNewDocument)
ON_COMMAND_OF(32790, Questions, OnInsertCompleteParagraph)
ON_COMMAND_OF(32791, Questions, OnFillInTheBlanks)
ON_COMMAND_OF(32792, Questions, OnMatchThePairs)
ON_COMMAND_OF(32793, Questions, OnMultipleChoice)
ON_COMMAND_OF(33002, Questions, OnInsertTrueFalse)
ON_COMMAND_OF(32794, Questions, OnInsertPartsIdentification)
ON_COMMAND_OF(32985, Questions, OnInsertFreeFormText)
ON_COMMAND_OF(32994, Questions, OnInsertFlashQuestion)
ON_COMMAND_OF(33024, Questions, OnInsertLikertQuestion)
ON_COMMAND_OF(33300, Questions, AddDropdownQuestion)
ON_COMMAND_OF(33378, Questions, OnAddBranchingQuestion)
ON_COMMAND_OF(33338, Questions, OnImportCsvQuestions)
ON_COMMAND_OF(33114, Activities, AddCrossword)
ON_COMMAND_OF(33122, Activities, AddWordsearch)
ON_COMMAND_OF(33128, Activities, AddTicTacKnow)
ON_COMMAND_OF(33130, Activities, AddJigsaw)
ON_COMMAND_OF(33134, Activities, AddSlider)
ON_COMMAND_OF(33138, Activities, AddHangman)
ON_COMMAND_OF(33143, Activities, AddMemory)
ON_COMMAND_OF(32935, Clipboard, OnCopyScreen)
ON_COMMAND_OF(32936, Clipboard, OnPasteScreen)
// Pictures.
ON_COMMAND_OF(32796, Graphics, OnAddGraphicFromFile)
ON_COMMAND_OF(32841, Graphics, OnAddGraphicFromLibrary)
ON_COMMAND_OF(32799, Graphics, OnReplaceGraphicFromFile)
ON_COMMAND_OF(32843, Graphics, OnReplaceGraphicFromLibrary)
ON_COMMAND_OF(32797, Graphics, OnReplaceAltTitleText)
ON_UPDATE_COMMAND_UI(32843, &CEditFrmVw::OnUpdateNeedsPicture)
ON_UPDATE_COMMAND_UI(32797, &CEditFrmVw::OnUpdateNeedsPicture)
ON_COMMAND_OF(33079, Graphics, OnKenBurnsEffect)
ON_COMMAND_OF(33150, Graphics, OnFlipcard)
ON_COMMAND_OF(33371, Activities, OnMagnifier)
// Media.
ON_MEDIA_COMMAND(32949)
ON_MEDIA_COMMAND(32950)
ON_MEDIA_COMMAND(32951)
ON_MEDIA_COMMAND(32952)
ON_MEDIA_COMMAND(32953)
ON_MEDIA_COMMAND(32954)
ON_MEDIA_COMMAND(33011)
ON_MEDIA_COMMAND(33019)
ON_MEDIA_COMMAND(33147)
ON_MEDIA_COMMAND(33362)
ON_MEDIA_COMMAND(33366)
ON_COMMAND_OF(33348, Activities, AddSlideshow)
ON_COMMAND_OF(33342, Inserts, OnAddExcelChart)
// Text formats.
ON_COMMAND_OF(32829, Formats, OnBold)
ON_COMMAND_OF(32819, Formats, OnItalic)
ON_COMMAND_OF(32821, Formats, OnUnderline)
ON_COMMAND_OF(33072, Formats, OnStrikeout)
ON_COMMAND_OF(32886, Formats, OnBulleting)
ON_COMMAND_OF(32992, Formats, OnNumbering)
ON_COMMAND_OF(33209, Formats, OnNumberingArabic)
ON_COMMAND_OF(33210, Formats, OnNumberingUpperLetter)
ON_COMMAND_OF(33211, Formats, OnNumberingLowerLetter)
ON_COMMAND_OF(33212, Formats, OnNumberingUpperRoman)
ON_COMMAND_OF(33213, Formats, OnNumberingLowerRoman)
ON_COMMAND_OF(33034, Formats, OnAlignLeft)
ON_COMMAND_OF(33035, Formats, OnCentre)
ON_COMMAND_OF(33037, Formats, OnAlignRight)
ON_COMMAND_OF(33044, Formats, OnJustify)
ON_COMMAND_OF(33029, Formats, OnIncreaseIndent)
ON_COMMAND_OF(33028, Formats, OnDecreaseIndent)
// Drawing tools and their colours.
ON_COMMAND_OF(32830, Drawing, OnRectangle)
ON_COMMAND_OF(32820, Drawing, OnLine)
ON_COMMAND_OF(32833, Drawing, OnCircle)
ON_COMMAND_OF(32837, Drawing, OnFillColor)
ON_COMMAND_OF(32838, Drawing, OnLineColor)
ON_COMMAND_OF(32839, Drawing, OnLineStyle)
ON_MESSAGE_OF(0x7EC, Drawing, OnColourChosen)
ON_MESSAGE_OF(0xBD1, Drawing, OnLineStyleChosen)
// Tables and links.
ON_COMMAND_OF(33221, TablesAndLinks, OnTableAddToTextbox)
ON_COMMAND_OF(33223, TablesAndLinks, OnTableProperties)
ON_COMMAND_OF(33225, TablesAndLinks, OnTableDelete)
ON_COMMAND_OF(33227, TablesAndLinks, OnTableAddToScreen)
ON_COMMAND_OF(33231, TablesAndLinks, OnLinkInsert)
ON_COMMAND_OF(33232, TablesAndLinks, OnLinkEdit)
ON_COMMAND_OF(33233, TablesAndLinks, OnLinkDelete)
ON_COMMAND_OF(33282, Tools, OnToolsCheckAccessibility)
END_MESSAGE_MAP()

void CEditFrmVw::OnUpdateNeedsPicture(CCmdUI* pCmdUI) {
    // Asked afresh on each update, so the items follow the selection on the canvas. Without a
    // canvas the selection is null and the items are greyed.
    CComponentBase* selected = GetSelectedComponent();
    // The null test comes first because IsKindOf is called on the object. Classes derived from
    // CComponentImage count as pictures too; any other object, such as a question, disables the
    // item. Commands 32843 and 32797 share this rule, so a change here affects both replacing a
    // picture from the library and editing its alternative and title text.
    pCmdUI->Enable(selected != nullptr && selected->IsKindOf(RUNTIME_CLASS(CComponentImage)));
}
