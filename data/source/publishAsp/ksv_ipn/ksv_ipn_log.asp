<%@ Language="VBScript" CodePage=65001 %>
<% Option Explicit %>
<%
' Debug page: shows the notification log, to requests from this server only.
Dim fso, path, addr
addr = Request.ServerVariables("REMOTE_ADDR")
If addr <> "127.0.0.1" And addr <> "::1" Then
    Response.Status = "403 Forbidden"
    Response.End
End If
Response.ContentType = "text/plain"
Response.Charset = "utf-8"
path = Server.MapPath("ksv_ipn_log.txt")
Set fso = Server.CreateObject("Scripting.FileSystemObject")
If fso.FileExists(path) Then Response.Write fso.OpenTextFile(path, 1, False).ReadAll()
%>
