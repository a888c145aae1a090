/* Keyboard use of the player: Space activates the button-like links, the skip link moves focus
   past the navigation, arrow keys step through the course, each screen shown is announced. */
(function (K) {
  'use strict';

  function typing(el) {
    return !!el && (/^(INPUT|TEXTAREA|SELECT)$/.test(el.tagName) || el.isContentEditable);
  }

  document.addEventListener('keydown', function (e) {
    var el = e.target;
    if ((e.key === ' ' || e.key === 'Spacebar') && el && el.getAttribute && el.getAttribute('role') === 'button' &&
        el.tagName === 'A') {
      e.preventDefault();
      el.click();
      return;
    }
    if (e.altKey || e.ctrlKey || e.metaKey || typing(el) || (K.dialogOpen && K.dialogOpen())) {
      return;
    }
    if (el && el !== document.body && el.closest && el.closest('#main') && /^(ArrowLeft|ArrowRight)$/.test(e.key)) {
      return;   // a control of the screen may use the arrows
    }
    if (e.key === 'PageDown' || (e.key === 'ArrowRight' && e.shiftKey)) {
      if (K.isActive('navnext')) {
        e.preventDefault();
        K.next();
      }
    } else if (e.key === 'PageUp' || (e.key === 'ArrowLeft' && e.shiftKey)) {
      if (K.isActive('navback')) {
        e.preventDefault();
        K.back();
      }
    }
  });

  // The skip link: to the course's screen past the navigation buttons.
  document.addEventListener('click', function (e) {
    var a = e.target && e.target.closest ? e.target.closest('a#top') : null;
    if (!a) {
      return;
    }
    e.preventDefault();
    var main = document.getElementById('main');
    if (main) {
      main.setAttribute('tabindex', '-1');
      main.focus();
    }
  });

  // A screen shown names the page and the main region, and a polite live region says it; the focus
  // stays where it was.
  function liveRegion() {
    var live = document.getElementById('ksvScreenLive');
    if (!live) {
      live = document.createElement('div');
      live.id = 'ksvScreenLive';
      live.className = 'ksvHiddenText';
      live.setAttribute('role', 'status');
      live.setAttribute('aria-live', 'polite');
      (document.getElementById('ksvHeader') || document.body).appendChild(live);
    }
    return live;
  }
  K.on('page', function (o) {
    var name = String(o.pagename || '').replace(/\s+/g, ' ').trim();
    var course = K.courseTitle || '';
    document.title = name && course ? name + ' - ' + course : name || course;
    var main = document.getElementById('main');
    if (main && name) {
      main.setAttribute('aria-label', name);
    } else if (main) {
      main.removeAttribute('aria-label');
    }
    liveRegion().textContent = name;
  });

  K.on('ready', function () {
    liveRegion();
    var main = document.getElementById('main');
    if (main && !main.getAttribute('role')) {
      main.setAttribute('role', 'main');
    }
    var title = document.getElementById('coursetitle');
    if (title && !title.getAttribute('role')) {
      title.setAttribute('role', 'heading');
      title.setAttribute('aria-level', '1');
    }
    var top = document.getElementById('top');
    if (top && !top.textContent) {
      top.textContent = top.title || K.text('skiptitle', 'Skip navigation');
    }
  });
})(window.ksv);
