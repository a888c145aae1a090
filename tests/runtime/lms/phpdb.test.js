// The PHP database layer without a server: the database types of the course settings become PDO
// drivers and DSNs, or a clear error; table names that are not plain names are refused.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { DATA, tempDir, requireMore, runCases, main } = require('./support');
const { which } = require('./servers');

requireMore(which('php') ? [] : ['php (Debian package php-cli)']);

// Runs PHP code with the layer loaded; returns what it printed.
function php(dir, code) {
  const main = path.join(dir, 'main.php');
  fs.writeFileSync(main, "<?php\nrequire '" + path.join(DATA, 'publishPhp', 'content', 'include', 'common.php') +
                   "';\nrequire '" + path.join(DATA, 'publishPhp', 'content', 'adodb', 'kvpdo.php') + "';\n" + code);
  return execFileSync(which('php'), [main]).toString();
}

// The driver identifiers of the "DB type" list of the web-database settings.
const TYPES = ['ado', 'db2', 'firebird', 'fbsql', 'ado_access', 'access', 'ado_mysql', 'odbc_mssql', 'mssql', 'mssqlpo',
  'vfp', 'informix72', 'informix', 'ibase', 'mysql', 'mysqlt', 'odbc', 'odbtp', 'odbtp_unicode', 'oracle', 'oci805',
  'oci8', 'oci8po', 'odbc_oracle', 'postgre', 'postgre64', 'postgre7', 'postgre8', 'sqlanywhere', 'sybase'];

main(async () => {
  const dir = tempDir('phpdb');
  try {
    await runCases([{ name: 'every database type of the settings has a row in the map' }], async () => {
      const keys = JSON.parse(php(dir, 'echo json_encode(array_keys(kv_pdo_driver_map()));'));
      assert.deepStrictEqual([...keys].sort(), [...TYPES].sort());
    });
    await runCases([
      { name: 'mysql with a port', type: 'mysql', host: '127.0.0.1:3307', db: 'kv', want: 'mysql:host=127.0.0.1;port=3307;dbname=kv;charset=utf8mb4' },
      { name: 'mysql through a socket', type: 'mysqlt', host: 'localhost:/run/mysqld/mysqld.sock', db: 'kv', want: 'mysql:unix_socket=/run/mysqld/mysqld.sock;dbname=kv;charset=utf8mb4' },
      { name: 'postgre8 without a port', type: 'postgre8', host: 'db.local', db: 'kv', want: 'pgsql:host=db.local;dbname=kv' },
      { name: 'mssql', type: 'mssql', host: 'sql1:1433', db: 'kv', want: 'sqlsrv:Server=sql1,1433;Database=kv' },
      { name: 'oci8', type: 'oci8', host: 'ora', db: 'XE', want: 'oci:dbname=//ora/XE;charset=AL32UTF8' },
      { name: 'odbc names its data source', type: 'odbc', host: '', db: 'CourseDSN', want: 'odbc:CourseDSN' },
      { name: 'a ; in a value cannot add a parameter', type: 'mysql', host: 'h;unix_socket=/x', db: 'kv;user=root', want: 'mysql:host=hunix_socket=/x;dbname=kvuser=root;charset=utf8mb4' },
    ], async (c) => {
      const driver = php(dir, "$m = kv_pdo_driver_map(); echo kv_standard_dsn($m['" + c.type + "'], " +
                         JSON.stringify(c.host) + ", " + JSON.stringify(c.db) + ");");
      assert.strictEqual(driver, c.want);
    });

    await runCases([
      { name: 'a type without a PHP driver', type: 'ado', want: 'The database type "ado" has no PHP database driver; choose another type.' },
      { name: 'odbtp has none either', type: 'odbtp_unicode', want: 'The database type "odbtp_unicode" has no PHP database driver; choose another type.' },
      { name: 'an unknown type', type: 'paradox', want: 'The database type "paradox" is not known.' },
      { name: 'a known type whose extension is missing', type: 'db2', want: 'The PHP extension pdo_ibm is not installed on this server.' },
    ], async (c) => {
      const out = php(dir, "try { new KvDb(array('dsn' => NULL, 'type' => '" + c.type + "', 'host' => 'h', " +
                      "'database' => 'd', 'user' => 'u', 'password' => 'p', 'persistent' => 'false')); echo 'opened'; }" +
                      " catch (KvDbError $e) { echo $e->getMessage(); }");
      assert.strictEqual(out, c.want);
    });

    await runCases([
      { name: 'plain table names pass', table: 'Table_1', want: '`Table_1`' },
      { name: 'a quote in a table name is refused', table: 'T1` WHERE 1=1 --', want: 'refused' },
      { name: 'an empty table name is refused', table: '', want: 'refused' },
    ], async (c) => {
      const out = php(dir, "$db = (new ReflectionClass('KvDb'))->newInstanceWithoutConstructor();\n" +
                      "$p = new ReflectionProperty('KvDb', 'driver'); $p->setAccessible(true); $p->setValue($db, 'mysql');\n" +
                      "try { echo $db->table(" + JSON.stringify(c.table) + "); } catch (KvDbError $e) { echo 'refused'; }");
      assert.strictEqual(out, c.want);
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
