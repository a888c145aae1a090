/* Picture effects: fades, zooms, pans and flip cards. accelType 0 is even speed, 1 speeds up,
   2 slows down, 3 does both; 'click' starts an effect on a click of its picture, 'delay' waits. */
(function (K) {
  'use strict';
  var running = [];

  var EASE = [
    function (t) { return t; },
    function (t) { return t * t; },
    function (t) { return t * (2 - t); },
    function (t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
  ];

  // Runs step(eased progress) every frame for `seconds`, then done(); stopped on a page change.
  function animate(seconds, accel, step, done) {
    var ease = EASE[accel] || EASE[0];
    var job = { stopped: false };
    running.push(job);
    var start = null;
    var ms = Math.max(0, Number(seconds) || 0) * 1000;
    function frame(now) {
      if (job.stopped) {
        return;
      }
      if (start === null) {
        start = now;
      }
      var t = ms ? Math.min(1, (now - start) / ms) : 1;
      step(ease(t));
      if (t < 1) {
        job.raf = requestAnimationFrame(frame);
      } else if (done) {
        done();
      }
    }
    job.raf = requestAnimationFrame(frame);
    return job;
  }

  function later(seconds, fn) {
    var job = { stopped: false };
    running.push(job);
    job.timer = setTimeout(function () {
      if (!job.stopped) {
        fn();
      }
    }, Math.max(0, Number(seconds) || 0) * 1000);
  }

  K.stopEffects = function () {
    for (var i = 0; i < running.length; i++) {
      running[i].stopped = true;
      cancelAnimationFrame(running[i].raf);
      clearTimeout(running[i].timer);
    }
    running = [];
  };

  function box(img) {
    return {
      left: parseFloat(img.style.left) || 0, top: parseFloat(img.style.top) || 0,
      width: parseFloat(img.style.width) || img.offsetWidth, height: parseFloat(img.style.height) || img.offsetHeight
    };
  }
  function place(img, b) {
    img.style.left = Math.round(b.left) + 'px';
    img.style.top = Math.round(b.top) + 'px';
    img.style.width = Math.round(b.width) + 'px';
    img.style.height = Math.round(b.height) + 'px';
  }
  function between(a, b, t) {
    return {
      left: a.left + (b.left - a.left) * t, top: a.top + (b.top - a.top) * t,
      width: a.width + (b.width - a.width) * t, height: a.height + (b.height - a.height) * t
    };
  }
  function clamp(v, lo, hi) {
    return Math.max(lo, Math.min(hi, v));
  }

  // Starts fn after the delay, or on the first click of the picture when 'click' is set.
  function whenDue(c, img, fn) {
    if (c.click) {
      var target = K.byId(c.container) || img;
      target.style.cursor = 'pointer';
      var once = function () {
        target.removeEventListener('click', once);
        target.style.cursor = '';
        later(c.delay, fn);
      };
      target.addEventListener('click', once);
    } else {
      later(c.delay, fn);
    }
  }

  var KINDS = {
    fade: function (c, img) {
      var fadeIn = c.type !== 'fade out';
      img.style.opacity = fadeIn ? '0' : '1';
      whenDue(c, img, function () {
        animate(c.seconds, c.accelType, function (t) {
          img.style.opacity = String(fadeIn ? t : 1 - t);
        }, function () {
          img.style.opacity = fadeIn ? '1' : '0';
        });
      });
    },
    size: function (c, img, con) {
      var from = box(img);
      var W = con.clientWidth || from.width;
      var H = con.clientHeight || from.height;
      var to;
      if (c.type === 'zoom in') {
        to = { width: c.w, height: c.h,
          left: clamp(W / 2 - (c.cx || 0), W - c.w, 0), top: clamp(H / 2 - (c.cy || 0), H - c.h, 0) };
      } else if (c.type === 'shrink') {
        to = { width: c.w, height: c.h, left: c.lt || 0, top: c.tp || 0 };
      } else {
        to = { width: c.w || W, height: c.h || H, left: 0, top: 0 };
      }
      whenDue(c, img, function () {
        animate(c.seconds, c.accelType, function (t) { place(img, between(from, to, t)); },
          function () { place(img, to); });
      });
    },
    usermove: function (c, img, con) {
      var b = box(img);
      var W = con.clientWidth;
      var H = con.clientHeight;
      b.left = clamp(-(c.x || 0), W - b.width, 0);
      b.top = clamp(-(c.y || 0), H - b.height, 0);
      place(img, b);
      img.style.cursor = 'move';
      img.draggable = false;
      var drag = null;
      img.addEventListener('pointerdown', function (e) {
        drag = { x: e.clientX, y: e.clientY, left: b.left, top: b.top };
        if (img.setPointerCapture) {
          img.setPointerCapture(e.pointerId);
        }
        e.preventDefault();
      });
      img.addEventListener('pointermove', function (e) {
        if (drag) {
          b.left = clamp(drag.left + e.clientX - drag.x, W - b.width, 0);
          b.top = clamp(drag.top + e.clientY - drag.y, H - b.height, 0);
          place(img, b);
        }
      });
      img.addEventListener('pointerup', function () { drag = null; });
    },
    scroll: function (c, img, con) {
      con.scrollLeft = c.x || 0;
      con.scrollTop = c.y || 0;
    },
    move: function (c, img, con) {
      var seq = c.seq || [];
      var b = box(img);
      var W = con.clientWidth;
      var H = con.clientHeight;
      function at(marker) {
        return { width: b.width, height: b.height,
          left: clamp(-marker[0], W - b.width, 0), top: clamp(-marker[1], H - b.height, 0) };
      }
      function leg(i) {
        var marker = seq[i];
        if (!marker || typeof marker !== 'object') {
          return;
        }
        var here = at(marker);
        place(img, here);
        var next = seq[i + 2];
        if (!next) {
          return;
        }
        later(marker[2], function () {
          var to = at(next);
          animate(seq[i + 1], c.accelType, function (t) { place(img, between(here, to, t)); },
            function () { leg(i + 2); });
        });
      }
      if (seq.length) {
        place(img, at(seq[0]));
        whenDue(c, img, function () { leg(0); });
      }
    }
  };

  K.KB = function (kind, c) {
    c = c || {};
    var con = K.byId(c.container);
    var img = K.byId(c.src);
    if (!con || !img || !KINDS[kind]) {
      return;
    }
    KINDS[kind](c, img, con);
  };

  // A flip card: `id` is the side shown first; a click or Enter turns the card over.
  K.transform = K.transform || {};
  K.transform.flip = function (id) {
    var first = K.byId(id);
    if (!first) {
      return;
    }
    var n = String(id).replace(/^kb(\d+).*$/, '$1');
    var card = K.byId('kb' + n);
    var img = K.byId('kb' + n + 'img');
    var txt = K.byId('kb' + n + 'txt');
    if (!card || !img || !txt) {
      return;
    }
    card.setAttribute('role', 'button');
    card.setAttribute('tabindex', '0');
    card.setAttribute('aria-label', K.text('flipcardtitle', 'Turn the card over'));
    card.setAttribute('aria-pressed', 'false');
    card.classList.add('ksvFlipCard');
    function turn() {
      var showText = txt.style.visibility === 'hidden';
      card.classList.add('ksvTurning');
      later(0.15, function () {
        txt.style.visibility = showText ? 'visible' : 'hidden';
        img.style.visibility = showText ? 'hidden' : 'visible';
        card.setAttribute('aria-pressed', card.getAttribute('aria-pressed') === 'true' ? 'false' : 'true');
        card.classList.remove('ksvTurning');
      });
    }
    card.addEventListener('click', turn);
    card.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        turn();
      }
    });
  };
})(window.ksv);
