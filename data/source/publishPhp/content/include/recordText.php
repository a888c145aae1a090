<?php
// Stores the signed-in learner's answer to a free-text question.
require __DIR__ . '/kvinc.php';

kv_require_session_token('not_signed_in');
$learner = kv_learner();
if ($learner === null) {
    kv_fail(kv_message('not_signed_in'), 403);
}
if (trim(kv_field('qid', 100)) === '' || !kv_has_field('answer')) {
    kv_fail(kv_message('bad_value'));
}
$questionId = kv_field('qid', 100);
$question = kv_field('question', 4000);
$answer = kv_field('answer', 60000);
$db = kv_db();
if ($db === null) {
    kv_fail(kv_message('not_saved'), 503);
}
try {
    $db->run('INSERT INTO ' . $db->table($kvConfig['table2']) .
             ' (CourseCode, LearnerName, LearnerID, QuestionID, Question, Answer, Recorded) VALUES (?, ?, ?, ?, ?, ?, ?)',
             array((string) $kvConfig['courseCode'], $learner['name'], $learner['id'], $questionId, $question, $answer,
                   $db->now()));
} catch (Exception $e) {
    error_log('record text: ' . $e->getMessage());
    kv_fail(kv_message('not_saved'), 503);
}
kv_reply(array('ok' => true));
