<?php
// Start of every endpoint: configuration, messages, helpers, database; POST from the course's own
// pages only. Each endpoint then opens the session it needs.
if (count(get_included_files()) === 1) {
    http_response_code(403);
    exit;
}
require_once __DIR__ . '/kvconfig.php';
if (is_file(__DIR__ . '/msg.php')) {
    require_once __DIR__ . '/msg.php';
}
require_once __DIR__ . '/common.php';
require_once __DIR__ . '/kvdb.php';
kv_require_post();
kv_require_course_page();
