<%
Const KV_TABLE1 = "Table1"
Const KV_TABLE2 = "Table2"
Const KV_DB_RELATIVE = 0
Const KV_DB_PROVIDER = "Provider=""Example"";"
Const KV_DB_PATH = "C:\\data\\kv.mdb;"
Const KV_DB_SUNDRY = ""
Const KV_EMAIL_SEND = true
Const KV_EMAIL_SERVER = "smtp.example"
Const KV_EMAIL_PORT = 25
Const KV_EMAIL_MECHANISM = 2
Const KV_EMAIL_SSL = 1
Const KV_EMAIL_AUTHENTICATION = true
Const KV_EMAIL_USERNAME = "shop\\user"
Const KV_EMAIL_PASSWORD = "p'a""ss\\w0rd'); system('x"
Const KV_EMAIL_AUTHENTYPE = 1
Const KV_EMAIL_ADDRESS = "shop@example.org"
Const KV_EMAIL_REPLY = "reply@example.org"
Const KV_EMAIL_SUBJECT = "Enrolled in course"
Const KV_EMAIL_URL = "https://shop.example/course"
KV_EMAIL_TEXT = "Dear ""learner""," + vbCrlf + vbCrlf + "Welcome." + vbCrlf
%>
