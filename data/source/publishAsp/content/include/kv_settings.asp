<!--#include file="kv_config.asp"-->
<%
' The course's own server (web database): same origin, no cross-origin headers.
Sub KvCrossOrigin()
End Sub
%>
