<%@ Language="VBScript" CodePage=65001 %>
<% Option Explicit %>
<!--#include file="kv_settings.asp"-->
<!--#include file="kv_core.asp"-->
<%
' Records the signed-in learner's score, status, time in this session (seconds) and bookmark.
Dim learner, score, status, seconds, bookmark
KvRequirePost
On Error Resume Next
learner = KvLearner()
KvCheck "Your results could not be saved."
If IsEmpty(learner) Then KvFail "Please sign in first."
score = Trim(KvField("score", 20))
If score <> "" Then
    If Not IsNumeric(score) Then KvFail "The results could not be read."
    If CDbl(score) < 0 Or CDbl(score) > 100 Then KvFail "The results could not be read."
End If
status = KvField("status", 20)
If status <> "" And status <> "passed" And status <> "failed" And status <> "completed" And status <> "incomplete" Then
    KvFail "The results could not be read."
End If
seconds = KvField("time", 10)
If seconds = "" Then seconds = "0"
If Not IsNumeric(seconds) Then KvFail "The results could not be read."
seconds = CLng(seconds)
If seconds < 0 Then seconds = 0
If seconds > 86400 Then seconds = 86400
bookmark = KvField("bookmark", 255)
KvExecute "UPDATE {t1} SET Score = ?, Status = ?, TimeSpent = TimeSpent + ?, Bookmark = ?, LastAccess = ? WHERE RecordID = ?", _
          Array(score, status, seconds, bookmark, KvNow(), CLng(learner(0)))
KvCheck "Your results could not be saved."
KvReply True, Array(), Array()
%>
