<?php
// The course's database layer on PDO: connects from the configuration and runs prepared
// statements only. Table names come from the configuration and are checked before use.
if (count(get_included_files()) === 1) {
    http_response_code(403);
    exit;
}
require_once __DIR__ . '/drivers/kv_drivers.php';
require_once __DIR__ . '/lang/kv_lang_en.php';

class KvDbError extends Exception
{
}

class KvDb
{
    private $pdo;
    private $driver;

    public function __construct(array $config)
    {
        global $kvDbTexts;
        $dsn = isset($config['dsn']) ? $config['dsn'] : null;
        $type = strtolower(trim((string) (isset($config['type']) ? $config['type'] : '')));
        $map = kv_pdo_driver_map();
        if ($dsn !== null && $dsn !== '' && preg_match('/^([a-z0-9]+):/', $dsn, $m) && $type === '') {
            $this->driver = $m[1];
        } elseif (!array_key_exists($type, $map)) {
            throw new KvDbError(sprintf($kvDbTexts['unknown_type'], $type));
        } elseif ($map[$type] === null) {
            throw new KvDbError(sprintf($kvDbTexts['no_pdo_driver'], $type));
        } else {
            $this->driver = $map[$type];
        }
        if (!in_array($this->driver, PDO::getAvailableDrivers(), true)) {
            throw new KvDbError(sprintf($kvDbTexts['driver_missing'], $this->driver));
        }
        $user = null;
        $password = null;
        if ($dsn !== null && $dsn !== '') {
            // A connection string: a PDO DSN as it stands, or an ODBC connection string.
            if (!preg_match('/^' . preg_quote($this->driver, '/') . ':/', $dsn)) {
                $dsn = $this->driver . ':' . $dsn;
            }
        } elseif (isset($config['host']) || isset($config['database'])) {
            $dsn = kv_standard_dsn($this->driver, (string) $config['host'], (string) $config['database']);
            $user = isset($config['user']) ? (string) $config['user'] : null;
            $password = isset($config['password']) ? (string) $config['password'] : null;
        } else {
            throw new KvDbError($kvDbTexts['no_connection']);
        }
        $options = array(
            PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
            PDO::ATTR_DEFAULT_FETCH_MODE => PDO::FETCH_ASSOC,
            PDO::ATTR_EMULATE_PREPARES => false,
            PDO::ATTR_PERSISTENT => kv_flag(isset($config['persistent']) ? $config['persistent'] : false),
        );
        $this->pdo = new PDO($dsn, $user, $password, $options);
    }

    // The table name quoted for this database; only letters, digits and underscores pass.
    public function table($name)
    {
        global $kvDbTexts;
        if (!preg_match('/^[A-Za-z0-9_]{1,64}$/', (string) $name)) {
            throw new KvDbError(sprintf($kvDbTexts['bad_table'], $name));
        }
        switch ($this->driver) {
            case 'mysql':
                return '`' . $name . '`';
            case 'sqlsrv':
            case 'dblib':
            case 'odbc':
                return '[' . $name . ']';
            default:
                return '"' . $name . '"';
        }
    }

    public function run($sql, array $params = array())
    {
        $statement = $this->pdo->prepare($sql);
        $statement->execute($params);
        return $statement;
    }

    public function one($sql, array $params = array())
    {
        $row = $this->run($sql, $params)->fetch();
        return $row === false ? null : $row;
    }

    public function now()
    {
        return gmdate('Y-m-d H:i:s');
    }

    // True for a failed insert that a unique key refused.
    public static function isDuplicate(PDOException $e)
    {
        return $e->getCode() === '23000' || $e->getCode() === '23505';
    }
}
