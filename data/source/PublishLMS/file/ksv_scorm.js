// Talks to the LMS of a SCORM 1.2 or 2004 package: finds the API, starts the session once, reports
// status, score, session time, location and suspend data, and ends the session on quit and on
// page hide. Reads ksvPrefs.LMSversion, cmiExit, LMSProtectPassedStatus, allowResume, opensNew.
// cmiExit is the exit value of a session the learner leaves before the end; an attempt that was
// completed, passed or failed exits normally, so that the LMS offers no resume of it.
// It starts by itself when ksvPrefs.LMS is set, unless the page set ksvScormManual (the sign-in
// pages, which must not open a session of their own).
var ksvScorm = (function () {
  'use strict';

  var MAX_PARENTS = 7;
  var api = null;
  var started = false;
  var finished = false;
  var startedAt = 0;
  var keepPassed = false;
  var ended = false;     // the attempt was completed, passed or failed in this session
  var resumeState = null;
  var noticeShown = false;

  function prefs() {
    return (typeof ksvPrefs !== 'undefined' && ksvPrefs) ? ksvPrefs : {};
  }

  function is2004() {
    return String(prefs().LMSversion) === '2004';
  }

  // Names of the data model elements of the version in use.
  function el(name) {
    var v12 = {
      status: 'cmi.core.lesson_status', entry: 'cmi.core.entry', location: 'cmi.core.lesson_location',
      exit: 'cmi.core.exit', sessionTime: 'cmi.core.session_time', raw: 'cmi.core.score.raw',
      min: 'cmi.core.score.min', max: 'cmi.core.score.max', suspend: 'cmi.suspend_data',
      learner: 'cmi.core.student_name'
    };
    var v2004 = {
      success: 'cmi.success_status', completion: 'cmi.completion_status', entry: 'cmi.entry',
      location: 'cmi.location', exit: 'cmi.exit', sessionTime: 'cmi.session_time', raw: 'cmi.score.raw',
      min: 'cmi.score.min', max: 'cmi.score.max', scaled: 'cmi.score.scaled', suspend: 'cmi.suspend_data',
      learner: 'cmi.learner_name'
    };
    return (is2004() ? v2004 : v12)[name];
  }

  // Looks for the API object in a window and up to seven of its parents. A window of another
  // origin ends the search.
  function scan(win) {
    var name = is2004() ? 'API_1484_11' : 'API';
    var tries = 0;
    while (win) {
      try {
        if (win[name]) {
          return win[name];
        }
        if (!win.parent || win.parent === win || tries >= MAX_PARENTS) {
          return null;
        }
      } catch {
        return null;
      }
      tries += 1;
      win = win.parent;
    }
    return null;
  }

  function findApi() {
    var found = scan(window);
    var openers = [];
    try {
      openers.push(window.opener);
      openers.push(window.top.opener);
    } catch {
      // an opener of another origin: not ours to search
    }
    for (var i = 0; !found && i < openers.length; i += 1) {
      if (openers[i]) {
        found = scan(openers[i]);
      }
    }
    return found;
  }

  function call(name12, name2004, arg) {
    if (!api) {
      return '';
    }
    try {
      var fn = is2004() ? name2004 : name12;
      return String(arg === undefined ? api[fn]('') : api[fn](arg));
    } catch {
      return '';
    }
  }

  function getValue(name) {
    if (!api) {
      return '';
    }
    try {
      var v = is2004() ? api.GetValue(name) : api.LMSGetValue(name);
      return v === null || v === undefined ? '' : String(v);
    } catch {
      return '';
    }
  }

  function setValue(name, value) {
    if (!api || finished) {
      return false;
    }
    try {
      var r = is2004() ? api.SetValue(name, String(value)) : api.LMSSetValue(name, String(value));
      return String(r) === 'true';
    } catch {
      return false;
    }
  }

  function pad(n, width) {
    var s = String(n);
    while (s.length < width) {
      s = '0' + s;
    }
    return s;
  }

  // Session time: HH:MM:SS.SS (1.2, hours up to 9999) or an ISO 8601 duration (2004).
  function sessionTime(ms) {
    var centis = Math.max(0, Math.round(ms / 10));
    var hours = Math.floor(centis / 360000);
    var minutes = Math.floor((centis % 360000) / 6000);
    var seconds = (centis % 6000) / 100;
    if (is2004()) {
      return 'PT' + hours + 'H' + minutes + 'M' + seconds.toFixed(2).replace(/\.?0+$/, '') + 'S';
    }
    if (hours > 9999) {
      hours = 9999;
      minutes = 59;
      seconds = 59.99;
    }
    var whole = Math.floor(seconds);
    var frac = Math.round((seconds - whole) * 100);
    return pad(hours, 2) + ':' + pad(minutes, 2) + ':' + pad(whole, 2) + '.' + pad(frac, 2);
  }

  function noticeText() {
    var p = prefs();
    return (p.str && p.str.nolms) || 'No learning management system was found: this session is not recorded.';
  }

  // Says once, without stopping the course, that no LMS answered.
  function showNotice() {
    if (noticeShown || typeof document === 'undefined') {
      return;
    }
    noticeShown = true;
    var put = function () {
      if (document.getElementById('ksvLmsNotice')) {
        return;
      }
      var box = document.createElement('div');
      box.id = 'ksvLmsNotice';
      box.setAttribute('role', 'status');
      box.style.cssText = 'position:fixed;left:8px;bottom:8px;z-index:10000;padding:6px 10px;' +
        'background:#ffffe0;color:#000;border:1px solid #808080;font:13px sans-serif;';
      box.appendChild(document.createTextNode(noticeText() + ' '));
      var close = document.createElement('button');
      close.type = 'button';
      close.appendChild(document.createTextNode('OK'));
      close.onclick = function () {
        box.parentNode.removeChild(box);
      };
      box.appendChild(close);
      document.body.appendChild(box);
    };
    if (document.body) {
      put();
    } else {
      document.addEventListener('DOMContentLoaded', put);
    }
  }

  function isPassed() {
    return (is2004() ? getValue(el('success')) : getValue(el('status'))) === 'passed';
  }

  // Starts the session; later calls do nothing. Returns true when an LMS answered.
  function init() {
    if (started) {
      return api !== null;
    }
    started = true;
    api = findApi();
    if (!api || call('LMSInitialize', 'Initialize') !== 'true') {
      api = null;
      showNotice();
      return false;
    }
    startedAt = Date.now();
    keepPassed = Boolean(prefs().LMSProtectPassedStatus) && isPassed();
    if (is2004()) {
      var completion = getValue(el('completion'));
      if (completion === '' || completion === 'unknown' || completion === 'not attempted') {
        setValue(el('completion'), 'incomplete');
      }
    } else {
      var status = getValue(el('status'));
      if (status === '' || status === 'not attempted') {
        setValue(el('status'), 'incomplete');
      }
    }
    // Location and suspend data exist only in a session that resumes a suspended one: in any
    // other (a new attempt above all) the LMS has not initialised them, and reading them is an error.
    if (prefs().allowResume && getValue(el('entry')) === 'resume') {
      var location = getValue(el('location'));
      var data = getValue(el('suspend'));
      if (location !== '' || data !== '') {
        resumeState = { location: location, data: data };
      }
    }
    if (typeof window !== 'undefined' && window.addEventListener) {
      window.addEventListener('pagehide', finish);
      window.addEventListener('beforeunload', finish);
    }
    return true;
  }

  // The assessment's result: raw, min and max as percentages (0 to 100), passed a boolean.
  function recordAssessment(result) {
    if (init() && !finished) {
      ended = true;
    }
    if (!init() || finished || keepPassed) {
      return;
    }
    var min = Number(result.min === undefined ? 0 : result.min);
    var max = Number(result.max === undefined ? 100 : result.max);
    var raw = Number(result.raw);
    if (!isFinite(raw) || !isFinite(min) || !isFinite(max)) {
      return;
    }
    setValue(el('raw'), raw);
    setValue(el('min'), min);
    setValue(el('max'), max);
    var passed = Boolean(result.passed);
    if (is2004()) {
      if (max > min) {
        var scaled = Math.max(-1, Math.min(1, (raw - min) / (max - min)));
        setValue(el('scaled'), Math.round(scaled * 10000) / 10000);
      }
      setValue(el('completion'), 'completed');
      setValue(el('success'), passed ? 'passed' : 'failed');
    } else {
      setValue(el('status'), passed ? 'passed' : 'failed');
    }
    if (passed && prefs().LMSProtectPassedStatus) {
      keepPassed = true;
    }
  }

  // A course without an assessment reports that it was seen to its end.
  function markCompleted() {
    if (init() && !finished) {
      ended = true;
    }
    if (!init() || finished || keepPassed) {
      return;
    }
    if (is2004()) {
      setValue(el('completion'), 'completed');
      return;
    }
    var status = getValue(el('status'));
    if (status !== 'passed' && status !== 'failed') {
      setValue(el('status'), 'completed');
    }
  }

  function setLocation(location) {
    if (init()) {
      setValue(el('location'), location);
    }
  }

  // The longest suspend data the version's LMS must keep.
  function suspendLimit() {
    return is2004() ? 64000 : 4096;
  }

  // Refuses (false) data longer than the LMS keeps rather than have it cut.
  function setSuspendData(data) {
    var text = String(data);
    return init() && text.length <= suspendLimit() && setValue(el('suspend'), text);
  }

  function commit() {
    if (api && !finished) {
      call('LMSCommit', 'Commit');
    }
  }

  // Exit value, session time, commit, end of the session; once.
  function finish() {
    if (!api || finished) {
      return;
    }
    var exit = ended ? (is2004() ? 'normal' : '') : prefs().cmiExit;
    if (exit !== undefined && exit !== null) {
      setValue(el('exit'), exit);
    }
    setValue(el('sessionTime'), sessionTime(Date.now() - startedAt));
    call('LMSCommit', 'Commit');
    finished = true;
    call('LMSFinish', 'Terminate');
  }

  // The learner quits: the session ends; a window the LMS opened for the course closes.
  function quit() {
    finish();
    if (prefs().opensNew && typeof window !== 'undefined') {
      try {
        window.close();
      } catch {
        // a window that script may not close stays open
      }
    }
  }

  if (typeof document !== 'undefined' && prefs().LMS && typeof ksvScormManual === 'undefined') {
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', init);
    } else {
      init();
    }
  }

  return {
    init: init,
    connected: function () { return api !== null && !finished; },
    resume: function () { return resumeState; },
    recordAssessment: recordAssessment,
    markCompleted: markCompleted,
    setLocation: setLocation,
    setSuspendData: setSuspendData,
    suspendLimit: suspendLimit,
    commit: commit,
    finish: finish,
    quit: quit,
    sessionTime: sessionTime,
    // The learner's name as the LMS keeps it ("Last, First"), or ''.
    learnerName: function () { return getValue(el('learner')); }
  };
})();
