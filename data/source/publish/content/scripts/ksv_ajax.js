// Sends sign-in, registration and tracking data to the course's server scripts and reads their
// JSON replies: include/<script><suffix> on the course's own server (web database), or
// ksvPrefs.appURL + <script>.asp on the tracking server of an app or remote course.
var ksvAjax = (function () {
  'use strict';

  function prefs() {
    return (typeof ksvPrefs !== 'undefined' && ksvPrefs) ? ksvPrefs : {};
  }

  function obj() {
    return (typeof ksvObj !== 'undefined' && ksvObj) ? ksvObj : {};
  }

  function remote() {
    return obj().projectType === 'app';
  }

  function address(script) {
    if (remote()) {
      return String(prefs().appURL || '') + script + '.asp';
    }
    return 'include/' + script + String(obj().projectSuf || '.php');
  }

  function networkText(script) {
    var str = prefs().str || {};
    var t = script === 'checkregister' ? str.dberrorregister : str.dberrorsignin;
    return String(t || 'The course server cannot be reached. Please try again later.').replace(/\\n/g, '\n');
  }

  // Posts the fields; resolves to the reply ({ ok: true, ... } or { ok: false, message }), never rejects.
  function post(script, fields) {
    var body = new URLSearchParams();
    var learner = typeof ksvCredentials !== 'undefined' ? ksvCredentials.load() : null;
    Object.keys(fields).forEach(function (k) {
      body.append(k, fields[k] === undefined || fields[k] === null ? '' : String(fields[k]));
    });
    if (remote() && learner && learner.token) {
      body.append('token', learner.token);
    }
    return fetch(address(script), {
      method: 'POST',
      body: body,
      credentials: remote() ? 'omit' : 'same-origin',
      mode: remote() ? 'cors' : 'same-origin',
      cache: 'no-store'
    }).then(function (response) {
      return response.json().catch(function () {
        return { ok: false, message: networkText(script) };
      });
    }, function () {
      return { ok: false, message: networkText(script) };
    }).then(function (reply) {
      return reply && typeof reply === 'object' ? reply : { ok: false, message: networkText(script) };
    });
  }

  function dataFields(data) {
    var time = data.time;
    if (time === undefined && typeof ksvCredentials !== 'undefined') {
      time = ksvCredentials.sessionSeconds();
    }
    return { score: data.score === undefined ? '' : data.score, status: data.status || '',
             time: Math.max(0, Math.round(Number(time) || 0)), bookmark: data.bookmark || '' };
  }

  return {
    address: address,
    post: post,
    signIn: function (name, id, pwd) {
      return post('checksignin', { name: name, id: id, pwd: pwd });
    },
    register: function (name, id, pwd, pwd2) {
      return post('checkregister', { name: name, id: id, pwd: pwd, pwd2: pwd2 });
    },
    // data: { score (0 to 100), status, time (seconds of this session), bookmark (screen id) }
    recordData: function (data) {
      if (!prefs().record) {
        return Promise.resolve({ ok: true, skipped: true });
      }
      return post('writedata', dataFields(data));
    },
    recordText: function (questionId, question, answer) {
      if (!prefs().record) {
        return Promise.resolve({ ok: true, skipped: true });
      }
      return post('recordtext', { qid: questionId, question: question, answer: answer });
    },
    dataFields: dataFields
  };
})();
