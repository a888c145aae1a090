// The names the run-time's classic scripts share through the page's global scope, with the file
// that makes each. ESLint takes them as read-only in every other file.
'use strict';
module.exports = {
  ksv: 'readonly', // scripts/ksv.js (the search page: a placeholder of its own)
  ksvObj: 'readonly', // prefs.js, written by the publisher
  ksvPrefs: 'readonly', // prefs.js, written by the publisher
  ksvCredentials: 'readonly', // scripts/ksv_credentials.js
  ksvAjax: 'readonly', // scripts/ksv_ajax.js (scripts/ksv_loc.js in LAN courses)
  ksvScorm: 'readonly', // PublishLMS/file/ksv_scorm.js
};
