/*
 * Puts the kv::db::calls functions behind two classes, converting texts to UTF-8 on the way in and
 * back on the way out. OdbcConnection owns the connection through Impl and makes OdbcStatement
 * objects, each owning one prepared statement. A statement holds no link back to its connection,
 * so it has to be destroyed before the connection is closed, reopened or destroyed. Error texts
 * are stored in the object whose call failed.
 */
#include "platform/db/OdbcConnection.h"

#include "platform/db/OdbcCalls.h"

namespace kv::db {
struct OdbcConnection::Impl {
    calls::Connection* connection = nullptr;
    ~Impl() { Close(); }
    void Close() {
        calls::Disconnect(connection);
        connection = nullptr;
    }
};

OdbcConnection::OdbcConnection() : m_impl(std::make_unique<Impl>()) {}
OdbcConnection::~OdbcConnection() = default;

bool OdbcConnection::IsOpen() const {
    return m_impl->connection != nullptr;
}
void OdbcConnection::Close() {
    m_impl->Close();
}

bool OdbcConnection::Open(const CString& connectionString) {
    // An earlier connection is dropped first, even if the new one then fails.
    Close();
    m_error.Empty();
    std::string error;
    m_impl->connection = calls::Connect(connectionString.ToUtf8(), error);
    if (m_impl->connection == nullptr) {
        m_error = CString::FromUtf8(error);
        return false;
    }
    return true;
}

std::unique_ptr<OdbcStatement> OdbcConnection::Prepare(const CString& sql) {
    m_error.Empty();
    if (!IsOpen()) {
        m_error = u"The database is not open.";
        return nullptr;
    }
    std::string error;
    calls::Statement* s = calls::Prepare(m_impl->connection, sql.ToUtf8(), error);
    if (s == nullptr) {
        m_error = CString::FromUtf8(error);
        return nullptr;
    }
    return std::unique_ptr<OdbcStatement>(new OdbcStatement(s));
}

bool OdbcConnection::ExecuteDirect(const CString& sql) {
    std::unique_ptr<OdbcStatement> stmt = Prepare(sql);
    if (!stmt) {
        return false;
    }
    if (!stmt->Execute()) {
        // The statement dies on return, so its error text is copied to the connection.
        m_error = stmt->LastError();
        return false;
    }
    return true;
}

OdbcStatement::OdbcStatement(void* handle) : m_handle(handle) {}
OdbcStatement::~OdbcStatement() {
    calls::FreeStatement(static_cast<calls::Statement*>(m_handle));
}

// Fills gaps with empty texts: binding only index 3 sends three values, the first two empty.
// Indexes below 1 are ignored, and values stay for later runs until replaced.
void OdbcStatement::BindText(int index, const CString& value) {
    if (index < 1) {
        return;
    }
    if (m_values.size() < static_cast<size_t>(index)) {
        m_values.resize(static_cast<size_t>(index));
    }
    m_values[static_cast<size_t>(index) - 1] = value.ToUtf8();
}

bool OdbcStatement::Execute() {
    m_error.Empty();
    std::string error;
    if (!calls::Execute(static_cast<calls::Statement*>(m_handle), m_values, error)) {
        m_error = CString::FromUtf8(error);
        return false;
    }
    return true;
}

// false covers both the end and a failure; Execute emptied LastError, so a text there means
// failure.
bool OdbcStatement::Fetch() {
    std::string error;
    const int r = calls::Fetch(static_cast<calls::Statement*>(m_handle), error);
    if (r < 0) {
        m_error = CString::FromUtf8(error);
    }
    return r == 1;
}

CString OdbcStatement::GetText(int column) {
    std::string out;
    calls::GetText(static_cast<calls::Statement*>(m_handle), column, out);
    return CString::FromUtf8(out);
}
} // namespace kv::db
