<%@ Language="VBScript" CodePage=65001 %>
<% Option Explicit %>
<%
' Debug page: sends a made-up notification to the handler, from this server only, and shows
' the handler's status. The handler confirms every notification with the payment service, so this
' one ends in the log as not confirmed.
Dim http, addr, handler
addr = Request.ServerVariables("REMOTE_ADDR")
If addr <> "127.0.0.1" And addr <> "::1" Then
    Response.Status = "403 Forbidden"
    Response.End
End If
handler = "http://" & Request.ServerVariables("SERVER_NAME") & ":" & Request.ServerVariables("SERVER_PORT") & _
          Replace(Request.ServerVariables("URL"), "ksv_ipn_test.asp", "ksv_ipn_handler.asp")
Set http = Server.CreateObject("MSXML2.ServerXMLHTTP.6.0")
http.open "POST", handler, False
http.setRequestHeader "Content-Type", "application/x-www-form-urlencoded"
http.send "txn_id=TEST-" & Server.URLEncode(CStr(Now())) & "&payment_status=Completed&item_number=TEST&payer_email=test%40localhost"
Response.ContentType = "text/plain"
Response.Write "handler answered " & http.status & vbCrLf
%>
