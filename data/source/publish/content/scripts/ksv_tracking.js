/* The course's results for the LMS (ksvScorm, LMS courses) and for the course's server
   (ksvCredentials, courses that sign in and record): sign-in first, the screen shown as the
   location, the assessment's result once every question of it is judged, completion at the end. */
(function (K) {
  'use strict';
  var P = window.ksvPrefs || {};
  var lms = typeof ksvScorm !== 'undefined' && P.LMS ? ksvScorm : null;
  var server = typeof ksvCredentials !== 'undefined' ? ksvCredentials : null;
  var reported = false;

  function swallow(promise) {
    if (promise && promise.catch) {
      promise.catch(function () {});
    }
  }

  var start = K.start;
  K.start = function () {
    if (server && P.signin && !server.requireSignIn()) {
      return; // on its way to the sign-in page
    }
    start.apply(K, arguments);
  };

  var bookmark = '';
  K.on('page', function (o) {
    if (!o || o.currentpage === undefined) {
      return;
    }
    if (lms) {
      lms.setLocation(String(o.currentpage));
    }
    if (server && String(o.currentpage) !== bookmark) {
      bookmark = String(o.currentpage);
      swallow(server.recordBookmark(bookmark));
    }
  });

  // score: 0 to 100, passed: the pass mark reached.
  K.reportAssessment = function (score, passed) {
    reported = true;
    if (lms) {
      lms.recordAssessment({ raw: score, min: 0, max: 100, passed: passed });
      lms.commit();
    }
    if (server) {
      swallow(server.recordData({ score: score, status: passed ? 'passed' : 'failed',
        bookmark: K.current ? String(K.current.currentpage) : '' }));
    }
  };

  var beforeEnd = K.beforeEnd;
  K.beforeEnd = function (quit) {
    if (beforeEnd && beforeEnd(quit) === false) {
      return false;
    }
    if (!quit && !reported) {
      if (lms) {
        lms.markCompleted();
      }
      if (server) {
        swallow(server.recordData({ status: 'completed', bookmark: K.current ? String(K.current.currentpage) : '' }));
      }
    }
    if (lms) {
      lms.finish();
    }
    return true;
  };
})(window.ksv);
