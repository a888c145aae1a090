<?php
// tables: 'Table1' {table2}
$kv_dsn = 'mysqli://kv:p\'w\\x@db.example/courses';
$kv_type = 'mysqli';
$kv_host = NULL;
$kv_user = NULL;
$kv_password = NULL;
$kv_database = NULL;
$kv_persistent = NULL;
$kv_table1 = 'Table1';
$kv_table2 = 'Table2';
$kv_name_required = true;
$kv_id_required = false;
$kv_pwd_required = true;
$kv_course_code = 'C"1\'
x';
$kv_course_name = 'OBriens Q&A <1>  été';
$kv_dberror_signin = 'Sign-in failed: it\'s "busy"';
$kv_dberror_register = 'Can\'t register \\ now';
?>
