/* Player core: loads the page files of a published course, shows its screens and follows its
   path table. The preferences script declares ksv, ksvObj and ksvPrefs; this file adds members. */
(function (K) {
  'use strict';
  var P = window.ksvPrefs || {};
  var O = window.ksvObj || {};

  K.current = null;      // the page object of the screen shown in the main area
  K.endAfterNotice = false; // the last screen could not be loaded: the notice ends the course
  K.showing = null;      // publish id of the screen whose page file is loading for the main area
  K.order = [];          // publish ids in the course's reading order
  K.topicOf = {};        // publish id -> topic row of the path table
  K.visited = {};
  K.hooks = { page: [], ready: [] };
  K.pending = {};        // publish id -> function(o) waiting for that page file
  K.scope = null;        // element searched first by K.byId (an open popup)

  K.byId = function (id) {
    if (K.scope) {
      var inScope = K.scope.querySelector('[id="' + String(id).replace(/"/g, '\\"') + '"]');
      if (inScope) {
        return inScope;
      }
    }
    return document.getElementById(id);
  };

  K.text = function (key, fallback) {
    var s = P.str && P.str[key];
    return (s === undefined || s === null || s === '') ? (fallback || '') : String(s).replace(/\\n/g, '\n');
  };

  K.on = function (what, fn) {
    K.hooks[what].push(fn);
  };
  function fire(what, arg) {
    for (var i = 0; i < K.hooks[what].length; i++) {
      K.hooks[what][i](arg);
    }
  }

  // Answers are stored as "n-n-n-": each number is a character code plus that of the key
  // character at the same place (key repeated), the key being the screen's publish id.
  K.decode = function (text, key) {
    if (!text || !key) {
      return '';
    }
    var parts = String(text).split('-');
    var out = '';
    for (var i = 0; i < parts.length; i++) {
      if (parts[i] === '') {
        continue;
      }
      out += String.fromCharCode(parseInt(parts[i], 10) - key.charCodeAt(out.length % key.length));
    }
    return out;
  };
  K.answer = function (id) {
    var q = window.quest && window.quest[id];
    return typeof q === 'string' ? K.decode(q, id) : q;
  };

  // Page files are scripts: a script element loads them from file:// as from a server.
  K.loadScript = function (src, done, failed) {
    var s = document.createElement('script');
    s.async = false;   // run in the order asked for, whatever order the files arrive in
    s.src = src;
    s.onload = function () {
      s.parentNode.removeChild(s);
      if (done) {
        done();
      }
    };
    s.onerror = function () {
      s.parentNode.removeChild(s);
      if (failed) {
        failed();
      }
    };
    document.getElementsByTagName('head')[0].appendChild(s);
  };
  K.pageFile = function (id) {
    return (O.projectPrefix || 'course') + '_' + id + '.js';
  };
  // Loads the page file of a screen and hands its page object to `show`; `missing` runs when
  // the file cannot be loaded.
  K.loadPage = function (id, show, missing) {
    K.pending[id] = show;
    K.loadScript(K.pageFile(id), function () {
      if (K.pending[id] === show) {
        delete K.pending[id];
        if (missing) {
          missing();
        }
      }
    }, function () {
      delete K.pending[id];
      if (missing) {
        missing();
      }
    });
  };

  function runScripts(o) {
    var list = o.scriptstorun || [];
    for (var i = 0; i < list.length; i++) {
      var code = String(list[i] || '');
      if (!/\S/.test(code)) {
        continue;
      }
      try {
        (new Function('o', code + '\n;'))(o);
      } catch (e) {
        if (window.console) {
          console.error('Screen ' + o.currentpage + ', script ' + (i + 1) + ': ' + e.message);
        }
      }
    }
  }
  K.runScripts = runScripts;

  // Called by every page file.
  K.updatePage = function (o) {
    if (!o) {
      return;
    }
    var id = o.currentpage;
    if (o.bg) {
      var bg = document.getElementById('bg_content');
      if (bg) {
        bg.innerHTML = o.contents || '';
      }
      O.ksvBgLoaded = true;
      runScripts(o);
      return;
    }
    var handler = K.pending[id];
    if (handler) {
      delete K.pending[id];
      handler(o);
      return;
    }
    showInMain(o);
  };

  function showInMain(o) {
    var main = document.getElementById('main');
    // A popup gives way to the screen it links to; the outline and search stay open.
    if (K.dialogOpen && K.dialogOpen() && !K.dialogOpen().frame) {
      K.closeDialogs(true);
    }
    K.stopMedia && K.stopMedia(main);
    K.stopEffects && K.stopEffects();
    K.clearTableRules && K.clearTableRules(false);
    K.current = o;
    if (K.showing === o.currentpage) {
      K.showing = null;
    }
    K.visited[o.currentpage] = true;
    main.innerHTML = o.contents || '';
    main.setAttribute('data-page', o.currentpage);
    var banner = document.getElementById('banner');
    if (banner && P.bannerNames) {
      var t = K.topicOf[o.currentpage];
      banner.textContent = (t && P.bannerNames[t - 1]) || '\u00a0';
    }
    runScripts(o);
    focusableScrollers(main);
    fire('page', o);
  }
  K.showInMain = showInMain;

  // A box that scrolls and holds nothing to focus takes the focus itself, so keys can scroll it.
  function focusableScrollers(root) {
    var focusable = 'a[href],button,input,select,textarea,[tabindex]';
    Array.prototype.forEach.call(root.querySelectorAll('div'), function (el) {
      var s = window.getComputedStyle(el);
      var scrolls = (el.scrollHeight > el.clientHeight && /auto|scroll/.test(s.overflowY)) ||
        (el.scrollWidth > el.clientWidth && /auto|scroll/.test(s.overflowX));
      if (scrolls && !el.hasAttribute('tabindex') && !el.querySelector(focusable)) {
        el.setAttribute('tabindex', '0');
      }
    });
  }
  K.focusableScrollers = focusableScrollers;

  // Reading order: row 0's first entry, each screen followed (depth first) by the screens grouped
  // under it (every entry whose first id is that screen). An entry holding result screens (fps)
  // begins with the first screen as a marker: its screens go where the table names the assessment
  // folder (id ending in "f"), else before the screen closing the entry, else at the end.
  var fps = {};
  (P.fps || []).forEach(function (id) { fps[id] = true; });
  K.isResultScreen = function (id) {
    return !!fps[id];
  };
  K.buildOrder = function () {
    var p = window.p || [];
    var children = {};
    var finals = [];
    var i, j;
    for (i = 0; i < p.length; i++) {
      for (j = 0; p[i] && j < p[i].length; j++) {
        var e = p[i][j];
        if (!e || !e.length || (i === 0 && j === 0)) {
          continue;
        }
        var ids = e.slice(1);
        var entry = { row: i, ids: ids };
        if (ids.some(function (id) { return fps[id]; })) {
          finals.push(entry);
        } else {
          (children[e[0]] = children[e[0]] || []).push(entry);
        }
      }
    }
    var order = [];
    var seen = {};
    function add(id, row) {
      if (seen[id]) {
        return;
      }
      seen[id] = true;
      order.push(/f$/.test(id) ? '' : id);
      if (row) {
        K.topicOf[id] = row;
      }
      (children[id] || []).forEach(function (g) {
        g.ids.forEach(function (c) { add(c, g.row || row); });
      });
    }
    ((p[0] && p[0][0]) || []).forEach(function (id) { add(id, 0); });
    var closing = null;
    var placed = [];
    finals.forEach(function (f) {
      var last = f.ids[f.ids.length - 1];
      var own = f.ids.length > 1 && !fps[last] && seen[last] ? f.ids.slice(0, -1) : f.ids;
      closing = closing || (own !== f.ids ? last : null);
      own.forEach(function (id) {
        if (!seen[id]) {
          seen[id] = true;
          placed.push(id);
          if (f.row) {
            K.topicOf[id] = f.row;
          }
        }
      });
    });
    var at = order.indexOf('');
    at = at >= 0 ? at : closing !== null ? order.indexOf(closing) : order.length;
    Array.prototype.splice.apply(order, [at, 0].concat(placed));
    K.order = order.filter(function (id) { return id !== ''; });
    return K.order;
  };

  K.indexOf = function (id) {
    for (var i = 0; i < K.order.length; i++) {
      if (K.order[i] === id) {
        return i;
      }
    }
    return -1;
  };

  function allowed(id) {
    return typeof P.checkBranching !== 'function' || P.checkBranching(id) !== false;
  }

  // Shows the screen `id`; when its file is missing, goes on in direction `step` (+1, -1).
  K.show = function (id, step) {
    var at = K.indexOf(id);
    K.showing = id;
    K.endAfterNotice = false;
    K.loadPage(id, function (o) {
      // A screen overtaken by a later request is not shown on the way.
      if (K.showing === null || K.showing === id) {
        showInMain(o);
      }
    }, function () {
      if (K.showing === id) {
        K.showing = null;
      }
      K.reportMissing(id);
      if (step && at >= 0) {
        var next = K.neighbour(at, step);
        if (next !== null) {
          K.show(next, step);
        } else if (step > 0 && K.end) {
          // The last screen is missing: the notice stays on the screen shown until the learner
          // closes it or goes on, and only then does the course end.
          K.endAfterNotice = true;
        }
      }
    });
  };

  // Ends the course that waits for the learner to read that its last screen is missing.
  function endAfterNotice() {
    var box = document.getElementById('ksvLoadError');
    if (box) {
      box.parentNode.removeChild(box);
    }
    K.endAfterNotice = false;
    if (K.end) {
      K.end();
    }
  }

  // Names the screen whose page file could not be loaded, until the learner closes the notice.
  K.reportMissing = function (id) {
    var box = document.getElementById('ksvLoadError');
    if (!box) {
      box = document.createElement('div');
      box.id = 'ksvLoadError';
      box.setAttribute('role', 'alert');
      box.style.cssText = 'position:fixed;left:8px;top:8px;z-index:10000;padding:6px;background:#ffe;color:#000;border:1px solid';
      box.innerHTML = '<span></span> <button type="button">OK</button>';
      box.lastChild.onclick = function () {
        if (K.endAfterNotice) {
          endAfterNotice();
          return;
        }
        box.parentNode.removeChild(box);
      };
      document.body.appendChild(box);
    }
    box.firstChild.textContent = K.text('pagemissing', 'A screen of the course could not be loaded:') + ' ' + K.pageFile(id);
  };

  K.neighbour = function (at, step) {
    for (var i = at + step; i >= 0 && i < K.order.length; i += step) {
      if (allowed(K.order[i])) {
        return K.order[i];
      }
    }
    return null;
  };

  // Steps from the screen on its way when a click comes before its page file has loaded.
  K.go = function (step) {
    if (!K.current) {
      return;
    }
    if (step > 0 && K.endAfterNotice) {
      endAfterNotice();
      return;
    }
    var next = K.neighbour(K.indexOf(K.showing || K.current.currentpage), step);
    if (next !== null) {
      K.show(next, step);
    } else if (step > 0) {
      K.end && K.end();
    }
  };
  K.next = function () { K.go(1); };
  K.back = function () { K.go(-1); };

  // Links and buttons of the screens: a publish id, shown in the main area.
  K.gotoNewPage = function (id) {
    if (id === undefined || id === null || id === '') {
      return false;
    }
    K.show(String(id), 0);
    return false;
  };

  // Links of the screens call parent.ksv...: inline handlers look names up on the document before
  // the window, so this keeps them on the player when the course runs inside another frame.
  if (window.parent !== window) {
    try {
      document.parent = window;
    } catch {
      // read-only in this browser: the course then needs to be the top window
    }
  }

  K.start = function () {
    K.courseTitle = document.title;
    K.buildOrder();
    K.loadScript(K.pageFile('bg'), null, null);
    if (!window.FB) {
      window.FB = { XFBML: { parse: function () {} } };   // no social SDK on the page
    }
    var first = K.startAt || K.neighbour(-1, 1);
    fire('ready');
    if (first === null) {
      return;
    }
    if (K.askResume && !K.startAt) {
      K.askResume(first, function (id) { K.show(id, 1); });
    } else {
      K.show(first, 1);
    }
  };
})(window.ksv);
