// Sign-in and tracking of a LAN course, kept in this browser (IndexedDB, one database per course
// prefix): no browser can open a database file. In place of ksv_ajax.js it answers
// ksvAjax.post with the replies the server scripts give. Passwords are kept as salted PBKDF2 hashes only.
var ksvAjax = (function () {
  'use strict';

  var ITERATIONS = 100000;

  function prefs() {
    return (typeof ksvPrefs !== 'undefined' && ksvPrefs) ? ksvPrefs : {};
  }

  function text(key, fallback) {
    return ksvCredentials.text(key, fallback);
  }

  function prefix() {
    return ksvCredentials.coursePrefix();
  }

  function request(r) {
    return new Promise(function (resolve, reject) {
      r.onsuccess = function () { resolve(r.result); };
      r.onerror = function () { reject(r.error); };
    });
  }

  var opened = null;
  function open() {
    if (!opened) {
      opened = new Promise(function (resolve, reject) {
        var r = indexedDB.open('ksv_' + prefix(), 1);
        r.onupgradeneeded = function () {
          var db = r.result;
          db.createObjectStore('learners', { keyPath: 'key' });
          db.createObjectStore('answers', { keyPath: 'n', autoIncrement: true });
        };
        r.onsuccess = function () { resolve(r.result); };
        r.onerror = function () { reject(r.error); };
      });
    }
    return opened;
  }

  function store(name, mode) {
    return open().then(function (db) {
      return db.transaction(name, mode).objectStore(name);
    });
  }

  function hex(buffer) {
    return Array.prototype.map.call(new Uint8Array(buffer), function (b) {
      return (b < 16 ? '0' : '') + b.toString(16);
    }).join('');
  }

  function unhex(s) {
    var out = new Uint8Array(s.length / 2);
    for (var i = 0; i < out.length; i += 1) {
      out[i] = parseInt(s.substr(i * 2, 2), 16);
    }
    return out;
  }

  // "pbkdf2-sha256$<iterations>$<salt>$<hash>"
  function hashPassword(password, saltHex, iterations) {
    var salt = saltHex ? unhex(saltHex) : crypto.getRandomValues(new Uint8Array(16));
    var rounds = iterations || ITERATIONS;
    return crypto.subtle.importKey('raw', new TextEncoder().encode(password), 'PBKDF2', false, ['deriveBits'])
      .then(function (key) {
        return crypto.subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: salt, iterations: rounds }, key, 256);
      }).then(function (bits) {
        return 'pbkdf2-sha256$' + rounds + '$' + hex(salt) + '$' + hex(bits);
      });
  }

  function verifyPassword(password, stored) {
    var parts = String(stored || '').split('$');
    if (parts.length !== 4 || parts[0] !== 'pbkdf2-sha256') {
      return Promise.resolve(false);
    }
    return hashPassword(password, parts[2], Number(parts[1])).then(function (h) {
      return h === stored;
    });
  }

  function fail(key, fallback) {
    return { ok: false, message: text(key, fallback) };
  }

  // The name and identifier the course asks for; null when a required one is empty.
  function identity(fields) {
    var p = prefs();
    var name = p.reqUsername !== false ? String(fields.name || '').trim() : '';
    var id = p.reqID !== false ? String(fields.id || '').trim() : '';
    if ((p.reqUsername !== false && name === '') || (p.reqID !== false && id === '')) {
      return null;
    }
    return { name: name, id: id, key: JSON.stringify([name, id]) };
  }

  function reply(learner) {
    return { ok: true, name: learner.name, id: learner.id, bookmark: learner.bookmark || '',
             score: learner.score || '', status: learner.status || '' };
  }

  function signIn(fields) {
    var who = identity(fields);
    if (!who) {
      return Promise.resolve(fail('missingfield', 'Please fill in every field.'));
    }
    return store('learners', 'readonly').then(function (s) {
      return request(s.get(who.key));
    }).then(function (learner) {
      if (prefs().reqPwd !== false) {
        if (!learner) {
          return fail('signinfailed', 'The sign-in details are not correct.');
        }
        return verifyPassword(String(fields.pwd || ''), learner.hash).then(function (ok) {
          return ok ? reply(learner) : fail('signinfailed', 'The sign-in details are not correct.');
        });
      }
      if (learner) {
        return reply(learner);
      }
      var fresh = { key: who.key, name: who.name, id: who.id, hash: '', score: '', status: '', time: 0, bookmark: '' };
      return store('learners', 'readwrite').then(function (s) {
        return request(s.add(fresh));
      }).then(function () {
        return reply(fresh);
      });
    });
  }

  function register(fields) {
    var who = identity(fields);
    if (!who) {
      return Promise.resolve(fail('missingfield', 'Please fill in every field.'));
    }
    var needsPassword = prefs().reqPwd !== false;
    var password = String(fields.pwd || '');
    if (needsPassword && password === '') {
      return Promise.resolve(fail('missingfield', 'Please fill in every field.'));
    }
    if (needsPassword && password !== String(fields.pwd2 || '')) {
      return Promise.resolve(fail('passwordsdiffer', 'The two passwords differ.'));
    }
    return (needsPassword ? hashPassword(password) : Promise.resolve('')).then(function (hash) {
      var learner = { key: who.key, name: who.name, id: who.id, hash: hash, score: '', status: '', time: 0,
                      bookmark: '' };
      return store('learners', 'readwrite').then(function (s) {
        return request(s.add(learner));
      }).then(function () {
        return reply(learner);
      }, function () {
        return fail('alreadyregistered', 'These details are registered already: please sign in.');
      });
    });
  }

  function signedIn() {
    var l = ksvCredentials.load();
    return l ? JSON.stringify([l.name, l.id]) : null;
  }

  function writeData(fields) {
    var key = signedIn();
    if (!key) {
      return Promise.resolve(fail('notsignedin', 'Please sign in first.'));
    }
    return store('learners', 'readwrite').then(function (s) {
      return request(s.get(key)).then(function (learner) {
        if (!learner) {
          return fail('notsignedin', 'Please sign in first.');
        }
        // A value not sent keeps the stored one.
        if (fields.score !== undefined) {
          learner.score = String(fields.score);
        }
        if (fields.status !== undefined) {
          learner.status = String(fields.status);
        }
        learner.time = (learner.time || 0) + Math.max(0, Number(fields.time) || 0);
        if (fields.bookmark !== undefined) {
          learner.bookmark = String(fields.bookmark);
        }
        return request(s.put(learner)).then(function () {
          return { ok: true };
        });
      });
    });
  }

  function recordText(fields) {
    var l = ksvCredentials.load();
    if (!l) {
      return Promise.resolve(fail('notsignedin', 'Please sign in first.'));
    }
    return store('answers', 'readwrite').then(function (s) {
      return request(s.add({ name: l.name, id: l.id, qid: String(fields.qid), question: String(fields.question),
                             answer: String(fields.answer), recorded: new Date().toISOString() }));
    }).then(function () {
      return { ok: true };
    });
  }

  var handlers = { checksignin: signIn, checkregister: register, writedata: writeData, recordtext: recordText };

  function post(script, fields) {
    var handler = handlers[script];
    if (!handler) {
      return Promise.resolve({ ok: false, message: 'unknown request ' + script });
    }
    return handler(fields || {}).catch(function () {
      return fail('dberrorsignin', 'The records of this course cannot be kept in this browser.');
    });
  }

  // Every record this browser keeps for the course: learners (without password hashes) and answers.
  function localRecords() {
    return Promise.all([
      store('learners', 'readonly').then(function (s) { return request(s.getAll()); }),
      store('answers', 'readonly').then(function (s) { return request(s.getAll()); })
    ]).then(function (all) {
      return {
        learners: all[0].map(function (l) {
          return { name: l.name, id: l.id, score: l.score, status: l.status, time: l.time, bookmark: l.bookmark,
                   hasPassword: l.hash !== '' };
        }),
        answers: all[1]
      };
    });
  }

  return {
    post: post,
    localRecords: localRecords
  };
})();
