<!--#include file="kv_appconfig.asp"-->
<%
' The tracking server of app and remote courses: their pages come from another origin and carry
' the learner's token, never a cookie.
Sub KvCrossOrigin()
    Response.AddHeader "Access-Control-Allow-Origin", "*"
    Response.AddHeader "Access-Control-Allow-Methods", "POST, OPTIONS"
    Response.AddHeader "Access-Control-Allow-Headers", "Content-Type, X-KV-Token"
    Response.AddHeader "Access-Control-Max-Age", "600"
End Sub

' The pages of an app or a remote course come from other origins (the app's, another server's),
' so any origin may call; a learner is known by the token alone, which no other page holds.
Function KvFromCoursePage()
    KvFromCoursePage = True
End Function
%>
