<?php
// Records the signed-in learner's score, status, time in this session (seconds) and bookmark.
require __DIR__ . '/kvinc.php';

$learner = kv_learner();
if ($learner === null) {
    kv_fail(kv_message('not_signed_in'), 403);
}
$score = trim(kv_field('score', 20));
if ($score !== '' && (!is_numeric($score) || (float) $score < 0 || (float) $score > 100)) {
    kv_fail(kv_message('bad_value'));
}
$status = kv_field('status', 20);
if (!in_array($status, array('', 'passed', 'failed', 'completed', 'incomplete'), true)) {
    kv_fail(kv_message('bad_value'));
}
$time = kv_field('time', 10);
if ($time !== '' && !ctype_digit($time)) {
    kv_fail(kv_message('bad_value'));
}
$seconds = min((int) $time, 86400);
$bookmark = kv_field('bookmark', 255);
$db = kv_db();
if ($db === null) {
    kv_fail(kv_message('not_saved'), 503);
}
try {
    $db->run('UPDATE ' . $db->table($kvConfig['table1']) .
             ' SET Score = ?, Status = ?, TimeSpent = TimeSpent + ?, Bookmark = ?, LastAccess = ? WHERE RecordID = ?',
             array($score, $status, $seconds, $bookmark, $db->now(), $learner['record']));
} catch (Exception $e) {
    error_log('record data: ' . $e->getMessage());
    kv_fail(kv_message('not_saved'), 503);
}
kv_reply(array('ok' => true));
