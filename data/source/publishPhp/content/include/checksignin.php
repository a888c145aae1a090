<?php
// Sign-in: the learner's name and identifier, and the password when the course asks for one.
require __DIR__ . '/kvinc.php';

kv_require_session_token('not_course_page');
list($name, $id) = kv_credentials_fields();
$password = kv_field('pwd', 1024);
$db = kv_db();
if ($db === null) {
    kv_fail(kv_config_text('dbErrorSignIn'), 503);
}
try {
    $t1 = $db->table($kvConfig['table1']);
    $row = $db->one('SELECT RecordID, PasswordHash, Bookmark FROM ' . $t1 .
                    ' WHERE CourseCode = ? AND LearnerName = ? AND LearnerID = ?',
                    array((string) $kvConfig['courseCode'], $name, $id));
    if (kv_flag($kvConfig['pwdRequired'])) {
        if ($row === null || $row['PasswordHash'] === '' || !password_verify($password, $row['PasswordHash'])) {
            kv_fail(kv_message('signin_failed'));
        }
        if (password_needs_rehash($row['PasswordHash'], PASSWORD_DEFAULT)) {
            $db->run('UPDATE ' . $t1 . ' SET PasswordHash = ? WHERE RecordID = ?',
                     array(password_hash($password, PASSWORD_DEFAULT), $row['RecordID']));
        }
    } elseif ($row === null) {
        // Without a password a learner is known by name and identifier alone.
        $now = $db->now();
        $db->run('INSERT INTO ' . $t1 . ' (CourseCode, CourseName, LearnerName, LearnerID, Registered, LastAccess)' .
                 ' VALUES (?, ?, ?, ?, ?, ?)',
                 array((string) $kvConfig['courseCode'], (string) $kvConfig['courseName'], $name, $id, $now, $now));
        $row = $db->one('SELECT RecordID, PasswordHash, Bookmark FROM ' . $t1 .
                        ' WHERE CourseCode = ? AND LearnerName = ? AND LearnerID = ?',
                        array((string) $kvConfig['courseCode'], $name, $id));
    }
    $db->run('UPDATE ' . $t1 . ' SET LastAccess = ? WHERE RecordID = ?', array($db->now(), $row['RecordID']));
} catch (Exception $e) {
    error_log('sign-in: ' . $e->getMessage());
    kv_fail(kv_config_text('dbErrorSignIn'), 503);
}
$token = kv_sign_in_session($row['RecordID'], $name, $id);
kv_reply(array('ok' => true, 'name' => $name, 'id' => $id, 'bookmark' => (string) $row['Bookmark'], 'token' => $token));
