// The learner: sign-in state of this browser session, sign-in and registration (forms built from
// the ksvPrefs labels) and the learner's records, sent through ksvAjax.post (ksv_ajax.js, or
// ksv_loc.js in a LAN course). The password is never kept: only name, identifier and, for the
// tracking server of an app, the session token it handed out.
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
      var m = /([^\/]+)_prefs\.js(\?.*)?$/.exec(scripts[i].getAttribute('src') || '');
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
    } catch (e) {
      return null;
    }
  }

  function save(learner) {
    var s = store();
    var kept = { name: String(learner.name || ''), id: String(learner.id || ''), token: String(learner.token || ''),
                 bookmark: String(learner.bookmark || ''), since: Date.now() };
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
    } catch (e) {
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

  // On a course page: sends a learner who has not signed in to the sign-in page first.
  function requireSignIn() {
    if (!prefs().signin || load()) {
      apply(load());
      return true;
    }
    window.location.replace('signin.htm');
    return false;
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

  // What a record of results sends: score (0 to 100), status, seconds of this session, bookmark.
  function dataFields(data) {
    var time = data.time;
    if (time === undefined) {
      time = sessionSeconds();
    }
    return { score: data.score === undefined ? '' : data.score, status: data.status || '',
             time: Math.max(0, Math.round(Number(time) || 0)), bookmark: data.bookmark || '' };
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
    return ksvAjax.post('writedata', dataFields(data || {}));
  }

  function recordText(questionId, question, answer) {
    if (!prefs().record) {
      return Promise.resolve({ ok: true, skipped: true });
    }
    return ksvAjax.post('recordtext', { qid: questionId, question: question, answer: answer });
  }

  return {
    text: text,
    coursePrefix: coursePrefix,
    signIn: signIn,
    register: register,
    recordData: recordData,
    recordText: recordText,
    save: save,
    load: load,
    clear: clear,
    sessionSeconds: sessionSeconds,
    requireSignIn: requireSignIn,
    buildForm: buildForm
  };
})();
