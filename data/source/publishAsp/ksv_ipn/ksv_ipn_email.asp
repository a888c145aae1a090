<%
' The letter to a learner enrolled by a payment, sent with the mail settings of ksv_ipn_config.asp.
Function KvLetter(name, courseName, url, userName, password)
    Dim text
    text = KV_EMAIL_TEXT
    text = Replace(text, "{name}", name)
    text = Replace(text, "{course name}", courseName)
    text = Replace(text, "{url}", url)
    text = Replace(text, "{username}", userName)
    text = Replace(text, "{pwd}", password)
    KvLetter = text
End Function

' Sends the letter; returns True when the mail server took it.
Function KvSendLetter(toAddress, body)
    Dim message, fields, schema
    KvSendLetter = False
    If Not KvFlag(KV_EMAIL_SEND) Then Exit Function
    schema = "http://schemas.microsoft.com/cdo/configuration/"
    Set message = Server.CreateObject("CDO.Message")
    Set fields = message.Configuration.Fields
    fields.Item(schema & "sendusing") = CLng(KV_EMAIL_MECHANISM)
    fields.Item(schema & "smtpserver") = KV_EMAIL_SERVER
    fields.Item(schema & "smtpserverport") = CLng(KV_EMAIL_PORT)
    fields.Item(schema & "smtpusessl") = (KV_EMAIL_SSL = "1")
    If KvFlag(KV_EMAIL_AUTHENTICATION) Then
        fields.Item(schema & "smtpauthenticate") = CLng(KV_EMAIL_AUTHENTYPE)
        fields.Item(schema & "sendusername") = KV_EMAIL_USERNAME
        fields.Item(schema & "sendpassword") = KV_EMAIL_PASSWORD
    End If
    fields.Update
    message.From = KV_EMAIL_ADDRESS
    If KV_EMAIL_REPLY <> "" Then message.ReplyTo = KV_EMAIL_REPLY
    message.To = toAddress
    message.Subject = KV_EMAIL_SUBJECT
    message.TextBody = body
    On Error Resume Next
    message.Send
    KvSendLetter = (Err.Number = 0)
    Err.Clear
    On Error GoTo 0
End Function

' One line of the debug log: time, transaction and outcome; never a name, address or password.
Sub KvIpnLog(transaction, outcome)
    Dim fso, file, path
    path = Server.MapPath("ksv_ipn_log.txt")
    Set fso = Server.CreateObject("Scripting.FileSystemObject")
    If Not fso.FileExists(path) Then Exit Sub
    On Error Resume Next
    Set file = fso.OpenTextFile(path, 8, False)
    file.WriteLine KvNow() & vbTab & Left(transaction, 64) & vbTab & outcome
    file.Close
    Err.Clear
    On Error GoTo 0
End Sub
%>
