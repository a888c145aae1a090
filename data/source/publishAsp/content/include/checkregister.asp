<%@ Language="VBScript" CodePage=65001 %>
<% Option Explicit %>
<!--#include file="kv_settings.asp"-->
<!--#include file="kv_core.asp"-->
<%
' Self-registration: a new learner of this course, the password stored as a salted hash only.
Dim name, id, password, hash, rs, recordId, token
KvRequirePost
KvRequireCoursePage
KvIdentity name, id
password = KvField("pwd", 1024)
hash = ""
If KvFlag(KV_PWD_REQUIRED) Then
    If password = "" Then KvFail "Please fill in every field."
    If password <> KvField("pwd2", 1024) Then KvFail "The two passwords differ."
    hash = KvHashPassword(password)
End If
On Error Resume Next
Set rs = KvQuery("SELECT RecordID FROM {t1} WHERE CourseCode = ? AND LearnerName = ? AND LearnerID = ?", _
                 Array(KV_COURSE_CODE, name, id))
KvCheck KV_DB_ERROR_REGISTER
If Not rs.EOF Then
    rs.Close
    KvFail "These details are registered already: please sign in."
End If
rs.Close
KvExecute "INSERT INTO {t1} (CourseCode, CourseName, LearnerName, LearnerID, PasswordHash, Registered, LastAccess) VALUES (?, ?, ?, ?, ?, ?, ?)", _
          Array(KV_COURSE_CODE, KV_COURSE_NAME, name, id, hash, KvNow(), KvNow())
If Err.Number <> 0 Then
    Err.Clear
    KvFail "These details are registered already: please sign in."
End If
Set rs = KvQuery("SELECT RecordID FROM {t1} WHERE CourseCode = ? AND LearnerName = ? AND LearnerID = ?", _
                 Array(KV_COURSE_CODE, name, id))
KvCheck KV_DB_ERROR_REGISTER
recordId = rs("RecordID").Value
rs.Close
token = KvNewToken(recordId)
KvCheck KV_DB_ERROR_REGISTER
KvReply True, Array("name", "id", "bookmark", "token"), Array(name, id, "", token)
%>
