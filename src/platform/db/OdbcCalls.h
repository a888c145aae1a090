// The ODBC calls behind OdbcConnection, over std::string (UTF-8). Kept apart because the ODBC
// headers define the same type names as the platform layer.
#pragma once

#include <string>
#include <vector>

namespace kv::db::calls {
struct Connection;
struct Statement;

// Null with error filled when the connection fails.
Connection* Connect(const std::string& connectionString, std::string& error);
void Disconnect(Connection* connection);
Statement* Prepare(Connection* connection, const std::string& sql, std::string& error);
void FreeStatement(Statement* statement);
// Binds the values as text parameters 1, 2, ... and runs the statement. The values must stay
// unchanged until the call returns.
bool Execute(Statement* statement, const std::vector<std::string>& values, std::string& error);
// 1 a row, 0 no more rows, -1 failure.
int Fetch(Statement* statement, std::string& error);
// The column's text; false for NULL or failure.
bool GetText(Statement* statement, int column, std::string& out);
} // namespace kv::db::calls
