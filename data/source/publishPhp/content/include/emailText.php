<?php
// E-mails a learner's answer to a free-text question to the course's address. The address comes
// from the configuration only; the learner's name and identifier from the session, when signed in.
require __DIR__ . '/kvinc.php';

// Answers one session may e-mail: a page of the course cannot make the server a mail cannon.
const KV_EMAILS_PER_SESSION = 50;

// Text for a header: control characters (CR and LF among them) made spaces, blanks collapsed.
function kv_header_text($text)
{
    return trim(preg_replace('/[\x00-\x1F\x7F\s]+/u', ' ', (string) $text));
}

// A header value as RFC 2047 encoded words (each within 75 characters) where it is not plain
// ASCII, folded between words.
function kv_encoded_header($text)
{
    if (preg_match('/^[\x20-\x7E]*$/', $text) === 1) {
        return $text;
    }
    $words = array();
    foreach (preg_split('/(.{1,11})/us', $text, -1, PREG_SPLIT_DELIM_CAPTURE | PREG_SPLIT_NO_EMPTY) as $part) {
        $words[] = '=?UTF-8?B?' . base64_encode($part) . '?=';
    }
    return implode("\r\n ", $words);
}

kv_require_session_token('no_session');
$to = isset($kvConfig['emailTo']) ? (string) $kvConfig['emailTo'] : '';
if ($to === '') {
    kv_fail(kv_message('not_emailed'), 403);
}
if (filter_var($to, FILTER_VALIDATE_EMAIL) === false) {
    error_log('e-mail of an answer: the configured address is not an e-mail address');
    kv_fail(kv_message('not_emailed'), 503);
}
if (trim(kv_field('qid', 100)) === '' || !kv_has_field('answer')) {
    kv_fail(kv_message('bad_value'));
}
$sent = isset($_SESSION['kv_emails']) ? (int) $_SESSION['kv_emails'] : 0;
if ($sent >= KV_EMAILS_PER_SESSION) {
    kv_fail(kv_message('not_emailed'), 429);
}
$learner = kv_learner();
$course = (string) $kvConfig['courseName'];
$who = '';
if ($learner !== null) {
    $who = trim($learner['name'] . ($learner['id'] !== '' ? ' (' . $learner['id'] . ')' : ''));
}
$subject = kv_header_text($course . ': ' . ($who !== '' ? $who : 'a learner') . ' answered ' . kv_field('qid', 100));
$body = 'Course: ' . $course . "\n" .
        'Learner: ' . ($learner === null ? 'not signed in' : $learner['name']) . "\n" .
        ($learner !== null && $learner['id'] !== '' ? 'Learner ID: ' . $learner['id'] . "\n" : '') .
        'Question ID: ' . kv_field('qid', 100) . "\n" .
        'Question: ' . kv_field('question', 4000) . "\n\n" .
        "Response:\n" . kv_field('answer', 60000) . "\n";
$headers = array(
    'MIME-Version' => '1.0',
    'Content-Type' => 'text/plain; charset=UTF-8',
    'Content-Transfer-Encoding' => 'quoted-printable',
);
$body = quoted_printable_encode(preg_replace('/\r\n?|\n/', "\r\n", $body));
$_SESSION['kv_emails'] = $sent + 1;
if (!mail($to, kv_encoded_header($subject), $body, $headers)) {
    error_log('e-mail of an answer: mail() failed');
    kv_fail(kv_message('not_emailed'), 503);
}
kv_reply(array('ok' => true));
