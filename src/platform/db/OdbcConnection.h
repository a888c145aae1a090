// A database reached through ODBC: a connection made from a connection string without any
// driver dialog, statements prepared once and run with their values bound as parameters (never
// pasted into the statement's text), and the driver's diagnostics as text. Texts travel as UTF-8.
#pragma once

#include "platform/base/strings/CString.h"

#include <memory>
#include <string>
#include <vector>

namespace kv::db {
class OdbcStatement;

class OdbcConnection {
public:
    OdbcConnection();
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // Connects; false with LastError filled when the driver refuses.
    bool Open(const CString& connectionString);
    void Close();
    bool IsOpen() const;
    // Prepares a statement with '?' parameter markers; null with LastError filled on failure.
    std::unique_ptr<OdbcStatement> Prepare(const CString& sql);
    // Prepares and runs a statement that takes no parameters.
    bool ExecuteDirect(const CString& sql);
    // The driver's diagnostic records of the last failure, "[state] message" each, one a line.
    const CString& LastError() const { return m_error; }

private:
    friend class OdbcStatement;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    CString m_error;
};

class OdbcStatement {
public:
    ~OdbcStatement();
    OdbcStatement(const OdbcStatement&) = delete;
    OdbcStatement& operator=(const OdbcStatement&) = delete;

    // Sets parameter 1, 2, ... to a text; the values are kept until the next Execute.
    void BindText(int index, const CString& value);
    // Runs the statement with the bound values; false with LastError filled on failure.
    bool Execute();
    // Fetches the next row of a query; false after the last one (or on failure).
    bool Fetch();
    // Column 1, 2, ... of the current row as text; empty for NULL.
    CString GetText(int column);
    const CString& LastError() const { return m_error; }

private:
    friend class OdbcConnection;
    explicit OdbcStatement(void* handle);
    void* m_handle;
    std::vector<std::string> m_values;
    CString m_error;
};
} // namespace kv::db
