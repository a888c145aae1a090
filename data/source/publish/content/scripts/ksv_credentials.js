// The learner: sign-in state of this browser session, sign-in and registration (forms built from
// the ksvPrefs labels) and the learner's records, sent through ksvAjax.post (ksv_ajax.js, or
// ksv_loc.js in a LAN course). The password is never kept: only name and identifier. A result the
// server did not record is kept in this browser session, the learner is told, and it is sent again.
var ksvCredentials = (function () {
  'use strict';

  function prefs() {
    return (typeof ksvPrefs !== 'undefined' && ksvPrefs) ? ksvPrefs : {};
  }

  // A text of the course's profile (ksvPrefs.str), or the English default.
  function text(key, fallback) {
    var str = prefs().str;
    return (str && typeof str[key] === 'string' && str[key] !== '') ? str[key] : fallback;
  }

  // The course prefix, from the name of the preferences script this page loaded.
  function coursePrefix() {
    var scripts = document.getElementsByTagName('script');
    for (var i = 0; i < scripts.length; i += 1) {
      var m = /([^/]+)_prefs\.js(\?.*)?$/.exec(scripts[i].getAttribute('src') || '');
      if (m) {
        return m[1];
      }
    }
    return 'course';
  }

  function storageKey() {
    return 'ksv_learner_' + coursePrefix();
  }

  function store() {
    try {
      return window.sessionStorage;
    } catch {
      return null;
    }
  }

  function save(learner) {
    var s = store();
    var kept = { name: String(learner.name || ''), id: String(learner.id || ''),
                 bookmark: String(learner.bookmark || ''), since: Date.now(), counted: 0 };
    if (s) {
      s.setItem(storageKey(), JSON.stringify(kept));
    }
    apply(kept);
    return kept;
  }

  function load() {
    var s = store();
    if (!s) {
      return null;
    }
    try {
      var v = JSON.parse(s.getItem(storageKey()) || 'null');
      return v && typeof v === 'object' ? v : null;
    } catch {
      return null;
    }
  }

  function clear() {
    var s = store();
    if (s) {
      s.removeItem(storageKey());
    }
  }

  function apply(learner) {
    if (typeof ksvObj !== 'undefined' && ksvObj && learner) {
      ksvObj.ksvname = learner.name;
      ksvObj.ksvID = learner.id;
      ksvObj.ksvpwd = '';
    }
  }

  // Seconds since the learner signed in (the time of this session).
  function sessionSeconds() {
    var l = load();
    return l && l.since ? Math.max(0, Math.round((Date.now() - l.since) / 1000)) : 0;
  }

  function noticeKey() {
    return 'ksv_notice_' + coursePrefix();
  }

  // On a course page: sends a learner who has not signed in to the sign-in page first. A learner
  // the course server does not have signed in on this browser (another sign-in since, or none) is
  // sent there too; otherwise what waits to be recorded is sent.
  function requireSignIn() {
    var learner = load();
    if (!prefs().signin || learner) {
      apply(learner);
      if (learner) {
        checkSignedIn(learner);
      }
      return true;
    }
    window.location.replace('signin.htm');
    return false;
  }

  function checkSignedIn(learner) {
    var ask = typeof ksvAjax !== 'undefined' && ksvAjax.session ? ksvAjax.session() : Promise.resolve(null);
    ask.then(function (s) {
      if (s && s.ok && (!s.signedIn || s.name !== learner.name || s.id !== learner.id)) {
        clear();
        var st = store();
        if (st) {
          st.setItem(noticeKey(), text('signinagain', 'Your session on the course server has ended or belongs to ' +
                                       'another learner. Please sign in again.'));
        }
        window.location.replace('signin.htm');
        return;
      }
      if (prefs().record) {
        flush();
      }
    });
  }

  function field(form, id, label, type, autocomplete) {
    var row = document.createElement('p');
    var l = document.createElement('label');
    l.htmlFor = id;
    l.appendChild(document.createTextNode(label));
    var input = document.createElement('input');
    input.id = id;
    input.name = id;
    input.type = type;
    input.required = true;
    input.setAttribute('autocomplete', autocomplete);
    row.appendChild(l);
    row.appendChild(document.createTextNode(' '));
    row.appendChild(input);
    form.appendChild(row);
  }

  // Builds the sign-in (register false) or registration form into the page and sends it.
  function buildForm(register) {
    var p = prefs();
    var title = register ? text('registertitle', 'Register') : text('signintitle', 'Sign in');
    document.title = title + (document.title ? ' - ' + document.title : '');
    document.getElementById('ksvFormTitle').appendChild(document.createTextNode(title));
    var fields = document.getElementById('ksvFields');
    if (p.reqUsername !== false) {
      field(fields, 'name', p.labelName || 'Name', 'text', 'username');
    }
    if (p.reqID !== false) {
      field(fields, 'id', p.labelID || 'ID', 'text', 'off');
    }
    if (p.reqPwd !== false) {
      field(fields, 'pwd', p.labelPwd || 'Password', 'password', register ? 'new-password' : 'current-password');
      if (register) {
        field(fields, 'pwd2', p.labelPwd2 || 'Re-enter Password', 'password', 'new-password');
      }
    }
    var button = document.getElementById('ksvSubmit');
    button.appendChild(document.createTextNode(register ? text('registerbutton', 'Register')
                                                        : text('signinbutton', 'Sign in')));
    var other = document.getElementById('ksvOtherLink');
    if (other && (register || p.selfRegister)) {
      var a = document.createElement('a');
      a.href = register ? 'signin.htm' : 'register.htm';
      a.appendChild(document.createTextNode(register ? text('signinlink', 'Registered already? Sign in')
                                                     : text('registerlink', 'New here? Register')));
      other.appendChild(a);
    }
    var message = document.getElementById('ksvMessage');
    var st = store();
    if (st && st.getItem(noticeKey())) {
      message.textContent = st.getItem(noticeKey());
      st.removeItem(noticeKey());
    }
    document.getElementById('ksvForm').addEventListener('submit', function (ev) {
      ev.preventDefault();
      var value = function (id) {
        var el = document.getElementById(id);
        return el ? el.value : '';
      };
      message.textContent = '';
      if (register && value('pwd') !== value('pwd2')) {
        message.textContent = text('passwordsdiffer', 'The two passwords differ.');
        return;
      }
      button.disabled = true;
      var send = register ? ksvCredentials.register(value('name'), value('id'), value('pwd'), value('pwd2'))
                          : ksvCredentials.signIn(value('name'), value('id'), value('pwd'));
      send.then(function (reply) {
        button.disabled = false;
        if (!reply.ok) {
          message.textContent = reply.message || text('signinfailed', 'The sign-in details are not correct.');
          return;
        }
        save(reply);
        window.location.replace('ind.htm');
      });
    });
  }

  // A score as a plain decimal with at most two decimals ("66.67", never "1e-7").
  function scoreText(score) {
    var n = Number(score);
    return isFinite(n) ? String(Math.round(Math.min(100, Math.max(0, n)) * 100) / 100) : String(score);
  }

  // What a record of results sends: status, score (0 to 100), the seconds of this session not
  // counted yet, bookmark; a value left out is not sent, so the server keeps the stored one (a
  // bookmark alone moves only the bookmark).
  function dataFields(data) {
    var time = data.time;
    if (time === undefined) {
      var l = load();
      time = Math.max(0, sessionSeconds() - (l && l.counted ? l.counted : 0));
      if (l && store()) {
        l.counted = (l.counted || 0) + time;
        store().setItem(storageKey(), JSON.stringify(l));
      }
    }
    var fields = { time: Math.max(0, Math.round(Number(time) || 0)) };
    if (data.status) {
      fields.status = String(data.status);
    }
    if (data.score !== undefined && data.score !== null && data.score !== '') {
      fields.score = scoreText(data.score);
    }
    if (data.bookmark) {
      fields.bookmark = String(data.bookmark);
    }
    return fields;
  }

  // Results waiting to be recorded, with the learner they belong to, in the order made.
  function pendingKey() {
    return 'ksv_pending_' + coursePrefix();
  }

  function pending() {
    var s = store();
    try {
      var v = s ? JSON.parse(s.getItem(pendingKey()) || '[]') : [];
      return Array.isArray(v) ? v : [];
    } catch {
      return [];
    }
  }

  function keepPending(list) {
    var s = store();
    if (s) {
      if (list.length) {
        s.setItem(pendingKey(), JSON.stringify(list));
      } else {
        s.removeItem(pendingKey());
      }
    }
  }

  // The notice of a refused request, led by what was lost: an e-mail or a result.
  function showNotice(message, script) {
    var box = document.getElementById('ksvRecordNotice');
    if (!box) {
      box = document.createElement('div');
      box.id = 'ksvRecordNotice';
      box.setAttribute('role', 'alert');
      box.style.cssText = 'position:fixed;left:0;right:0;bottom:0;z-index:10000;padding:8px 12px;' +
                          'background:#fff4ce;color:#000;border-top:2px solid #8a6d00;font:14px sans-serif';
      var p = document.createElement('span');
      p.id = 'ksvRecordNoticeText';
      var retry = document.createElement('button');
      retry.type = 'button';
      retry.id = 'ksvRecordRetry';
      retry.style.marginLeft = '12px';
      retry.appendChild(document.createTextNode(text('retry', 'Try again')));
      retry.addEventListener('click', function () {
        flush();
      });
      box.appendChild(p);
      box.appendChild(retry);
      document.body.appendChild(box);
    }
    var lead = script === 'emailtext' ? text('notemailed', 'Your answer was not e-mailed.')
                                      : text('notrecorded', 'Your result was not recorded.');
    document.getElementById('ksvRecordNoticeText').textContent = lead + (message ? ' ' + message : '');
    box.hidden = false;
  }

  function hideNotice() {
    var box = document.getElementById('ksvRecordNotice');
    if (box) {
      box.hidden = true;
    }
  }

  var sending = Promise.resolve();
  var counter = 0;

  // Sends, in order, what waits for the signed-in learner; stops at the first refusal, which the
  // learner is told, and keeps it and the rest for the next attempt. Resolves to the last reply.
  function flush() {
    sending = sending.then(function () {
      var l = load() || { name: '', id: '' };
      var mine = function (x) {
        return x.name === l.name && x.id === l.id;
      };
      var next = function (last) {
        var item = pending().filter(mine)[0];
        if (!item) {
          hideNotice();
          return last;
        }
        return ksvAjax.post(item.script, item.fields).then(function (reply) {
          if (!reply.ok) {
            showNotice(reply.message, item.script);
            return reply;
          }
          keepPending(pending().filter(function (x) {
            return x.key !== item.key;
          }));
          return next(reply);
        });
      };
      return next({ ok: true });
    });
    return sending;
  }

  // Records through the server, after what still waits; resolves to this record's outcome. A
  // record of anyone waits for the learner who is not signed in too.
  function deliver(script, fields, anyone) {
    var l = load() || (anyone ? { name: '', id: '' } : null);
    if (!l) {
      return ksvAjax.post(script, fields).then(function (reply) {
        if (!reply.ok) {
          showNotice(reply.message, script);
        }
        return reply;
      });
    }
    counter += 1;
    var key = Date.now() + '.' + counter;
    keepPending(pending().concat([{ key: key, script: script, fields: fields, name: l.name, id: l.id }]));
    return flush().then(function (last) {
      var waiting = pending().some(function (x) {
        return x.key === key;
      });
      return waiting ? last : { ok: true };
    });
  }

  function signIn(name, id, pwd) {
    return ksvAjax.post('checksignin', { name: name, id: id, pwd: pwd });
  }

  function register(name, id, pwd, pwd2) {
    return ksvAjax.post('checkregister', { name: name, id: id, pwd: pwd, pwd2: pwd2 });
  }

  function recordData(data) {
    if (!prefs().record) {
      return Promise.resolve({ ok: true, skipped: true });
    }
    return deliver('writedata', dataFields(data || {}));
  }

  // The screen the learner is on, for resuming in a later session; only while signed in.
  function recordBookmark(location) {
    if (!prefs().record || !location || !load()) {
      return Promise.resolve({ ok: true, skipped: true });
    }
    return deliver('writedata', dataFields({ bookmark: location }));
  }

  function recordText(questionId, question, answer) {
    if (!prefs().record) {
      return Promise.resolve({ ok: true, skipped: true });
    }
    return deliver('recordtext', { qid: questionId, question: question, answer: answer });
  }

  // E-mails the answer to the course's address through the course's server, which alone holds the
  // address; only a server that sends mail is asked.
  function emailText(questionId, question, answer) {
    if (!prefs().sendEmail || typeof ksvAjax === 'undefined' || !ksvAjax.mails || !ksvAjax.mails()) {
      return Promise.resolve({ ok: true, skipped: true });
    }
    return deliver('emailtext', { qid: questionId, question: question, answer: answer }, true);
  }

  // A closed free-text answer: recorded when the question stores responses (store), e-mailed when
  // it e-mails them (email); resolves to both outcomes.
  function freeText(questionId, question, answer, store, email) {
    var skipped = Promise.resolve({ ok: true, skipped: true });
    return Promise.all([store ? recordText(questionId, question, answer) : skipped,
                        email ? emailText(questionId, question, answer) : skipped]);
  }

  return {
    text: text,
    coursePrefix: coursePrefix,
    signIn: signIn,
    register: register,
    recordData: recordData,
    recordBookmark: recordBookmark,
    recordText: recordText,
    emailText: emailText,
    freeText: freeText,
    flush: flush,
    pending: pending,
    save: save,
    load: load,
    clear: clear,
    sessionSeconds: sessionSeconds,
    requireSignIn: requireSignIn,
    buildForm: buildForm
  };
})();
