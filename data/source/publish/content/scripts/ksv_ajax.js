// The transport of sign-in, registration and tracking (ksvCredentials calls ksvAjax.post): posts
// to the course's server scripts and reads their JSON replies, include/<script><suffix> on the
// course's own server (web database), or ksvPrefs.appURL + <script>.asp on the tracking server of
// an app or remote course.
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
    if (learner && learner.token) {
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

  return {
    address: address,
    post: post
  };
})();
