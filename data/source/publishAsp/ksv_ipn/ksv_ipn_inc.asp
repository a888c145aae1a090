<%
' Shared by the course's endpoints: configuration flags, request fields, JSON replies, the
' database (every statement through ADODB.Command parameters), salted password hashes and the
' learner's session token. The same file serves include/ (web database) and Tracking/ (app and
' remote courses), where kv_settings.asp tells them apart, and ksv_ipn/ as ksv_ipn_inc.asp.

Const KV_HASH_ROUNDS = 5000
Dim kvConnection
Set kvConnection = Nothing

Function KvFlag(value)
    KvFlag = (LCase(CStr(value)) = "true" Or CStr(value) = "1")
End Function

' Whether the form holds the field.
Function KvHasField(name)
    KvHasField = (Request.Form(name).Count > 0)
End Function

' A field the request must hold, not empty; without it the request ends and changes nothing.
Function KvRequiredField(name, maxLength)
    If Not KvHasField(name) Then KvFail "The results could not be read."
    KvRequiredField = KvField(name, maxLength)
    If Trim(KvRequiredField) = "" Then KvFail "The results could not be read."
End Function

' A score as the player sends it, a plain decimal from 0 to 100, given back with at most two
' decimals (read digit by digit: CDbl would follow the server's locale); Empty when it is not one.
Function KvScore(text)
    Dim re, m, fraction, hundredths
    KvScore = Empty
    Set re = New RegExp
    re.Pattern = "^(\d{1,3})(\.(\d{1,10}))?$"
    Set m = re.Execute(text)
    If m.Count = 0 Then Exit Function
    fraction = Left(m(0).SubMatches(2) & "000", 3)
    hundredths = CLng(m(0).SubMatches(0)) * 100 + CLng(Left(fraction, 2))
    If CLng(Right(fraction, 1)) >= 5 Then hundredths = hundredths + 1
    If hundredths > 10000 Then Exit Function
    KvScore = CStr(hundredths \ 100)
    If hundredths Mod 100 <> 0 Then
        KvScore = KvScore & "." & Right("0" & CStr(hundredths Mod 100), 2)
        If Right(KvScore, 1) = "0" Then KvScore = Left(KvScore, Len(KvScore) - 1)
    End If
End Function

' Whole seconds, at most a day; -1 when the text is not a number of seconds.
Function KvSeconds(text)
    Dim re
    Set re = New RegExp
    re.Pattern = "^\d{1,9}$"
    KvSeconds = -1
    If Not re.Test(text) Then Exit Function
    KvSeconds = CLng(text)
    If KvSeconds > 86400 Then KvSeconds = 86400
End Function

' A posted field, at most maxLength characters.
Function KvField(name, maxLength)
    Dim value
    value = CStr(Request.Form(name))
    If Len(value) > maxLength Then value = Left(value, maxLength)
    KvField = value
End Function

