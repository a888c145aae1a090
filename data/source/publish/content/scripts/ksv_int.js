/* The player's controls: navigation buttons with their labels and inactive states, the progress
   bar, text size, and the start of the course once the page has loaded. */
(function (K) {
  'use strict';
  var P = window.ksvPrefs || {};

  // Button ids of the player page and the texts that label them when they show no label.
  K.buttons = {
    navnext: { act: function () { K.next(); }, text: 'nextbtntitle', fallback: 'Next' },
    navback: { act: function () { K.back(); }, text: 'backbtntitle', fallback: 'Back' },
    navquit: { act: function () { K.quit(); }, text: 'quitbtntitle', fallback: 'Quit' },
    navmenu: { act: function () { K.gotoMenu(); }, text: 'menubtntitle', fallback: 'Menu' },
    navglos: { act: function () { K.glossary(); }, text: 'glossarybtntitle', fallback: 'Glossary' },
    navline: { act: function () { K.outline(); }, text: 'outlinebtntitle', fallback: 'Outline' },
    navhelp: { act: function () { K.help(); }, text: 'helpbtntitle', fallback: 'Help' },
    navshrk: { act: function () { K.textSize(-1); }, text: 'shrinkbtntitle', fallback: 'Smaller text' },
    navgrow: { act: function () { K.textSize(1); }, text: 'growbtntitle', fallback: 'Larger text' },
    navfind: { act: function () { K.search(); }, text: 'searchbtntitle', fallback: 'Search' }
  };

  K.setActive = function (id, active) {
    var a = document.getElementById(id);
    if (!a) {
      return;
    }
    a.setAttribute('aria-disabled', active ? 'false' : 'true');
    if (active) {
      a.className = a.className.replace(/\s*\binactive\b/g, '');
    } else if (!/\binactive\b/.test(a.className)) {
      a.className += ' inactive';
    }
  };
  K.isActive = function (id) {
    var a = document.getElementById(id);
    return !!a && a.getAttribute('aria-disabled') !== 'true';
  };

  // Button label colours of the theme's button set, as the course's options give them.
  function buttonColours() {
    var c = /^#[0-9A-Fa-f]{6}$/;
    var rules = [];
    function rule(sel, v) {
      if (c.test(v || '')) {
        rules.push(sel + ' { color: ' + v + '; }');
      }
    }
    rule('a.nav span', P.navbuttonDefaultColor);
    rule('a.nav:hover span, a.nav:focus span', P.navbuttonHoverColor);
    rule('a.nav.inactive span, a.nav.inactive:hover span', P.navbuttonInactiveColor);
    rule('a.sundry span', P.sunbuttonDefaultColor);
    rule('a.sundry:hover span, a.sundry:focus span', P.sunbuttonHoverColor);
    rule('a.sundry.inactive span', P.sunbuttonInactiveColor);
    if (rules.length) {
      var style = document.createElement('style');
      style.id = 'ksvButtonColours';
      style.appendChild(document.createTextNode(rules.join('\n')));
      document.getElementsByTagName('head')[0].appendChild(style);
    }
  }

  function wireButtons() {
    buttonColours();
    for (var id in K.buttons) {
      var a = document.getElementById(id);
      if (!a) {
        continue;
      }
      (function (a, b) {
        a.setAttribute('role', 'button');
        if (!a.textContent.replace(/\s/g, '')) {
          a.setAttribute('aria-label', K.text(b.text, b.fallback));
        }
        if (!a.title) {
          a.title = a.textContent.replace(/^\s+|\s+$/g, '') || K.text(b.text, b.fallback);
        }
        a.onclick = function (e) {
          if (e) {
            e.preventDefault();
          }
          if (K.isActive(a.id)) {
            b.act();
          }
          return false;
        };
      })(a, K.buttons[id]);
    }
  }

  function topicEnd(id) {
    var t = K.topicOf[id];
    var at = K.indexOf(id);
    return !!t && (at + 1 >= K.order.length || K.topicOf[K.order[at + 1]] !== t);
  }

  K.updateButtons = function (o) {
    var at = K.indexOf(o.currentpage);
    // The assessment's questions as well as its result screens (which carry fps).
    var inAssessment = !!o.fps || !!(K.quiz && K.quiz.inAssessment(String(o.currentpage)));
    var next = K.neighbour(at, 1) !== null || !!K.end;
    if (P.noNextAtTopicEnd && topicEnd(o.currentpage)) {
      next = false;
    }
    if (inAssessment && P.assessNextEnabled === false) {
      next = false;
    }
    if (K.nextHeld) {
      next = false;
    }
    K.setActive('navnext', at >= 0 && next);
    var back = at > 0 && K.neighbour(at, -1) !== null;
    if (inAssessment && P.assessBackEnabled === false) {
      back = false;
    }
    K.setActive('navback', back);
    K.setActive('navmenu', !(inAssessment && P.assessMenuEnabled === false) && K.menuId() !== null &&
      K.menuId() !== o.currentpage);
    K.setShown('navglos', P.hasGlossary !== false && !(inAssessment && P.assessGlossaryVisible === false));
    K.setShown('navhelp', !!P.hasHelp && !(inAssessment && P.assessHelpVisible === false));
    K.setShown('navline', !(P.outline && P.outline.activate === false) &&
      !(inAssessment && P.outline && P.outline.assessVisible === false));
  };

  K.setShown = function (id, shown) {
    var a = document.getElementById(id);
    if (a) {
      a.classList.toggle('ksvHidden', !shown);
    }
  };

  K.updateProgress = function (o) {
    var bar = document.getElementById('progBar');
    if (!bar || P.progressVisible === false) {
      return;
    }
    var at = K.indexOf(o.currentpage);
    var from = 0;
    var count = K.order.length;
    var t = K.topicOf[o.currentpage];
    if (P.progBarMoveType && t) {
      var ids = K.order.filter(function (x) { return K.topicOf[x] === t; });
      from = K.indexOf(ids[0]);
      count = ids.length;
    }
    var share = count > 1 ? Math.max(0, at - from) / (count - 1) : 1;
    var bezel = bar.parentNode;
    if (window.ksvObj && ksvObj.progBarVertical) {
      bar.style.height = Math.round(share * (bezel.clientHeight - 2)) + 'px';
    } else {
      bar.style.width = Math.round(share * (bezel.clientWidth - 2)) + 'px';
    }
    var pb = document.getElementById('navProgressBar');
    if (pb) {
      pb.setAttribute('role', 'progressbar');
      pb.setAttribute('aria-label', K.text('progresstitle', 'Progress'));
      pb.setAttribute('aria-valuemin', '0');
      pb.setAttribute('aria-valuemax', '100');
      pb.setAttribute('aria-valuenow', String(Math.round(share * 100)));
    }
  };

  K.on('page', function (o) {
    K.updateButtons(o);
    K.updateProgress(o);
  });

  K.menuId = function () {
    var p = window.p;
    var first = p && p[0] && p[0][0] && p[0][0][0];
    return first && /m$/.test(first) ? first : null;
  };
  K.gotoMenu = function () {
    var m = K.menuId();
    if (m) {
      K.show(m, 0);
    }
  };

  // Topics of a menu course: row t of the path table (t from 1) lists the menu and the topic's
  // screens; topic labels and banner names are indexed from 0.
  K.topicScreens = function (t) {
    return K.order.filter(function (id) { return K.topicOf[id] === t && !(K.isResultScreen && K.isResultScreen(id)); });
  };
  K.topicCount = function () {
    var n = 0;
    for (var id in K.topicOf) {
      n = Math.max(n, K.topicOf[id]);
    }
    return Math.max(n, (P.topicLabels || []).length);
  };
  K.topicDone = function (t) {
    var ids = K.topicScreens(t);
    return ids.length > 0 && ids.every(function (id) { return K.visited[id]; });
  };
  K.topicOpen = function (t) {
    if (!P.completeTopicsInOrder) {
      return true;
    }
    for (var i = 1; i < t; i++) {
      if (K.topicScreens(i).length && !K.topicDone(i)) {
        return false;
      }
    }
    return true;
  };
  K.openTopic = function (t) {
    var ids = K.topicScreens(t);
    if (ids.length && K.topicOpen(t)) {
      K.show(ids[0], 1);
    }
    return false;
  };

  function topicLabel(t) {
    var label = (P.topicLabels || [])[t - 1];
    return label || (K.text('topiclabel', 'Topic') + ' ' + t);
  }

  // Wires the topic objects of the menu screen, or writes a list of the topics when the course
  // asks for one or the screen holds none.
  K.createMenu = function () {
    var main = document.getElementById('main');
    var count = K.topicCount();
    var t;
    var links = main.querySelectorAll('a[data-topic]');
    if (P.mainMenuDontAllowImages) {
      var pics = main.querySelectorAll('.topicimage');
      for (var i = 0; i < pics.length; i++) {
        pics[i].style.display = 'none';
      }
    }
    if (P.mainMenuOnlyListMenu || !links.length) {
      var list = document.createElement('ul');
      list.id = 'ksvMenuList';
      list.setAttribute('aria-label', K.text('menutitle', 'Topics'));
      for (t = 1; t <= count; t++) {
        if (!K.topicScreens(t).length) {
          continue;
        }
        var li = document.createElement('li');
        var a = document.createElement('a');
        a.href = '#';
        a.setAttribute('data-topic', String(t - 1));
        a.textContent = topicLabel(t);
        li.appendChild(a);
        list.appendChild(li);
      }
      main.appendChild(list);
      links = main.querySelectorAll('a[data-topic]');
    }
    for (var k = 0; k < links.length; k++) {
      (function (a) {
        var topic = Number(a.getAttribute('data-topic')) + 1;
        var openNow = K.topicOpen(topic);
        if (!a.textContent.replace(/\s/g, '') && !a.querySelector('img')) {
          a.textContent = topicLabel(topic);
        }
        a.setAttribute('aria-disabled', openNow ? 'false' : 'true');
        a.className = (a.className.replace(/\s*\b(inactive|done)\b/g, '') + (openNow ? '' : ' inactive') +
          (K.topicDone(topic) ? ' done' : '')).replace(/^\s+/, '');
        a.onclick = function (e) {
          if (e) {
            e.preventDefault();
          }
          K.openTopic(topic);
          return false;
        };
      })(links[k]);
    }
    var marks = main.querySelectorAll('.topicstatus[data-topic]');
    for (var m = 0; m < marks.length; m++) {
      marks[m].style.visibility = K.topicDone(Number(marks[m].getAttribute('data-topic')) + 1) ? 'visible' : 'hidden';
    }
  };

  // Text size: Shrink and Grow scale the screen's text in steps of a tenth.
  K.fontScale = 1;
  function scaleText(root) {
    if (!root) {
      return;
    }
    root.style.fontSize = Math.round(K.fontScale * 100) + '%';
    var list = root.querySelectorAll('[style*="font-size"]');
    for (var i = 0; i < list.length; i++) {
      var el = list[i];
      var base = el.getAttribute('data-ksv-size');
      if (base === null) {
        base = el.style.fontSize;
        el.setAttribute('data-ksv-size', base);
      }
      var m = /^([\d.]+)(pt|px|em|%)$/.exec(base);
      if (m && m[2] !== 'em' && m[2] !== '%') {
        el.style.fontSize = (parseFloat(m[1]) * K.fontScale).toFixed(2) + m[2];
      }
    }
  }
  K.textSize = function (step) {
    K.fontScale = Math.max(0.5, Math.min(2, Math.round((K.fontScale + step * 0.1) * 10) / 10));
    scaleText(document.getElementById('main'));
    K.setActive('navshrk', K.fontScale > 0.5);
    K.setActive('navgrow', K.fontScale < 2);
  };
  K.on('page', function () {
    if (K.fontScale !== 1) {
      scaleText(document.getElementById('main'));
    }
  });

  // The end of the course: the done page after the last screen, the end page on Quit.
  K.end = function (quit) {
    if (K.beforeEnd && K.beforeEnd(quit) === false) {
      return;
    }
    if (quit && P.LMS && P.opensNew) {
      window.close();
      return;
    }
    window.location.href = quit ? 'end.htm' : 'done.htm';
  };
  K.quit = function () {
    K.end(true);
  };

  // Printing the screen; the certificate is the printable result of the course.
  K.print = function () {
    window.print();
    return false;
  };
  K.certificate = function () {
    document.documentElement.className += ' ksvCertificate';
    window.print();
    document.documentElement.className = document.documentElement.className.replace(/\s*ksvCertificate/g, '');
    return false;
  };

  // Automatic progress: after feedback or evaluation when the course asks for it, and on a
  // timer when the course has no Next button.
  K.afterFeedback = function (assessment) {
    if (assessment ? P.autoProgressTest : P.autoProgress) {
      K.next();
    }
  };
  K.afterEvaluate = function (assessment) {
    if (assessment ? P.autoProgressOnDoneTest : P.autoProgressOnDone) {
      K.next();
    }
  };
  var autoTimer = null;
  K.on('page', function (o) {
    clearTimeout(autoTimer);
    var seconds = Number(P.nextTime);
    if (!P.nextVisible && seconds > 0 && K.neighbour(K.indexOf(o.currentpage), 1) !== null) {
      autoTimer = setTimeout(function () {
        if (K.current === o && !(K.dialogOpen && K.dialogOpen())) {
          K.next();
        }
      }, seconds * 1000);
    }
  });

  // Expiry: the course shows its message instead of its screens after the expiry day.
  K.expired = function (now) {
    var e = P.expiry;
    if (!e || !e.isSet || !(e.year > 0 && e.month >= 1 && e.month <= 12 && e.day >= 1 && e.day <= 31)) {
      return false;
    }
    return (now || new Date()) > new Date(e.year, e.month - 1, e.day, 23, 59, 59, 999);
  };

  function showExpired() {
    var main = document.getElementById('main');
    var msg = document.createElement('p');
    msg.id = 'ksvExpired';
    msg.setAttribute('role', 'alert');
    msg.textContent = (P.expiry && P.expiry.msg) || K.text('expired', 'This course has now expired');
    main.innerHTML = '';
    main.appendChild(msg);
    for (var id in K.buttons) {
      K.setActive(id, false);
    }
  }

  // The course page takes the course's size (the style sheet holds the base size).
  function sizePage() {
    var size = P.winSize;
    var player = document.getElementById('player');
    if (player && size && size[0] > 0 && size[1] > 0) {
      player.style.width = size[0] + 'px';
      player.style.height = size[1] + 'px';
    }
  }

  function startWhenLoaded() {
    sizePage();
    wireButtons();
    if (K.expired()) {
      showExpired();
      return;
    }
    K.start();
  }
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', startWhenLoaded);
  } else {
    startWhenLoaded();
  }
})(window.ksv);
