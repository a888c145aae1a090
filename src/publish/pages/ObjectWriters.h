// The writers of the other page objects: links, rectangles, the print button, audio, embedded
// players, the comments box, HTML5 activities, the snippet kinds and their media copies.
#pragma once

#include "publish/pages/PageContext.h"

class CComponentBase;
class CComponentLink;
class CComponentRectangle;
class CComponentButton;
class CComponentAudio;
class CComponentYouTube;
class CComponentFacebookComments;
class CComponentHTML5;
class CKestrovaDoc;

namespace kv {
void WriteLinkHtml(TextOutput& out, CComponentLink& link);
void WriteRectangleHtml(TextOutput& out, CComponentRectangle& rectangle);
void WritePrintButtonHtml(TextOutput& out, CComponentButton& button, PageState& page);
void WriteAudioHtml(TextOutput& out, CComponentAudio& audio, PageState& page);
// The embed code sized to the object: an iframe's double-quoted width and height become the box's.
CString FitEmbedSize(const CString& code, int width, int height);
void WriteYouTubeHtml(TextOutput& out, CComponentYouTube& player);
void WriteCommentsHtml(TextOutput& out, CComponentFacebookComments& box);
void AddCommentsScript(PageState& page, CComponentFacebookComments* box);
void WriteHtml5ActivityHtml(TextOutput& out, CComponentHTML5& activity);
// The snippet an object fills itself, written as literals; flash videos and Silverlight objects
// also get their media copied into content/media.
void WriteSnippetHtml(TextOutput& out, CComponentBase& object, PageState& page);
// The publish ids of the assessment documents of the main list, each quoted, joined by ",".
CString GetAssessmentScreenIds(const CKestrovaDoc& doc);
} // namespace kv
