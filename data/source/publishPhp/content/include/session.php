<?php
// The session of a course page: started for a page of the course that has none, with the token
// the page sends with each later request, and the learner signed in on it, if any.
require __DIR__ . '/kvinc.php';

kv_open_session(true);
$learner = kv_learner();
kv_reply(array('ok' => true, 'token' => $_SESSION['kv_token'], 'signedIn' => $learner !== null,
               'name' => $learner === null ? '' : $learner['name'], 'id' => $learner === null ? '' : $learner['id']));
