<?php
// Self-registration: a new learner of this course, the password stored as a salted hash only.
require __DIR__ . '/kvinc.php';

kv_require_session_token('not_course_page');
list($name, $id) = kv_credentials_fields();
$password = kv_field('pwd', 1024);
$hash = '';
if (kv_flag($kvConfig['pwdRequired'])) {
    if ($password === '') {
        kv_fail(kv_message('missing_field'));
    }
    if ($password !== kv_field('pwd2', 1024)) {
        kv_fail(kv_message('passwords_differ'));
    }
    $hash = password_hash($password, PASSWORD_DEFAULT);
}
$db = kv_db();
if ($db === null) {
    kv_fail(kv_config_text('dbErrorRegister'), 503);
}
try {
    $t1 = $db->table($kvConfig['table1']);
    $now = $db->now();
    $db->run('INSERT INTO ' . $t1 .
             ' (CourseCode, CourseName, LearnerName, LearnerID, PasswordHash, Registered, LastAccess)' .
             ' VALUES (?, ?, ?, ?, ?, ?, ?)',
             array((string) $kvConfig['courseCode'], (string) $kvConfig['courseName'], $name, $id, $hash, $now, $now));
    $row = $db->one('SELECT RecordID FROM ' . $t1 . ' WHERE CourseCode = ? AND LearnerName = ? AND LearnerID = ?',
                    array((string) $kvConfig['courseCode'], $name, $id));
} catch (PDOException $e) {
    if (KvDb::isDuplicate($e)) {
        kv_fail(kv_message('already_registered'));
    }
    error_log('registration: ' . $e->getMessage());
    kv_fail(kv_config_text('dbErrorRegister'), 503);
} catch (Exception $e) {
    error_log('registration: ' . $e->getMessage());
    kv_fail(kv_config_text('dbErrorRegister'), 503);
}
$token = kv_sign_in_session($row['RecordID'], $name, $id);
kv_reply(array('ok' => true, 'name' => $name, 'id' => $id, 'bookmark' => '', 'token' => $token));
