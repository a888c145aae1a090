/* The Next delay: at each screen the Next button waits the course's number of seconds, with a
   countdown shown when the course asks for it. */
(function (K) {
  'use strict';
  var P = window.ksvPrefs || {};
  var T = P.nextBtnDelayTimer || {};
  var timer = null;

  K.nextHeld = false;

  K.on('page', function (o) {
    clearInterval(timer);
    var seconds = Math.floor(Number(P.nextBtnDelay) || 0);
    var shown = document.getElementById('ksvCountdown');
    if (seconds <= 0) {
      K.nextHeld = false;
      return;
    }
    K.nextHeld = true;
    if (T.active && !shown) {
      shown = document.createElement('p');
      shown.id = 'ksvCountdown';
      shown.setAttribute('aria-live', 'off');
      shown.style.right = (Number(T.right) || 0) + 'px';
      shown.style.top = (Number(T.top) || 0) + 'px';
      (document.getElementById('player') || document.body).appendChild(shown);
    }
    var left = seconds;
    function tick() {
      if (shown) {
        shown.textContent = String(left);
        shown.title = K.text('countdowntitle', 'Seconds until Next is available');
        shown.style.visibility = left > 0 ? 'visible' : 'hidden';
      }
      if (left <= 0) {
        clearInterval(timer);
        K.nextHeld = false;
        if (K.current === o && K.updateButtons) {
          K.updateButtons(o);
        }
      }
      left--;
    }
    tick();
    timer = setInterval(tick, 1000);
  });
})(window.ksv);
