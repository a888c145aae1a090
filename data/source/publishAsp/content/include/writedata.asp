<%@ Language="VBScript" CodePage=65001 %>
<% Option Explicit %>
<!--#include file="kv_settings.asp"-->
<!--#include file="kv_core.asp"-->
<%
' Records the signed-in learner's status with, when sent, the score, the time in this session
' (seconds) and the bookmark; a field that is not sent keeps its stored value. A record without a
' status is a bookmark (with the time): it carries no score.
Dim learner, score, status, seconds, bookmark
KvRequirePost
KvRequireCoursePage
On Error Resume Next
learner = KvLearner()
KvCheck "Your results could not be saved."
If IsEmpty(learner) Then KvFail "Please sign in first."
status = Empty
If KvHasField("status") Then
    status = KvField("status", 20)
    If status <> "passed" And status <> "failed" And status <> "completed" And status <> "incomplete" Then
        KvFail "The results could not be read."
    End If
ElseIf KvHasField("score") Or KvField("bookmark", 255) = "" Then
    KvFail "The results could not be read."
End If
score = Empty
If KvHasField("score") Then
    score = KvScore(KvField("score", 20))
    If IsEmpty(score) Then KvFail "The results could not be read."
End If
seconds = 0
If KvHasField("time") Then
    seconds = KvSeconds(KvField("time", 10))
    If seconds < 0 Then KvFail "The results could not be read."
End If
bookmark = KvField("bookmark", 255)
KvDb().BeginTrans
KvCheck "Your results could not be saved."
KvExecute "UPDATE {t1} SET TimeSpent = TimeSpent + ?, LastAccess = ? WHERE RecordID = ?", _
          Array(CLng(seconds), KvNow(), CLng(learner(0)))
KvCheck "Your results could not be saved."
If Not IsEmpty(status) Then
    KvExecute "UPDATE {t1} SET Status = ? WHERE RecordID = ?", Array(status, CLng(learner(0)))
    KvCheck "Your results could not be saved."
End If
If Not IsEmpty(score) Then
    KvExecute "UPDATE {t1} SET Score = ? WHERE RecordID = ?", Array(score, CLng(learner(0)))
    KvCheck "Your results could not be saved."
End If
If bookmark <> "" Then
    KvExecute "UPDATE {t1} SET Bookmark = ? WHERE RecordID = ?", Array(bookmark, CLng(learner(0)))
    KvCheck "Your results could not be saved."
End If
KvDb().CommitTrans
KvCheck "Your results could not be saved."
KvReply True, Array(), Array()
%>
