// Content screens from the layout templates: ten graphic layouts (0 to 9) with placeholder
// pictures and text boxes, text only (15) and blank (16). A text box gets "Click and add text."
// only when placeholder is 1. Screens go into a list by the screen after which they go.
#pragma once

#include "platform/base/strings/CString.h"

class CKestrovaDoc;
class CMetaMPage;

namespace kv {
constexpr int kLayoutTextOnly = 15;
constexpr int kLayoutBlank = 16;

CMetaMPage* AddScreenGraphicTopLeft(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                    CMetaMPage* after, int sizeClass, int placeholder);
CMetaMPage* AddScreenGraphicTopRight(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                     CMetaMPage* after, int sizeClass, int placeholder);
CMetaMPage* AddScreenGraphicBottomLeft(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                       CMetaMPage* after, int sizeClass, int placeholder);
CMetaMPage* AddScreenGraphicBottomRight(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                        CMetaMPage* after, int sizeClass, int placeholder);
CMetaMPage* AddScreenTwoGraphicsTopLeftBottomRight(CKestrovaDoc& doc, const CString& name,
                                                   const CString& outlineKey, CMetaMPage* after,
                                                   int sizeClass, int placeholder);
CMetaMPage* AddScreenTwoGraphicsTopRightBottomLeft(CKestrovaDoc& doc, const CString& name,
                                                   const CString& outlineKey, CMetaMPage* after,
                                                   int sizeClass, int placeholder);
CMetaMPage* AddScreenGraphicTop(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                CMetaMPage* after, int sizeClass, int placeholder);
CMetaMPage* AddScreenGraphicLeft(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                 CMetaMPage* after, int sizeClass, int placeholder);
CMetaMPage* AddScreenGraphicBottom(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                   CMetaMPage* after, int sizeClass, int placeholder);
CMetaMPage* AddScreenGraphicRight(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                  CMetaMPage* after, int sizeClass, int placeholder);
CMetaMPage* AddScreenTextOnly(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                              CMetaMPage* after, int placeholder);
CMetaMPage* AddScreenBlank(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                           CMetaMPage* after, int unused);
// The builder of a layout number: 0 to 9, 15 or 16; any other number gives text only.
CMetaMPage* AddScreenOfLayout(CKestrovaDoc& doc, int layout, const CString& name, const CString& outlineKey,
                              CMetaMPage* after, int sizeClass, int placeholder);
// The placeholder picture of a size class: the program folder's "tmp_small.png" (0),
// "tmp_large.png" (2) or "tmp_medium.png" (any other value).
CString GetTempPreviewImagePath(int sizeClass);
} // namespace kv
