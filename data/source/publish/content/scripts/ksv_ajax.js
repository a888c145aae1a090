// The transport of sign-in, registration and tracking (ksvCredentials calls ksvAjax.post): posts
// to the course's server scripts and reads their JSON replies, include/<script><suffix> on the
// course's own server (web database), or ksvPrefs.appURL + <script>.asp on the tracking server of
// an app or remote course. The session's token goes in the X-KV-Token header, never in a cookie.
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

  // The course's PHP server takes JSON; the ASP scripts read form fields.
  function json() {
    return !remote() && String(obj().projectSuf || '.php') === '.php';
  }

  // The token of this page's session on the server, sent in a header with every request.
  function tokenKey() {
    var prefix = typeof ksvCredentials !== 'undefined' ? ksvCredentials.coursePrefix() : 'course';
    return 'ksv_token_' + prefix;
  }

  function token() {
    try {
      return window.sessionStorage.getItem(tokenKey()) || '';
    } catch {
      return '';
    }
  }

  function keepToken(value) {
    try {
      window.sessionStorage.setItem(tokenKey(), String(value));
    } catch {
      // no session storage: the token lives as long as the page
    }
  }

  function send(script, fields) {
    var values = {};
    Object.keys(fields).forEach(function (k) {
      if (fields[k] !== undefined && fields[k] !== null) {
        values[k] = String(fields[k]);
      }
    });
    var headers = { 'X-KV-Token': token() };
    var body;
    if (json()) {
      headers['Content-Type'] = 'application/json';
      body = JSON.stringify(values);
    } else {
      body = new URLSearchParams();
      Object.keys(values).forEach(function (k) {
        body.append(k, values[k]);
      });
    }
    return fetch(address(script), {
      method: 'POST',
      headers: headers,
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
      if (!reply || typeof reply !== 'object') {
        return { ok: false, message: networkText(script) };
      }
      if (reply.ok && typeof reply.token === 'string' && reply.token !== '') {
        keepToken(reply.token);
      }
      return reply;
    });
  }

  // The session of this page on the PHP server: { ok, token, signedIn, name, id }; null where the
  // scripts keep no session (ASP: the token alone is the learner's).
  function session() {
    if (!json()) {
      return Promise.resolve(null);
    }
    return send('session', {});
  }

  // Whether the course's server e-mails free-text answers: the PHP server does.
  function mails() {
    return json();
  }

  // Posts the fields; resolves to the reply ({ ok: true, ... } or { ok: false, message }), never
  // rejects. Sign-in, registration and e-mail first take the token of this page's session, which
  // a course without sign-in has not had yet.
  function post(script, fields) {
    if (json() && (script === 'checksignin' || script === 'checkregister' || script === 'emailtext')) {
      return session().then(function (s) {
        return s.ok ? send(script, fields) : s;
      });
    }
    return send(script, fields);
  }

  return {
    address: address,
    mails: mails,
    post: post,
    session: session
  };
})();
