<?php
// The database types of the course settings, mapped to PDO drivers, and the DSN of the standard
// connection parameters for each driver.
if (count(get_included_files()) === 1) {
    http_response_code(403);
    exit;
}

// Type identifier => PDO driver name, or null where PHP has no PDO driver for it.
function kv_pdo_driver_map()
{
    return array(
        'ado' => null, 'ado_access' => null, 'ado_mysql' => null,
        'db2' => 'ibm',
        'firebird' => 'firebird', 'ibase' => 'firebird',
        'fbsql' => null,
        'access' => 'odbc', 'odbc_mssql' => 'odbc', 'odbc_oracle' => 'odbc', 'odbc' => 'odbc', 'vfp' => 'odbc',
        'sqlanywhere' => 'odbc',
        'mssql' => 'sqlsrv', 'mssqlpo' => 'sqlsrv',
        'sybase' => 'dblib',
        'informix72' => 'informix', 'informix' => 'informix',
        'mysql' => 'mysql', 'mysqlt' => 'mysql',
        'odbtp' => null, 'odbtp_unicode' => null,
        'oracle' => 'oci', 'oci805' => 'oci', 'oci8' => 'oci', 'oci8po' => 'oci',
        'postgre' => 'pgsql', 'postgre64' => 'pgsql', 'postgre7' => 'pgsql', 'postgre8' => 'pgsql',
    );
}

// Splits "host:port" (or "host:/socket/path" for MySQL); the port is '' when none is given.
function kv_split_host($host)
{
    $host = (string) $host;
    if (preg_match('/^(.*):(\d+)$/', $host, $m)) {
        return array($m[1], $m[2], '');
    }
    if (preg_match('#^(.*):(/.+)$#', $host, $m)) {
        return array($m[1], '', $m[2]);
    }
    return array($host, '', '');
}

// A DSN value may not carry the separator of the DSN itself.
function kv_dsn_part($value)
{
    return str_replace(array(';', "\0"), '', (string) $value);
}

function kv_standard_dsn($driver, $host, $database)
{
    list($h, $port, $socket) = kv_split_host($host);
    $h = kv_dsn_part($h);
    $port = kv_dsn_part($port);
    $db = kv_dsn_part($database);
    switch ($driver) {
        case 'mysql':
            if ($socket !== '') {
                return 'mysql:unix_socket=' . kv_dsn_part($socket) . ';dbname=' . $db . ';charset=utf8mb4';
            }
            return 'mysql:host=' . $h . ($port !== '' ? ';port=' . $port : '') . ';dbname=' . $db . ';charset=utf8mb4';
        case 'pgsql':
            return 'pgsql:host=' . $h . ($port !== '' ? ';port=' . $port : '') . ';dbname=' . $db;
        case 'sqlsrv':
            return 'sqlsrv:Server=' . $h . ($port !== '' ? ',' . $port : '') . ';Database=' . $db;
        case 'dblib':
            return 'dblib:host=' . $h . ($port !== '' ? ':' . $port : '') . ';dbname=' . $db . ';charset=UTF-8';
        case 'oci':
            return 'oci:dbname=//' . $h . ($port !== '' ? ':' . $port : '') . '/' . $db . ';charset=AL32UTF8';
        case 'firebird':
            return 'firebird:dbname=' . $h . ($port !== '' ? '/' . $port : '') . ':' . $db . ';charset=UTF8';
        case 'ibm':
            return 'ibm:DATABASE=' . $db . ';HOSTNAME=' . $h . ';PORT=' . ($port !== '' ? $port : '50000') .
                ';PROTOCOL=TCPIP';
        case 'informix':
            return 'informix:host=' . $h . ';service=' . $port . ';database=' . $db . ';protocol=onsoctcp';
        default:
            // ODBC: the database box names the data source.
            return 'odbc:' . $db;
    }
}
