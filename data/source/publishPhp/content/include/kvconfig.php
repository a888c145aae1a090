<?php
// Configuration of the course's server scripts. The publisher writes each value below as a PHP
// literal (a single-quoted string, or NULL), one value on each line.
if (count(get_included_files()) === 1) {
    http_response_code(403);
    exit;
}
$kvConfig = array();
// Connection: a DSN, or the standard parameters (host, user, password, database, persistence).
$kvConfig['dsn'] = {database_DSN};
$kvConfig['type'] = {database_type};
$kvConfig['host'] = {database_host};
$kvConfig['user'] = {database_user};
$kvConfig['password'] = {database_password};
$kvConfig['database'] = {database_database};
$kvConfig['persistent'] = {database_persistent};
// Tables: learners and results; free-text answers.
$kvConfig['table1'] = {table1};
$kvConfig['table2'] = {table2};
// Sign-in fields the learner must fill.
$kvConfig['nameRequired'] = {name_required};
$kvConfig['idRequired'] = {id_required};
$kvConfig['pwdRequired'] = {pwd_required};
$kvConfig['courseCode'] = {course_code};
$kvConfig['courseName'] = {course_name};
// The address that free-text answers are e-mailed to, or NULL: the course e-mails none.
$kvConfig['emailTo'] = {email_to};
// The public addresses of the course's pages when they differ from this server's own (a proxy in
// front of it), for example array('https://courses.example.org').
$kvConfig['origins'] = array();
// Messages when the database cannot be reached.
$kvConfig['dbErrorSignIn'] = {DBERRORSIGNIN};
$kvConfig['dbErrorRegister'] = {DBERRORREGISTER};
