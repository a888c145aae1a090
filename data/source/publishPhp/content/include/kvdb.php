<?php
// The course database, opened once per request from kvconfig.php.
if (count(get_included_files()) === 1) {
    http_response_code(403);
    exit;
}
require_once __DIR__ . '/../adodb/kvpdo.php';

// The open database, or null after the failure has been logged on the server.
function kv_db()
{
    global $kvConfig;
    static $db = null;
    if ($db === null) {
        try {
            $db = new KvDb($kvConfig);
        } catch (Exception $e) {
            error_log('course database: ' . $e->getMessage());
            return null;
        }
    }
    return $db;
}
