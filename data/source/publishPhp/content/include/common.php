<?php
// Helpers of the course's server scripts: flags, request fields, replies, the signed-in learner.
if (count(get_included_files()) === 1) {
    http_response_code(403);
    exit;
}

// A configuration flag: true, 'true', 1 and '1' are on; anything else is off.
function kv_flag($value)
{
    return $value === true || $value === 1 || $value === '1' || (is_string($value) && strtolower($value) === 'true');
}

// A posted text field, at most $max characters, '' when absent or not text.
function kv_field($name, $max = 255)
{
    if (!isset($_POST[$name]) || !is_string($_POST[$name])) {
        return '';
    }
    $value = $_POST[$name];
    if (preg_match('//u', $value) !== 1) {
        return '';
    }
    if (strlen($value) <= $max) {
        return $value;
    }
    return implode('', array_slice(preg_split('//u', $value, -1, PREG_SPLIT_NO_EMPTY), 0, $max));
}

function kv_reply(array $data, $status = 200)
{
    http_response_code($status);
    header('Content-Type: application/json; charset=utf-8');
    header('Cache-Control: no-store');
    header('X-Content-Type-Options: nosniff');
    echo json_encode($data, JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES);
    exit;
}

function kv_fail($message, $status = 200)
{
    kv_reply(array('ok' => false, 'message' => (string) $message), $status);
}

function kv_message($key)
{
    global $kvMessages;
    return isset($kvMessages[$key]) ? $kvMessages[$key] : $key;
}

// The text of a configured database message; "\n" in it stands for a line break.
function kv_config_text($key)
{
    global $kvConfig;
    $text = isset($kvConfig[$key]) ? (string) $kvConfig[$key] : '';
    return str_replace('\n', "\n", $text);
}

function kv_require_post()
{
    if (!isset($_SERVER['REQUEST_METHOD']) || $_SERVER['REQUEST_METHOD'] !== 'POST') {
        header('Allow: POST');
        kv_fail(kv_message('post_only'), 405);
    }
}

function kv_start_session()
{
    $secure = !empty($_SERVER['HTTPS']) && $_SERVER['HTTPS'] !== 'off';
    session_name('KVSESSID');
    session_set_cookie_params(array('lifetime' => 0, 'path' => '/', 'secure' => $secure, 'httponly' => true,
                                    'samesite' => 'Strict'));
    ini_set('session.use_strict_mode', '1');
    ini_set('session.use_only_cookies', '1');
    session_start();
}

// The learner of this session for this course, or null.
function kv_learner()
{
    global $kvConfig;
    if (!isset($_SESSION['kv_learner']) || !is_array($_SESSION['kv_learner'])) {
        return null;
    }
    $learner = $_SESSION['kv_learner'];
    return $learner['course'] === (string) $kvConfig['courseCode'] ? $learner : null;
}

// Binds the session to the learner; the session id is renewed so an earlier id is worthless.
function kv_sign_in_session($recordId, $name, $id)
{
    global $kvConfig;
    session_regenerate_id(true);
    $_SESSION['kv_learner'] = array('record' => (int) $recordId, 'name' => $name, 'id' => $id,
                                    'course' => (string) $kvConfig['courseCode']);
}

// The name and identifier of the sign-in form; a required one that is empty ends the request.
function kv_credentials_fields()
{
    global $kvConfig;
    $name = kv_flag($kvConfig['nameRequired']) ? trim(kv_field('name', 100)) : '';
    $id = kv_flag($kvConfig['idRequired']) ? trim(kv_field('id', 100)) : '';
    if ((kv_flag($kvConfig['nameRequired']) && $name === '') || (kv_flag($kvConfig['idRequired']) && $id === '')) {
        kv_fail(kv_message('missing_field'));
    }
    return array($name, $id);
}
