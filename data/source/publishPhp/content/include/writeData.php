<?php
// Records the signed-in learner's status with, when sent, the score, the time in this session
// (seconds) and the bookmark; a field that is not sent keeps its stored value. A record without a
// status is a bookmark (with the time): it carries no score.
require __DIR__ . '/kvinc.php';

kv_require_session_token('not_signed_in');
$learner = kv_learner();
if ($learner === null) {
    kv_fail(kv_message('not_signed_in'), 403);
}
$status = null;
if (kv_has_field('status')) {
    $status = kv_field('status', 20);
    if (!in_array($status, array('passed', 'failed', 'completed', 'incomplete'), true)) {
        kv_fail(kv_message('bad_value'));
    }
} elseif (kv_has_field('score') || kv_field('bookmark', 255) === '') {
    kv_fail(kv_message('bad_value'));
}
// A score is a plain decimal from 0 to 100, stored with at most two decimals.
$score = null;
if (kv_has_field('score')) {
    $text = kv_field('score', 20);
    if (preg_match('/^\d{1,3}(\.\d{1,10})?$/', $text) !== 1 || (float) $text > 100) {
        kv_fail(kv_message('bad_value'));
    }
    $score = rtrim(rtrim(number_format((float) $text, 2, '.', ''), '0'), '.');
}
$seconds = 0;
if (kv_has_field('time')) {
    $time = kv_field('time', 10);
    if (!ctype_digit($time)) {
        kv_fail(kv_message('bad_value'));
    }
    $seconds = min((int) $time, 86400);
}
$bookmark = kv_field('bookmark', 255);
$bookmark = $bookmark === '' ? null : $bookmark;
$db = kv_db();
if ($db === null) {
    kv_fail(kv_message('not_saved'), 503);
}
try {
    $db->run('UPDATE ' . $db->table($kvConfig['table1']) .
             ' SET Score = COALESCE(?, Score), Status = COALESCE(?, Status), TimeSpent = TimeSpent + ?,' .
             ' Bookmark = COALESCE(?, Bookmark), LastAccess = ? WHERE RecordID = ?',
             array($score, $status, $seconds, $bookmark, $db->now(), $learner['record']));
} catch (Exception $e) {
    error_log('record data: ' . $e->getMessage());
    kv_fail(kv_message('not_saved'), 503);
}
kv_reply(array('ok' => true));
