<%@ Language="VBScript" CodePage=65001 %>
<% Option Explicit %>
<!--#include file="ksv_ipn_config.asp"-->
<!--#include file="ksv_ipn_inc.asp"-->
<!--#include file="ksv_ipn_email.asp"-->
<%
' A payment notification: confirmed with the payment service first, recorded once per
' transaction, then the buyer is enrolled with a new password that only the letter carries.
Dim raw, http, transaction, status, courseCode, payer, name, password, rs, sent

Sub KvCrossOrigin()
End Sub

Sub KvDone(outcome)
    KvIpnLog transaction, outcome
    KvCloseDb
    Response.Status = "200 OK"
    Response.End
End Sub

KvRequirePost
raw = CStr(Request.Form)
transaction = KvField("txn_id", 64)
If KV_IPN_VERIFY_URL = "" Then KvDone "not confirmed: no validation address is set"
On Error Resume Next
Set http = Server.CreateObject("MSXML2.ServerXMLHTTP.6.0")
http.open "POST", KV_IPN_VERIFY_URL, False
http.setRequestHeader "Content-Type", "application/x-www-form-urlencoded"
http.send "cmd=_notify-validate&" & raw
If Err.Number <> 0 Then
    Err.Clear
    KvDone "not confirmed: the validation address did not answer"
End If
If Trim(http.responseText) <> "VERIFIED" Then KvDone "not confirmed"
status = KvField("payment_status", 30)
If status <> "Completed" Or transaction = "" Then KvDone "ignored: " & status
courseCode = KvField("item_number", 100)
payer = KvField("payer_email", 255)
name = Trim(KvField("first_name", 100) & " " & KvField("last_name", 100))
KvExecute "INSERT INTO {t3} (CourseCode, TransactionID, PayerEmail, PayerName, Amount, Currency, PaymentStatus, Recorded) VALUES (?, ?, ?, ?, ?, ?, ?, ?)", _
          Array(courseCode, transaction, payer, name, KvField("mc_gross", 20), KvField("mc_currency", 10), status, KvNow())
If Err.Number <> 0 Then
    Err.Clear
    KvDone "already recorded"
End If
password = Left(KvRandom(), 10)
KvExecute "INSERT INTO {t1} (CourseCode, LearnerName, LearnerID, PasswordHash, Registered, LastAccess) VALUES (?, ?, ?, ?, ?, ?)", _
          Array(courseCode, name, payer, KvHashPassword(password), KvNow(), KvNow())
If Err.Number <> 0 Then
    Err.Clear
    KvDone "recorded; the learner exists already"
End If
On Error GoTo 0
sent = KvSendLetter(payer, KvLetter(name, courseCode, KV_EMAIL_URL, payer, password))
If sent Then KvDone "enrolled, letter sent" Else KvDone "enrolled, letter not sent"
%>
