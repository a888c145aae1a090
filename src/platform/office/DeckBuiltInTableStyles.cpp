/*
 * Supplies the DrawingML definition of one table style, Medium Style 2 - Accent 1, as a complete
 * style list whose default is that same style. Colours are given by theme role (accent1, lt1, dk1)
 * instead of fixed values, so the look follows the theme they are resolved against.
 */
#include "platform/office/DeckBuiltInTableStyles.h"

namespace kv::office {
// Line widths are in EMU, 12700 to the point, so 38100 is 3 points. Tints are in thousandths of a
// percent: 20000 is 20 %. The band2H and band2V parts set no fill or border, which leaves even
// bands with the whole table's look. The style's id stands twice, as the list's default and on the
// style itself, and the two must stay equal. The raw string begins with a line break, which XML
// allows only because no XML declaration follows; one added later would have to be the very first
// characters.
const std::string& DeckBuiltInTableStyles() {
    // Whole table: a white 1-point grid on a 20 % tint of accent 1, dark text; odd bands a 40 %
    // tint; the first and last row and column accent 1 with bold light text, 3-point rules under
    // the first row and over the last.
    static const std::string styles = R"(
<a:tblStyleLst xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"
               def="{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}">
<a:tblStyle styleId="{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}" styleName="Medium Style 2 - Accent 1">
<a:wholeTbl>
  <a:tcTxStyle><a:fontRef idx="minor"><a:prstClr val="black"/></a:fontRef><a:schemeClr val="dk1"/></a:tcTxStyle>
  <a:tcStyle><a:tcBdr>
    <a:left><a:ln w="12700" cmpd="sng"><a:solidFill><a:schemeClr val="lt1"/></a:solidFill></a:ln></a:left>
    <a:right><a:ln w="12700" cmpd="sng"><a:solidFill><a:schemeClr val="lt1"/></a:solidFill></a:ln></a:right>
    <a:top><a:ln w="12700" cmpd="sng"><a:solidFill><a:schemeClr val="lt1"/></a:solidFill></a:ln></a:top>
    <a:bottom><a:ln w="12700" cmpd="sng"><a:solidFill><a:schemeClr val="lt1"/></a:solidFill></a:ln></a:bottom>
    <a:insideH><a:ln w="12700" cmpd="sng"><a:solidFill><a:schemeClr val="lt1"/></a:solidFill></a:ln></a:insideH>
    <a:insideV><a:ln w="12700" cmpd="sng"><a:solidFill><a:schemeClr val="lt1"/></a:solidFill></a:ln></a:insideV>
  </a:tcBdr>
  <a:fill><a:solidFill><a:schemeClr val="accent1"><a:tint val="20000"/></a:schemeClr></a:solidFill></a:fill>
  </a:tcStyle>
</a:wholeTbl>
<a:band1H><a:tcStyle><a:tcBdr/>
  <a:fill><a:solidFill><a:schemeClr val="accent1"><a:tint val="40000"/></a:schemeClr></a:solidFill></a:fill></a:tcStyle></a:band1H>
<a:band1V><a:tcStyle><a:tcBdr/>
  <a:fill><a:solidFill><a:schemeClr val="accent1"><a:tint val="40000"/></a:schemeClr></a:solidFill></a:fill></a:tcStyle></a:band1V>
<a:band2H><a:tcStyle><a:tcBdr/></a:tcStyle></a:band2H>
<a:band2V><a:tcStyle><a:tcBdr/></a:tcStyle></a:band2V>
<a:lastCol>
  <a:tcTxStyle b="on"><a:fontRef idx="minor"><a:prstClr val="black"/></a:fontRef><a:schemeClr val="lt1"/></a:tcTxStyle>
  <a:tcStyle><a:tcBdr></a:tcBdr>
  <a:fill><a:solidFill><a:schemeClr val="accent1"></a:schemeClr></a:solidFill></a:fill></a:tcStyle>
</a:lastCol>
<a:firstCol>
  <a:tcTxStyle b="on"><a:fontRef idx="minor"><a:prstClr val="black"/></a:fontRef><a:schemeClr val="lt1"/></a:tcTxStyle>
  <a:tcStyle><a:tcBdr></a:tcBdr>
  <a:fill><a:solidFill><a:schemeClr val="accent1"></a:schemeClr></a:solidFill></a:fill></a:tcStyle>
</a:firstCol>
<a:lastRow>
  <a:tcTxStyle b="on"><a:fontRef idx="minor"><a:prstClr val="black"/></a:fontRef><a:schemeClr val="lt1"/></a:tcTxStyle>
  <a:tcStyle><a:tcBdr><a:top><a:ln w="38100" cmpd="sng"><a:solidFill><a:schemeClr val="lt1"/></a:solidFill></a:ln></a:top></a:tcBdr>
  <a:fill><a:solidFill><a:schemeClr val="accent1"></a:schemeClr></a:solidFill></a:fill></a:tcStyle>
</a:lastRow>
<a:firstRow>
  <a:tcTxStyle b="on"><a:fontRef idx="minor"><a:prstClr val="black"/></a:fontRef><a:schemeClr val="lt1"/></a:tcTxStyle>
  <a:tcStyle><a:tcBdr><a:bottom><a:ln w="38100" cmpd="sng"><a:solidFill><a:schemeClr val="lt1"/></a:solidFill></a:ln></a:bottom></a:tcBdr>
  <a:fill><a:solidFill><a:schemeClr val="accent1"></a:schemeClr></a:solidFill></a:fill></a:tcStyle>
</a:firstRow>
</a:tblStyle>
</a:tblStyleLst>
)";
    // The string is built once, on the first call, and C++ guards that against several threads
    // arriving together. Callers may keep the reference without copying until static objects are
    // destroyed at exit.
    return styles;
}
} // namespace kv::office