Function KvJsonString(value)
    Dim i, c, code, out
    out = ""
    For i = 1 To Len(value)
        c = Mid(value, i, 1)
        code = AscW(c)
        If code < 0 Then code = code + 65536
        If c = """" Then
            out = out & "\"""
        ElseIf c = "\" Then
            out = out & "\\"
        ElseIf code < 32 Or c = "<" Or c = ">" Or c = "&" Then
            out = out & "\u" & Right("000" & Hex(code), 4)
        Else
            out = out & c
        End If
    Next
    KvJsonString = """" & out & """"
End Function

' Ends the request with a JSON object of name/value pairs (values are texts).
Sub KvReply(ok, names, values)
    Dim i, body
    Response.ContentType = "application/json"
    Response.Charset = "utf-8"
    Response.AddHeader "Cache-Control", "no-store"
    Response.AddHeader "X-Content-Type-Options", "nosniff"
    If ok Then body = "{""ok"":true" Else body = "{""ok"":false"
    For i = 0 To UBound(names)
        body = body & "," & KvJsonString(names(i)) & ":" & KvJsonString(values(i))
    Next
    Response.Write body & "}"
    KvCloseDb
    Response.End
End Sub

Sub KvFail(message)
    KvReply False, Array("message"), Array(message)
End Sub

' After a statement under On Error Resume Next: a failure ends the request with the message.
Sub KvCheck(message)
    If Err.Number <> 0 Then
        Err.Clear
        KvFail message
    End If
End Sub

Sub KvRequirePost()
    KvCrossOrigin
    If Request.ServerVariables("REQUEST_METHOD") = "OPTIONS" Then
        Response.Status = "204 No Content"
        Response.End
    End If
    If Request.ServerVariables("REQUEST_METHOD") <> "POST" Then
        Response.Status = "405 Method Not Allowed"
        Response.AddHeader "Allow", "POST"
        KvFail "This address takes course data only."
    End If
End Sub

' The origin of the page that sent the request: its Origin header or, lacking it, its Referer's.
Function KvRequestOrigin()
    Dim re, m
    KvRequestOrigin = LCase(CStr(Request.ServerVariables("HTTP_ORIGIN")))
    If KvRequestOrigin <> "" Then Exit Function
    Set re = New RegExp
    re.Pattern = "^([a-z][a-z0-9+.-]*://[^/?#]+)"
    re.IgnoreCase = True
    Set m = re.Execute(CStr(Request.ServerVariables("HTTP_REFERER")))
    If m.Count > 0 Then KvRequestOrigin = LCase(m(0).SubMatches(0))
End Function

' This server's own origin.
Function KvOwnOrigin()
    If LCase(CStr(Request.ServerVariables("HTTPS"))) = "on" Then KvOwnOrigin = "https://" Else KvOwnOrigin = "http://"
    KvOwnOrigin = KvOwnOrigin & LCase(CStr(Request.ServerVariables("HTTP_HOST")))
End Function

' Only the course's pages may call an endpoint: the origin that kv_settings.asp accepts
' (KvFromCoursePage) and the form body the player sends.
Sub KvRequireCoursePage()
    If Not KvFromCoursePage() Then
        Response.Status = "403 Forbidden"
        KvFail "This address takes requests from the course's own pages only."
    End If
    If LCase(Left(CStr(Request.ServerVariables("CONTENT_TYPE")), 33)) <> "application/x-www-form-urlencoded" Then
        Response.Status = "415 Unsupported Media Type"
        KvFail "This address takes requests from the course's own pages only."
    End If
End Sub

' The connection string of the configuration; a relative data source is mapped on the server.
Function KvConnectionString()
    Dim path
    ' The publisher doubles backslashes; a path takes them single.
    path = Replace(KV_DB_PATH, "\\", "\")
    If KV_DB_RELATIVE = "1" Then
        If Right(path, 1) = ";" Then path = Left(path, Len(path) - 1)
        If LCase(Left(path, 12)) = "data source=" Then path = Mid(path, 13)
        path = "Data Source=" & Server.MapPath(path) & ";"
    End If
    KvConnectionString = KV_DB_PROVIDER & path & KV_DB_SUNDRY
End Function

Function KvDb()
    If kvConnection Is Nothing Then
        Set kvConnection = Server.CreateObject("ADODB.Connection")
        kvConnection.Open KvConnectionString()
    End If
    Set KvDb = kvConnection
End Function

Sub KvCloseDb()
    If Not kvConnection Is Nothing Then
        If kvConnection.State <> 0 Then kvConnection.Close
        Set kvConnection = Nothing
    End If
End Sub

' A table name of the configuration, checked and bracketed.
Function KvTable(name)
    Dim re
    Set re = New RegExp
    re.Pattern = "^[A-Za-z0-9_]{1,64}$"
    If Not re.Test(name) Then Err.Raise vbObjectError + 1, "kv", "bad table name"
    KvTable = "[" & name & "]"
End Function

' The statement with {t1}, {t2} and {t3} standing for the configured tables; values are parameters (?).
Function KvStatement(sql, values)
    Dim cmd, i, v
    Set cmd = Server.CreateObject("ADODB.Command")
    Set cmd.ActiveConnection = KvDb()
    cmd.CommandType = 1
    cmd.CommandText = sql
    If InStr(sql, "{t1}") > 0 Then cmd.CommandText = Replace(cmd.CommandText, "{t1}", KvTable(KV_TABLE1))
    If InStr(sql, "{t2}") > 0 Then cmd.CommandText = Replace(cmd.CommandText, "{t2}", KvTable(KV_TABLE2))
    If InStr(sql, "{t3}") > 0 Then cmd.CommandText = Replace(cmd.CommandText, "{t3}", KvTable(KV_TABLE3))
    For i = 0 To UBound(values)
        v = values(i)
        If VarType(v) = vbLong Or VarType(v) = vbInteger Then
            cmd.Parameters.Append cmd.CreateParameter("p" & i, 3, 1, 4, v)
        Else
            v = CStr(v)
            If Len(v) = 0 Then
                cmd.Parameters.Append cmd.CreateParameter("p" & i, 202, 1, 1, "")
            Else
                cmd.Parameters.Append cmd.CreateParameter("p" & i, 203, 1, Len(v), v)
            End If
        End If
    Next
    Set KvStatement = cmd
End Function

Sub KvExecute(sql, values)
    KvStatement(sql, values).Execute , , 128
End Sub

Function KvQuery(sql, values)
    Set KvQuery = KvStatement(sql, values).Execute()
End Function

Function KvNow()
    Dim t
    t = Now()
    KvNow = Year(t) & "-" & Right("0" & Month(t), 2) & "-" & Right("0" & Day(t), 2) & " " & _
            Right("0" & Hour(t), 2) & ":" & Right("0" & Minute(t), 2) & ":" & Right("0" & Second(t), 2)
End Function

Function KvHex(bytes)
    Dim doc, node
    Set doc = Server.CreateObject("MSXML2.DOMDocument.6.0")
    Set node = doc.createElement("h")
    node.dataType = "bin.hex"
    node.nodeTypedValue = bytes
    KvHex = LCase(node.text)
End Function

Function KvSha256(text)
    Dim encoder, sha
    Set encoder = Server.CreateObject("System.Text.UTF8Encoding")
    Set sha = Server.CreateObject("System.Security.Cryptography.SHA256Managed")
    KvSha256 = KvHex(sha.ComputeHash_2((encoder.GetBytes_4(text))))
End Function

' A random text of 32 hexadecimal digits.
Function KvRandom()
    Dim guid
    guid = Server.CreateObject("Scriptlet.TypeLib").Guid
    KvRandom = LCase(Replace(Replace(Replace(Mid(guid, 2, 36), "-", ""), "{", ""), "}", ""))
End Function

Function KvStretch(password, salt, rounds)
    Dim h, i
    h = KvSha256(salt & ":" & password)
    For i = 2 To rounds
        h = KvSha256(salt & ":" & h & ":" & password)
    Next
    KvStretch = h
End Function

' "sha256x$<rounds>$<salt>$<hash>"
Function KvHashPassword(password)
    Dim salt
    salt = KvRandom()
    KvHashPassword = "sha256x$" & KV_HASH_ROUNDS & "$" & salt & "$" & KvStretch(password, salt, KV_HASH_ROUNDS)
End Function

Function KvSameText(a, b)
    Dim i, diff
    If Len(a) <> Len(b) Then
        KvSameText = False
        Exit Function
    End If
    diff = 0
    For i = 1 To Len(a)
        If Mid(a, i, 1) <> Mid(b, i, 1) Then diff = diff + 1
    Next
    KvSameText = (diff = 0)
End Function

Function KvVerifyPassword(password, stored)
    Dim parts
    KvVerifyPassword = False
    parts = Split(CStr(stored), "$")
    If UBound(parts) <> 3 Then Exit Function
    If parts(0) <> "sha256x" Or Not IsNumeric(parts(1)) Then Exit Function
    KvVerifyPassword = KvSameText(KvStretch(password, parts(2), CLng(parts(1))), parts(3))
End Function

' The name and identifier the course asks for; a required one that is empty ends the request.
Sub KvIdentity(name, id)
    name = ""
    id = ""
    If KvFlag(KV_NAME_REQUIRED) Then name = Trim(KvField("name", 100))
    If KvFlag(KV_ID_REQUIRED) Then id = Trim(KvField("id", 100))
    If (KvFlag(KV_NAME_REQUIRED) And name = "") Or (KvFlag(KV_ID_REQUIRED) And id = "") Then
        KvFail "Please fill in every field."
    End If
End Sub

' Hands the learner a new session token; only its hash is stored.
Function KvNewToken(recordId)
    Dim token
    token = KvRandom() & KvRandom()
    KvExecute "UPDATE {t1} SET SessionToken = ?, LastAccess = ? WHERE RecordID = ?", _
              Array(KvSha256(token), KvNow(), CLng(recordId))
    KvNewToken = token
End Function

' The record of the learner whose token came with the request (the X-KV-Token header, never a
' cookie or a form field), or Empty.
Function KvLearner()
    Dim token, rs
    KvLearner = Empty
    token = Left(CStr(Request.ServerVariables("HTTP_X_KV_TOKEN")), 128)
    If Len(token) <> 64 Then Exit Function
    Set rs = KvQuery("SELECT RecordID, LearnerName, LearnerID FROM {t1} WHERE CourseCode = ? AND SessionToken = ?", _
                     Array(KV_COURSE_CODE, KvSha256(token)))
    If Not rs.EOF Then KvLearner = Array(rs("RecordID").Value, rs("LearnerName").Value, rs("LearnerID").Value)
    rs.Close
End Function
%>
