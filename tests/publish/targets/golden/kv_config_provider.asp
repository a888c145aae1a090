<%
Const KV_NAME_REQUIRED = "~required~"
Const KV_ID_REQUIRED = ""
Const KV_PWD_REQUIRED = "~required~"
Const KV_COURSE = "OBriens Q&A <1>  été"
Const KV_CODE = "C""1'\nx"
Const KV_TABLE1 = "Table1"
Const KV_TABLE2 = "Table2"
Const KV_TABLE3 = "Table3"
Const KV_TABLE4 = "Table4"
Const KV_SIGNIN = true
Const KV_NAMEREQUIRED = true
Const KV_IDREQUIRED = false
Const KV_PWDREQUIRED = true
Const KV_DB_RELATIVE = 0
Const KV_DB_PROVIDER = "Provider=Example.Provider.1;"
Const KV_DB_PATH = "C:\\data\\kv.mdb;"
Const KV_DB_SUNDRY = ""
Const KV_DBERROR_SIGNIN = "Sign-in failed: it's ""busy"""
Const KV_DBERROR_REGISTER = "Can't register \ now"
%>
