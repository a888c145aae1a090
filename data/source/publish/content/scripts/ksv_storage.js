/* What the browser keeps of a course between visits: the screens seen and the last one, under a
   key of the course's own; with resume allowed the learner may go back to that screen. */
(function (K) {
  'use strict';
  var P = window.ksvPrefs || {};
  var key = 'ksv:' + ((window.ksvObj && ksvObj.projectPrefix) || '') + ':' + (P.courseCode || P.title || '');

  function read() {
    try {
      var v = JSON.parse(window.localStorage.getItem(key) || 'null');
      return v && typeof v === 'object' ? v : {};
    } catch (e) {
      return {};
    }
  }
  function write(v) {
    try {
      window.localStorage.setItem(key, JSON.stringify(v));
    } catch (e) {
      // storage refused (private mode, quota): the course runs without it
    }
  }

  K.store = { read: read, write: write, key: key };

  var saved = read();
  if (saved.visited && typeof saved.visited === 'object') {
    for (var id in saved.visited) {
      if (Object.prototype.hasOwnProperty.call(saved.visited, id)) {
        K.visited[id] = true;
      }
    }
  }

  K.on('page', function (o) {
    write({ visited: K.visited, last: o.currentpage });
  });

  // Asked once at the start when the course allows resuming and a later screen was seen.
  K.resumeScreen = function () {
    var last = saved.last;
    return P.allowResume && last && K.indexOf(last) > 0 ? last : null;
  };
  K.askResume = function (first, show) {
    var last = K.resumeScreen();
    if (!last || !K.dialog) {
      show(first);
      return;
    }
    K.dialog('resume', K.text('resumetitle', 'Resume the course'), 360, 110, function (body) {
      var p = document.createElement('p');
      p.textContent = K.text('resumequestion', 'Go back to the screen where you left off?');
      var yes = document.createElement('button');
      yes.type = 'button';
      yes.textContent = K.text('resumeyes', 'Resume');
      var no = document.createElement('button');
      no.type = 'button';
      no.textContent = K.text('resumeno', 'Start again');
      yes.onclick = function () { K.closeDialogs(true); show(last); };
      no.onclick = function () { K.closeDialogs(true); show(first); };
      body.appendChild(p);
      body.appendChild(yes);
      body.appendChild(no);
    });
  };
})(window.ksv);
