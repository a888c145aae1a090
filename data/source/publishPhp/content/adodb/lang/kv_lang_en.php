<?php
// Texts of the database layer.
if (count(get_included_files()) === 1) {
    http_response_code(403);
    exit;
}
$kvDbTexts = array(
    'unknown_type' => 'The database type "%s" is not known.',
    'no_pdo_driver' => 'The database type "%s" has no PHP database driver; choose another type.',
    'driver_missing' => 'The PHP extension pdo_%s is not installed on this server.',
    'no_connection' => 'No database connection is configured.',
    'bad_table' => 'The table name "%s" may hold only letters, digits and underscores.',
);
