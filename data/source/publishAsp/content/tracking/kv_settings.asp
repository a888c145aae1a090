<!--#include file="kv_appconfig.asp"-->
<%
' The tracking server of app and remote courses: their pages come from another origin and carry
' the learner's token, never a cookie.
Sub KvCrossOrigin()
    Response.AddHeader "Access-Control-Allow-Origin", "*"
    Response.AddHeader "Access-Control-Allow-Methods", "POST, OPTIONS"
    Response.AddHeader "Access-Control-Allow-Headers", "Content-Type"
    Response.AddHeader "Access-Control-Max-Age", "600"
End Sub
%>
