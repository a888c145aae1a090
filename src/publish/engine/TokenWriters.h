// The token writer classes, one per token (registered by TokenRegistry.cpp).
#pragma once

#include "publish/engine/GenerateTriggerBase.h"

// Declares the class only; the body of each Write has to be defined elsewhere, or the program does
// not link. The inherited constructor is what lets MakeTokenWriters create every writer from the
// document pointer alone. Write is protected, so callers go through Generate, which stops a null
// output and lower-cases the prefix first. The token is pasted into the class name, so it may
// contain only characters allowed in an identifier, as in bg_audio.
#define KV_TOKEN_WRITER(token)                                                                               \
    class Generate_##token final : public GenerateTriggerBase {                                              \
    public:                                                                                                  \
        using GenerateTriggerBase::GenerateTriggerBase;                                                      \
                                                                                                             \
    protected:                                                                                               \
        void Write(kv::TextOutput& out, const CString& prefix, int mode,                                     \
                   const CString& defaultValue) override;                                                    \
    };

// A new token needs an entry here and one in KV_TOKEN_NAMES below. A name that is only in the
// lower list does not compile, because its class is unknown. A class that is only declared here
// compiles but is never registered, and ProcessTemplateText then drops its directive lines without
// output or message. Names have to be lower case: they become the lookup keys as written, and
// DirectiveToken lower-cases what it reads from a template. The order of these declarations has no
// effect, while that of the lower list is the order TokenNames returns.
KV_TOKEN_WRITER(charset)
KV_TOKEN_WRITER(title)
KV_TOKEN_WRITER(css)
KV_TOKEN_WRITER(scripts)
KV_TOKEN_WRITER(indexcss)
KV_TOKEN_WRITER(prefsscript)
KV_TOKEN_WRITER(logo)
KV_TOKEN_WRITER(signin)
KV_TOKEN_WRITER(coursename)
KV_TOKEN_WRITER(bodyfontfamily)
KV_TOKEN_WRITER(bodyfontcolor)
KV_TOKEN_WRITER(bodyfontsize)
KV_TOKEN_WRITER(bodyfontweight)
KV_TOKEN_WRITER(bodybackground)
KV_TOKEN_WRITER(directionrtl)
KV_TOKEN_WRITER(backgroundimage)
KV_TOKEN_WRITER(backgroundrepeat)
KV_TOKEN_WRITER(titlefontfamily)
KV_TOKEN_WRITER(titlefontcolor)
KV_TOKEN_WRITER(titlefontsize)
KV_TOKEN_WRITER(titlefontweight)
KV_TOKEN_WRITER(emulation)
KV_TOKEN_WRITER(ajaxjs)
KV_TOKEN_WRITER(lanjs)
KV_TOKEN_WRITER(credentialsjs)
KV_TOKEN_WRITER(trackingjs)
KV_TOKEN_WRITER(bg_audio)
KV_TOKEN_WRITER(skipunder)
KV_TOKEN_WRITER(skipover)
KV_TOKEN_WRITER(mainunder)
KV_TOKEN_WRITER(skipanchorunder)
KV_TOKEN_WRITER(progress)
KV_TOKEN_WRITER(timer)
KV_TOKEN_WRITER(navshrink)
KV_TOKEN_WRITER(navgrow)
KV_TOKEN_WRITER(navoutline)
KV_TOKEN_WRITER(navglossary)
KV_TOKEN_WRITER(navhelp)
KV_TOKEN_WRITER(navquit)
KV_TOKEN_WRITER(navmenu)
KV_TOKEN_WRITER(navback)
KV_TOKEN_WRITER(navnext)
KV_TOKEN_WRITER(skipanchorover)
KV_TOKEN_WRITER(mainover)
KV_TOKEN_WRITER(progbartop)
KV_TOKEN_WRITER(progbarwidth)
KV_TOKEN_WRITER(progbarbottom)
KV_TOKEN_WRITER(progbarheight)
KV_TOKEN_WRITER(progbarbordertop)
KV_TOKEN_WRITER(progbarborderbottom)
KV_TOKEN_WRITER(progbarborderleft)
KV_TOKEN_WRITER(progbarborderright)
KV_TOKEN_WRITER(progbarshadowleft)
KV_TOKEN_WRITER(progbarshadowtop)
KV_TOKEN_WRITER(toppanelbordercolor)
KV_TOKEN_WRITER(toppanelborderwidth)
KV_TOKEN_WRITER(toppanelbgcolor)
KV_TOKEN_WRITER(toppanelbgimage)
KV_TOKEN_WRITER(toppanelbgrepeat)
KV_TOKEN_WRITER(bottompanelbordercolor)
KV_TOKEN_WRITER(bottompanelborderwidth)
KV_TOKEN_WRITER(bottompanelbgcolor)
KV_TOKEN_WRITER(bottompanelbgimage)
KV_TOKEN_WRITER(bottompanelbgrepeat)
KV_TOKEN_WRITER(qbarbgcolor)
KV_TOKEN_WRITER(qbarbgimage)
KV_TOKEN_WRITER(scroll)
KV_TOKEN_WRITER(bannernameover)
KV_TOKEN_WRITER(bannernameunder)
KV_TOKEN_WRITER(footerleft)
KV_TOKEN_WRITER(footertop)
KV_TOKEN_WRITER(additionalbgcontent)
KV_TOKEN_WRITER(html)
KV_TOKEN_WRITER(bgimage)
KV_TOKEN_WRITER(border)
KV_TOKEN_WRITER(viewport)
KV_TOKEN_WRITER(bannerfontcolor)
KV_TOKEN_WRITER(bannerfontfamily)
KV_TOKEN_WRITER(bannerfontsize)
KV_TOKEN_WRITER(bannerfontweight)
KV_TOKEN_WRITER(coursenamefontcolor)
KV_TOKEN_WRITER(coursenamefontfamily)
KV_TOKEN_WRITER(coursenamefontsize)
KV_TOKEN_WRITER(coursenamefontweight)
KV_TOKEN_WRITER(footerfontcolor)
KV_TOKEN_WRITER(footerfontfamily)
KV_TOKEN_WRITER(footerfontsize)
KV_TOKEN_WRITER(footerfontweight)
KV_TOKEN_WRITER(qbarheight)
KV_TOKEN_WRITER(navspanleft)
KV_TOKEN_WRITER(navspantop)
KV_TOKEN_WRITER(navspanfontcolor)
KV_TOKEN_WRITER(navspanfont)
KV_TOKEN_WRITER(navspanfontsize)
KV_TOKEN_WRITER(navspanfontweight)
KV_TOKEN_WRITER(navspanfontvariant)
KV_TOKEN_WRITER(navspantextalign)
KV_TOKEN_WRITER(sundryspanleft)
KV_TOKEN_WRITER(sundryspantop)
KV_TOKEN_WRITER(sundryspanfontcolor)
KV_TOKEN_WRITER(sundryspanfont)
KV_TOKEN_WRITER(sundryspanfontsize)
KV_TOKEN_WRITER(sundryspanfontweight)
KV_TOKEN_WRITER(sundryspanfontvariant)
KV_TOKEN_WRITER(sundryspantextalign)
KV_TOKEN_WRITER(sundryspanhoverfontcolor)
KV_TOKEN_WRITER(fb)
KV_TOKEN_WRITER(fbappid)
KV_TOKEN_WRITER(keywords)
KV_TOKEN_WRITER(navsearch)
KV_TOKEN_WRITER(appsplashorient)

