<%@ Language="VBScript" CodePage=65001 %>
<% Option Explicit %>
<!--#include file="kv_settings.asp"-->
<!--#include file="kv_core.asp"-->
<%
' Sign-in: name and identifier, and the password when the course asks for one.
Dim name, id, password, rs, recordId, stored, bookmark, token, found
KvRequirePost
KvRequireCoursePage
KvIdentity name, id
password = KvField("pwd", 1024)
On Error Resume Next
Set rs = KvQuery("SELECT RecordID, PasswordHash, Bookmark FROM {t1} WHERE CourseCode = ? AND LearnerName = ? AND LearnerID = ?", _
                 Array(KV_COURSE_CODE, name, id))
KvCheck KV_DB_ERROR_SIGNIN
found = Not rs.EOF
If found Then
    recordId = rs("RecordID").Value
    stored = rs("PasswordHash").Value
    bookmark = rs("Bookmark").Value
End If
rs.Close
If KvFlag(KV_PWD_REQUIRED) Then
    If Not found Then KvFail "The sign-in details are not correct."
    If Not KvVerifyPassword(password, stored) Then KvFail "The sign-in details are not correct."
ElseIf Not found Then
    ' Without a password a learner is known by name and identifier alone.
    KvExecute "INSERT INTO {t1} (CourseCode, CourseName, LearnerName, LearnerID, Registered, LastAccess) VALUES (?, ?, ?, ?, ?, ?)", _
              Array(KV_COURSE_CODE, KV_COURSE_NAME, name, id, KvNow(), KvNow())
    KvCheck KV_DB_ERROR_SIGNIN
    Set rs = KvQuery("SELECT RecordID FROM {t1} WHERE CourseCode = ? AND LearnerName = ? AND LearnerID = ?", _
                     Array(KV_COURSE_CODE, name, id))
    KvCheck KV_DB_ERROR_SIGNIN
    recordId = rs("RecordID").Value
    bookmark = ""
    rs.Close
End If
token = KvNewToken(recordId)
KvCheck KV_DB_ERROR_SIGNIN
KvReply True, Array("name", "id", "bookmark", "token"), Array(name, id, bookmark, token)
%>
