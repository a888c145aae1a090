/* Swipes on touch screens for Next, Back and Menu, as the course allows them; in testing mode a
   click near the right, left or top edge of the course page stands for a swipe. */
(function (K) {
  'use strict';
  var P = window.ksvPrefs || {};
  var S = P.swipeDirection || {};
  var EDGE = 40;

  K.swipe = function (direction) {
    if (K.dialogOpen && K.dialogOpen()) {
      return;
    }
    if (direction === 'next' && S.next && K.isActive('navnext')) {
      K.next();
    } else if (direction === 'back' && S.back && K.isActive('navback')) {
      K.back();
    } else if (direction === 'menu' && S.menu) {
      K.gotoMenu();
    }
  };

  K.on('ready', function () {
    var page = document.getElementById('player') || document.body;
    if (!S.activate) {
      return;
    }
    var start = null;
    page.addEventListener('touchstart', function (e) {
      var t = e.changedTouches[0];
      start = { x: t.clientX, y: t.clientY };
    }, { passive: true });
    page.addEventListener('touchend', function (e) {
      if (!start) {
        return;
      }
      var t = e.changedTouches[0];
      var dx = t.clientX - start.x;
      var dy = t.clientY - start.y;
      start = null;
      if (Math.abs(dx) > 60 && Math.abs(dx) > 2 * Math.abs(dy)) {
        K.swipe(dx < 0 ? 'next' : 'back');
      } else if (dy > 80 && dy > 2 * Math.abs(dx)) {
        K.swipe('menu');
      }
    }, { passive: true });
    if (P.testing) {
      page.addEventListener('click', function (e) {
        if (e.target.closest && e.target.closest('a, button, input, select, textarea, #ksvDialog')) {
          return;
        }
        var r = page.getBoundingClientRect();
        if (e.clientX > r.right - EDGE) {
          K.swipe('next');
        } else if (e.clientX < r.left + EDGE) {
          K.swipe('back');
        } else if (e.clientY < r.top + EDGE) {
          K.swipe('menu');
        }
      });
    }
  });
})(window.ksv);