// clang-format off
#define KV_TOKEN_NAMES(X)       \
    X(charset)                  \
    X(title)                    \
    X(css)                      \
    X(scripts)                  \
    X(indexcss)                 \
    X(prefsscript)              \
    X(logo)                     \
    X(signin)                   \
    X(coursename)               \
    X(bodyfontfamily)           \
    X(bodyfontcolor)            \
    X(bodyfontsize)             \
    X(bodyfontweight)           \
    X(bodybackground)           \
    X(directionrtl)             \
    X(backgroundimage)          \
    X(backgroundrepeat)         \
    X(titlefontfamily)          \
    X(titlefontcolor)           \
    X(titlefontsize)            \
    X(titlefontweight)          \
    X(emulation)                \
    X(ajaxjs)                   \
    X(lanjs)                    \
    X(credentialsjs)            \
    X(trackingjs)               \
    X(bg_audio)                 \
    X(skipunder)                \
    X(skipover)                 \
    X(mainunder)                \
    X(skipanchorunder)          \
    X(progress)                 \
    X(timer)                    \
    X(navshrink)                \
    X(navgrow)                  \
    X(navoutline)               \
    X(navglossary)              \
    X(navhelp)                  \
    X(navquit)                  \
    X(navmenu)                  \
    X(navback)                  \
    X(navnext)                  \
    X(skipanchorover)           \
    X(mainover)                 \
    X(progbartop)               \
    X(progbarwidth)             \
    X(progbarbottom)            \
    X(progbarheight)            \
    X(progbarbordertop)         \
    X(progbarborderbottom)      \
    X(progbarborderleft)        \
    X(progbarborderright)       \
    X(progbarshadowleft)        \
    X(progbarshadowtop)         \
    X(toppanelbordercolor)      \
    X(toppanelborderwidth)      \
    X(toppanelbgcolor)          \
    X(toppanelbgimage)          \
    X(toppanelbgrepeat)         \
    X(bottompanelbordercolor)   \
    X(bottompanelborderwidth)   \
    X(bottompanelbgcolor)       \
    X(bottompanelbgimage)       \
    X(bottompanelbgrepeat)      \
    X(qbarbgcolor)              \
    X(qbarbgimage)              \
    X(scroll)                   \
    X(bannernameover)           \
    X(bannernameunder)          \
    X(footerleft)               \
    X(footertop)                \
    X(additionalbgcontent)      \
    X(html)                     \
    X(bgimage)                  \
    X(border)                   \
    X(viewport)                 \
    X(bannerfontcolor)          \
    X(bannerfontfamily)         \
    X(bannerfontsize)           \
    X(bannerfontweight)         \
    X(coursenamefontcolor)      \
    X(coursenamefontfamily)     \
    X(coursenamefontsize)       \
    X(coursenamefontweight)     \
    X(footerfontcolor)          \
    X(footerfontfamily)         \
    X(footerfontsize)           \
    X(footerfontweight)         \
    X(qbarheight)               \
    X(navspanleft)              \
    X(navspantop)               \
    X(navspanfontcolor)         \
    X(navspanfont)              \
    X(navspanfontsize)          \
    X(navspanfontweight)        \
    X(navspanfontvariant)       \
    X(navspantextalign)         \
    X(sundryspanleft)           \
    X(sundryspantop)            \
    X(sundryspanfontcolor)      \
    X(sundryspanfont)           \
    X(sundryspanfontsize)       \
    X(sundryspanfontweight)     \
    X(sundryspanfontvariant)    \
    X(sundryspantextalign)      \
    X(sundryspanhoverfontcolor) \
    X(fb)                       \
    X(fbappid)                  \
    X(keywords)                 \
    X(navsearch)                \
    X(appsplashorient)
// clang-format on
