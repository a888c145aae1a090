<%@ Language="VBScript" CodePage=65001 %>
<% Option Explicit %>
<!--#include file="kv_settings.asp"-->
<!--#include file="kv_core.asp"-->
<%
' Stores the signed-in learner's answer to a free-text question.
Dim learner
KvRequirePost
KvRequireCoursePage
On Error Resume Next
learner = KvLearner()
KvCheck "Your results could not be saved."
If IsEmpty(learner) Then KvFail "Please sign in first."
Dim questionId
questionId = KvRequiredField("qid", 100)
If Not KvHasField("answer") Then KvFail "The results could not be read."
KvExecute "INSERT INTO {t2} (CourseCode, LearnerName, LearnerID, QuestionID, Question, Answer, Recorded) VALUES (?, ?, ?, ?, ?, ?, ?)", _
          Array(KV_COURSE_CODE, learner(1), learner(2), questionId, KvField("question", 4000), _
                KvField("answer", 60000), KvNow())
KvCheck "Your results could not be saved."
KvReply True, Array(), Array()
%>
