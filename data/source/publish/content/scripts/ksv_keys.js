/* Keyboard use of the player: Space activates the button-like links, the skip link moves focus
   past the navigation, and arrow keys step through the course when nothing else takes them. */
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

  K.on('ready', function () {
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
