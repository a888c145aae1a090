<?php
// Helpers of the course's server scripts: flags, request fields, replies, the course's own pages,
// the session and its token, the signed-in learner.
if (count(get_included_files()) === 1) {
    http_response_code(403);
    exit;
}

// A configuration flag: true, 'true', 1 and '1' are on; anything else is off.
function kv_flag($value)
{
    return $value === true || $value === 1 || $value === '1' || (is_string($value) && strtolower($value) === 'true');
}

// The request body: the JSON object the course's pages send (at most 1 MiB), as an array.
function kv_body()
{
    static $body = null;
    if ($body === null) {
        $raw = file_get_contents('php://input', false, null, 0, 1048577);
        $decoded = ($raw !== false && strlen($raw) <= 1048576) ? json_decode($raw, false, 8) : null;
        $body = is_object($decoded) ? get_object_vars($decoded) : array();
    }
    return $body;
}

// Whether the body holds the field (as text or a whole number).
function kv_has_field($name)
{
    $body = kv_body();
    return isset($body[$name]) && (is_string($body[$name]) || is_int($body[$name]));
}

// A text field of the body, at most $max characters, '' when absent or not text.
function kv_field($name, $max = 255)
{
    if (!kv_has_field($name)) {
        return '';
    }
    $value = (string) kv_body()[$name];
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

// The origin of the page that sent the request: its Origin header or, lacking it, its Referer's.
function kv_request_origin()
{
    if (isset($_SERVER['HTTP_ORIGIN'])) {
        return strtolower((string) $_SERVER['HTTP_ORIGIN']);
    }
    if (isset($_SERVER['HTTP_REFERER']) &&
        preg_match('#^([a-z][a-z0-9+.-]*://[^/?\#]+)#i', (string) $_SERVER['HTTP_REFERER'], $m)) {
        return strtolower($m[1]);
    }
    return '';
}

// This server's own origin, and the others the configuration names (a proxy's public address).
function kv_course_origins()
{
    global $kvConfig;
    $origins = array();
    if (isset($_SERVER['HTTP_HOST'])) {
        $secure = !empty($_SERVER['HTTPS']) && $_SERVER['HTTPS'] !== 'off';
        $origins[] = ($secure ? 'https://' : 'http://') . strtolower((string) $_SERVER['HTTP_HOST']);
    }
    if (isset($kvConfig['origins']) && is_array($kvConfig['origins'])) {
        foreach ($kvConfig['origins'] as $origin) {
            $origins[] = strtolower(rtrim((string) $origin, '/'));
        }
    }
    return $origins;
}

// Only the course's own pages may call the scripts: their origin, a JSON body.
function kv_require_course_page()
{
    $origin = kv_request_origin();
    if ($origin === '' || !in_array($origin, kv_course_origins(), true)) {
        kv_fail(kv_message('not_course_page'), 403);
    }
    $type = isset($_SERVER['CONTENT_TYPE']) ? (string) $_SERVER['CONTENT_TYPE'] : '';
    if (preg_match('#^application/json\s*(;.*)?$#i', $type) !== 1) {
        kv_fail(kv_message('not_course_page'), 415);
    }
}

// Opens the session of the request. With $create a page of the course that has none gets one
// with its token; otherwise a request without a session of ours is given none.
function kv_open_session($create)
{
    $secure = !empty($_SERVER['HTTPS']) && $_SERVER['HTTPS'] !== 'off';
    session_name('KVSESSID');
    session_set_cookie_params(array('lifetime' => 0, 'path' => '/', 'secure' => $secure, 'httponly' => true,
                                    'samesite' => 'Strict'));
    ini_set('session.use_strict_mode', '1');
    ini_set('session.use_only_cookies', '1');
    if (!$create && !isset($_COOKIE['KVSESSID'])) {
        return false;
    }
    session_start();
    if (!isset($_SESSION['kv_token']) || !is_string($_SESSION['kv_token'])) {
        if (!$create) {
            // A new session that strict mode made for an unknown id: not issued.
            session_destroy();
            header_remove('Set-Cookie');
            return false;
        }
        $_SESSION['kv_token'] = bin2hex(random_bytes(32));
    }
    return true;
}

// The session of the request with the token the course's pages send in the X-KV-Token header;
// anything else ends the request with $message.
function kv_require_session_token($message)
{
    $given = isset($_SERVER['HTTP_X_KV_TOKEN']) ? (string) $_SERVER['HTTP_X_KV_TOKEN'] : '';
    if ($given === '' || !kv_open_session(false) || !hash_equals($_SESSION['kv_token'], $given)) {
        kv_fail(kv_message($message), 403);
    }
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

// Binds the session to the learner under a new id and a new token, so that neither an earlier id
// nor an earlier token is worth anything; returns the token.
function kv_sign_in_session($recordId, $name, $id)
{
    global $kvConfig;
    session_regenerate_id(true);
    $_SESSION['kv_token'] = bin2hex(random_bytes(32));
    $_SESSION['kv_learner'] = array('record' => (int) $recordId, 'name' => $name, 'id' => $id,
                                    'course' => (string) $kvConfig['courseCode']);
    return $_SESSION['kv_token'];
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
