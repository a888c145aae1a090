/*
 * Wraps the ODBC C interface in plain functions over std::string. The calls follow a fixed path:
 * Connect, Prepare, Execute, then Fetch and GetText for each row, and at the end FreeStatement
 * before Disconnect, since SQLDisconnect also drops the connection's statements. Connection and
 * Statement belong to the caller as raw pointers and hold the handles that later calls need.
 */
#include "platform/db/OdbcCalls.h"

#include <sql.h>
#include <sqlext.h>

namespace kv::db::calls {
struct Connection {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    // Set only after SQLDriverConnect succeeded, so Disconnect can clean up a half-made connection
    // without calling SQLDisconnect on it.
    bool connected = false;
};

struct Statement {
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    // Byte length of each bound value. ODBC keeps pointers into this list until the statement has
    // run, so it must not be resized between binding and SQLExecute.
    std::vector<SQLLEN> lengths;
};

namespace {
// Joins the handle's diagnostic records, numbered from 1, until SQLGetDiagRec gives no more;
// fallback is used when there are none. It must run before another call on the same handle, which
// would replace the records.
std::string Diagnostics(SQLSMALLINT type, SQLHANDLE handle, const char* fallback) {
    std::string text;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLCHAR message[1024] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN r =
            SQLGetDiagRec(type, handle, record, state, &native, message, sizeof(message), &length);
        if (!SQL_SUCCEEDED(r)) {
            break;
        }
        if (!text.empty()) {
            text += "\n";
        }
        text += "[" + std::string(reinterpret_cast<const char*>(state)) + "] " +
                std::string(reinterpret_cast<const char*>(message));
    }
    return text.empty() ? std::string(fallback) : text;
}
} // namespace

// Frees in the order ODBC demands: disconnect, connection handle, environment. Null is accepted.
void Disconnect(Connection* c) {
    if (c == nullptr) {
        return;
    }
    if (c->connected) {
        SQLDisconnect(c->dbc);
    }
    if (c->dbc != SQL_NULL_HDBC) {
        SQLFreeHandle(SQL_HANDLE_DBC, c->dbc);
    }
    if (c->env != SQL_NULL_HENV) {
        SQLFreeHandle(SQL_HANDLE_ENV, c->env);
    }
    delete c;
}

Connection* Connect(const std::string& connectionString, std::string& error) {
    auto* c = new Connection;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &c->env))) {
        error = "The ODBC environment could not be made.";
        Disconnect(c);
        return nullptr;
    }
    // The version has to be declared before a connection handle can be allocated from the
    // environment.
    SQLSetEnvAttr(c->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, c->env, &c->dbc))) {
        // The new handle does not exist, so the diagnostics come from its parent.
        error = Diagnostics(SQL_HANDLE_ENV, c->env, "The ODBC connection could not be made.");
        Disconnect(c);
        return nullptr;
    }
    std::string text = connectionString;
    SQLCHAR out[1024] = {};
    SQLSMALLINT outLength = 0;
    const SQLRETURN r = SQLDriverConnect(c->dbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                                         static_cast<SQLSMALLINT>(text.size()), out, sizeof(out), &outLength,
                                         SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(r)) {
        error = Diagnostics(SQL_HANDLE_DBC, c->dbc, "The database could not be opened.");
        Disconnect(c);
        return nullptr;
    }
    c->connected = true;
    return c;
}

Statement* Prepare(Connection* c, const std::string& sql, std::string& error) {
    auto* s = new Statement;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, c->dbc, &s->stmt))) {
        error = Diagnostics(SQL_HANDLE_DBC, c->dbc, "The statement could not be made.");
        delete s;
        return nullptr;
    }
    std::string text = sql;
    if (!SQL_SUCCEEDED(SQLPrepare(s->stmt, reinterpret_cast<SQLCHAR*>(text.data()),
                                  static_cast<SQLINTEGER>(text.size())))) {
        error = Diagnostics(SQL_HANDLE_STMT, s->stmt, "The statement could not be prepared.");
        FreeStatement(s);
        return nullptr;
    }
    return s;
}

void FreeStatement(Statement* s) {
    if (s == nullptr) {
        return;
    }
    if (s->stmt != SQL_NULL_HSTMT) {
        SQLFreeHandle(SQL_HANDLE_STMT, s->stmt);
    }
    delete s;
}

bool Execute(Statement* s, const std::vector<std::string>& values, std::string& error) {
    // A statement may be run again, so the open cursor goes first, and so do the last run's
    // bindings, which point into that call's values.
    SQLFreeStmt(s->stmt, SQL_CLOSE);
    SQLFreeStmt(s->stmt, SQL_RESET_PARAMS);
    s->lengths.assign(values.size(), 0);
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string& v = values[i];
        s->lengths[i] = static_cast<SQLLEN>(v.size());
        // Drivers may reject a column size of 0, so an empty text is described as 1 wide; its
        // length stays 0.
        const SQLULEN column = v.empty() ? 1 : v.size();
        const SQLRETURN r = SQLBindParameter(s->stmt, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT,
                                             SQL_C_CHAR, SQL_VARCHAR, column, 0, const_cast<char*>(v.data()),
                                             static_cast<SQLLEN>(v.size()), &s->lengths[i]);
        if (!SQL_SUCCEEDED(r)) {
            error = Diagnostics(SQL_HANDLE_STMT, s->stmt, "A value could not be bound.");
            return false;
        }
    }
    const SQLRETURN r = SQLExecute(s->stmt);
    // An UPDATE or DELETE that touches no row gives SQL_NO_DATA, which counts as success.
    if (!SQL_SUCCEEDED(r) && r != SQL_NO_DATA) {
        error = Diagnostics(SQL_HANDLE_STMT, s->stmt, "The statement failed.");
        return false;
    }
    return true;
}

int Fetch(Statement* s, std::string& error) {
    const SQLRETURN r = SQLFetch(s->stmt);
    if (r == SQL_NO_DATA) {
        return 0;
    }
    if (!SQL_SUCCEEDED(r)) {
        error = Diagnostics(SQL_HANDLE_STMT, s->stmt, "A row could not be read.");
        return -1;
    }
    return 1;
}

bool GetText(Statement* s, int column, std::string& out) {
    out.clear();
    char buffer[512];
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN r = SQLGetData(s->stmt, static_cast<SQLUSMALLINT>(column), SQL_C_CHAR, buffer,
                                       sizeof(buffer), &indicator);
        if (r == SQL_NO_DATA) {
            return true;
        }
        if (!SQL_SUCCEEDED(r) || indicator == SQL_NULL_DATA) {
            return false;
        }
        // Each read delivers at most 511 bytes plus a terminator, and the indicator tells what was
        // left before it. A 1200-byte text arrives as 511, 511 and 178 bytes, with indicators
        // 1200, 689 and 178.
        const bool truncated =
            r == SQL_SUCCESS_WITH_INFO &&
            (indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof(buffer)));
        out.append(buffer, truncated ? sizeof(buffer) - 1 : static_cast<size_t>(indicator));
        if (!truncated) {
            return true;
        }
    }
}
} // namespace kv::db::calls
