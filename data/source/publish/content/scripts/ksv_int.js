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

  function wireButtons() {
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
    var inAssessment = !!o.fps;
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

  K.quit = function () {
    K.end ? K.end(true) : window.close();
  };

  function startWhenLoaded() {
    wireButtons();
    K.start();
  }
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', startWhenLoaded);
  } else {
    startWhenLoaded();
  }
})(window.ksv);
