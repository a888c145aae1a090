<!--#include file="kv_config.asp"-->
<%
' The course's own server (web database): same origin, no cross-origin headers.
Sub KvCrossOrigin()
End Sub

' The course's pages are this server's own.
Function KvFromCoursePage()
    KvFromCoursePage = (KvRequestOrigin() <> "" And KvRequestOrigin() = KvOwnOrigin())
End Function
%>
