/* What a course keeps between sessions (screens seen, the last one, judgements, branches,
   assessment orders): an LMS course in the LMS, a course with a server the learner's bookmark,
   any other in the browser. With resume allowed the learner may go back there. */
(function (K) {
  'use strict';
  var P = window.ksvPrefs || {};
  var lms = typeof ksvScorm !== 'undefined' && P.LMS ? ksvScorm : null;
  var server = !lms && !!(P.localDB || P.webDB);
  var key = 'ksv:' + ((window.ksvObj && ksvObj.projectPrefix) || '') + ':' + (P.courseCode || P.title || '');

  function read() {
    try {
      var v = JSON.parse(window.localStorage.getItem(key) || 'null');
      return v && typeof v === 'object' ? v : {};
    } catch {
      return {};
    }
  }
  function write(v) {
    try {
      window.localStorage.setItem(key, JSON.stringify(v));
    } catch {
      // storage refused (private mode, quota): the course runs without it
    }
  }

  K.store = { read: read, write: write, key: key };

  // ---- The compact state for the LMS's suspend data: "1~<course>~<seen>~<judged>~<right>~<orders>~
  // <branches>". Screens are numbered by their place in the path table, whose hash is <course>; a
  // set is six screens a digit; orders "<first>:<n>.<n>,..."; branches the branching keys, "." between.
  var DIGITS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
  var VERSION = '1';

  function tableIds() {
    var ids = [];
    var seen = {};
    (window.p || []).forEach(function (row) {
      (row || []).forEach(function (e) {
        (e || []).forEach(function (id) {
          if (!seen[id]) {
            seen[id] = true;
            ids.push(String(id));
          }
        });
      });
    });
    return ids;
  }
  function fingerprint(ids) {
    var h = 0x811c9dc5;
    var text = ids.join(',');
    for (var i = 0; i < text.length; i++) {
      h ^= text.charCodeAt(i);
      h = Math.imul(h, 0x01000193) >>> 0;
    }
    return h.toString(36);
  }
  function setText(ids, has) {
    var out = '';
    for (var i = 0; i < ids.length; i += 6) {
      var n = 0;
      for (var b = 0; b < 6 && i + b < ids.length; b++) {
        n |= has(ids[i + b]) ? 1 << b : 0;
      }
      out += DIGITS.charAt(n);
    }
    return out.replace(/A+$/, '');
  }
  function textSet(text, ids) {
    var set = {};
    for (var i = 0; i < text.length; i++) {
      var n = DIGITS.indexOf(text.charAt(i));
      for (var b = 0; n > 0 && b < 6 && i * 6 + b < ids.length; b++) {
        if (n & (1 << b)) {
          set[ids[i * 6 + b]] = true;
        }
      }
    }
    return set;
  }
  function ordersText(ids) {
    var kept = P.assessRandom || Number(P.assessNumQuestions) > 0 ? window.ksvRandom || {} : {};
    var number = function (id) { return ids.indexOf(String(id)).toString(36); };
    return Object.keys(kept).map(function (first) {
      return number(first) + ':' + kept[first].map(number).join('.');
    }).join(',');
  }
  function textOrders(text, ids) {
    var orders = {};
    var id = function (n) { return ids[parseInt(n, 36)]; };
    text.split(',').forEach(function (group) {
      var parts = group.split(':');
      var list = parts.length === 2 && parts[1] ? parts[1].split('.').map(id) : [];
      if (id(parts[0]) && list.length && list.every(Boolean)) {
        orders[id(parts[0])] = list;
      }
    });
    return orders;
  }

  // The state as it stands; without the orders when withoutOrders is set.
  function encode(withoutOrders) {
    var ids = tableIds();
    var results = (K.quiz && K.quiz.results) || {};
    return [VERSION, fingerprint(ids),
      setText(ids, function (id) { return !!K.visited[id]; }),
      setText(ids, function (id) { return !!results[id]; }),
      setText(ids, function (id) { return !!(results[id] && results[id].correct); }),
      withoutOrders ? '' : ordersText(ids),
      ((P.branching && P.branching.key) || []).map(function (k) { return k === undefined || k === null ? '' : k; }).join('.')
    ].join('~');
  }
  // { visited, results, orders, branches } from a text of encode, or null for one of another course.
  function decode(text) {
    var parts = String(text || '').split('~');
    var ids = tableIds();
    if (parts.length !== 7 || parts[0] !== VERSION || parts[1] !== fingerprint(ids)) {
      return null;
    }
    var judged = textSet(parts[3], ids);
    var right = textSet(parts[4], ids);
    var results = {};
    Object.keys(judged).forEach(function (id) { results[id] = { correct: !!right[id] }; });
    var branches = parts[6] ? parts[6].split('.').map(function (k) { return k === '' ? undefined : Number(k); }) : [];
    return { visited: textSet(parts[2], ids), results: results, orders: textOrders(parts[5], ids), branches: branches };
  }
  K.state = { encode: encode, decode: decode };

  function restore(state) {
    if (!state) {
      return;
    }
    Object.keys(state.visited).forEach(function (id) { K.visited[id] = true; });
    if (state.branches.length) {
      P.branching = P.branching || {};
      P.branching.key = state.branches;
    }
    if (K.quiz && K.quiz.restore) {
      K.quiz.restore(state.results, state.orders);
    }
  }

  function save() {
    if (lms) {
      if (!lms.setSuspendData(encode())) {
        lms.setSuspendData(encode(true));
      }
    } else if (!server) {
      write({ visited: K.visited, last: K.current ? String(K.current.currentpage) : '', state: encode() });
    }
  }
  // After a judgement: stored at once; committed to the LMS when the question is closed.
  K.saveState = function (commit) {
    save();
    if (lms && commit) {
      lms.commit();
    }
  };

  var saved = lms || server ? {} : read();
  if (saved.visited && typeof saved.visited === 'object') {
    for (var id in saved.visited) {
      if (Object.prototype.hasOwnProperty.call(saved.visited, id)) {
        K.visited[id] = true;
      }
    }
  }

  K.on('page', save);

  // Where the learner left off: { location, data } from the LMS, the server's bookmark or the browser.
  function stored() {
    if (lms) {
      return lms.resume();
    }
    if (server) {
      var learner = typeof ksvCredentials !== 'undefined' ? ksvCredentials.load() : null;
      return learner && learner.bookmark ? { location: String(learner.bookmark), data: '' } : null;
    }
    return saved.last ? { location: String(saved.last), data: saved.state || '' } : null;
  }

  // Asked once at the start when the course allows resuming and a later screen was left.
  K.resumeScreen = function () {
    var place = P.allowResume ? stored() : null;
    return place && K.indexOf(place.location) > 0 ? place.location : null;
  };
  K.askResume = function (first, show) {
    var last = K.resumeScreen();
    if (!last || !K.dialog) {
      show(first);
      return;
    }
    var chosen = first;
    K.dialog('resume', K.text('resumetitle', 'Resume the course'), 360, 110, function (body) {
      var p = document.createElement('p');
      p.textContent = K.text('resumequestion', 'Go back to the screen where you left off?');
      var yes = document.createElement('button');
      yes.type = 'button';
      yes.textContent = K.text('resumeyes', 'Resume');
      var no = document.createElement('button');
      no.type = 'button';
      no.textContent = K.text('resumeno', 'Start again');
      yes.onclick = function () { chosen = last; K.closeDialogs(true); };
      no.onclick = function () { K.closeDialogs(true); };
      body.appendChild(p);
      body.appendChild(yes);
      body.appendChild(no);
    }, function () {
      // Closed by a button, Escape or a click beside it: the course starts in every case.
      if (chosen === last) {
        restore(decode(stored().data));
      }
      show(chosen);
    });
  };
})(window.ksv);
