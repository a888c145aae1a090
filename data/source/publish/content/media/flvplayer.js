/* Video items: a file the browser can play becomes an HTML5 video; an FLV or an old format,
   which no browser plays, shows as a labelled link to the file. */
(function (K) {
  'use strict';
  var PLAYABLE = /\.(mp4|m4v|webm|ogv|ogg|mov)$/i;

  function name(src) {
    try {
      return decodeURIComponent(String(src).split('/').pop());
    } catch {
      return String(src).split('/').pop();
    }
  }

  function flag(v) {
    return v === 'true' || v === '1';
  }

  K.videoItems = function (root) {
    var list = (root || document).querySelectorAll('[data-ksv-video]');
    for (var i = 0; i < list.length; i++) {
      var box = list[i];
      if (box.getAttribute('data-ksv-ready')) {
        continue;
      }
      box.setAttribute('data-ksv-ready', '1');
      var src = box.getAttribute('data-ksv-video');
      var w = box.clientWidth || parseInt(box.style.width, 10) || 320;
      var h = box.clientHeight || parseInt(box.style.height, 10) || 240;
      if (PLAYABLE.test(src)) {
        var v = document.createElement('video');
        v.src = src;
        v.width = w;
        v.height = h;
        v.controls = box.getAttribute('data-controls') !== 'false';
        v.loop = flag(box.getAttribute('data-loop'));
        var poster = box.getAttribute('data-image');
        if (poster) {
          v.poster = poster;
        }
        v.preload = 'metadata';
        v.setAttribute('aria-label', box.getAttribute('data-title') || name(src));
        box.appendChild(v);
        if (flag(box.getAttribute('data-autostart'))) {
          var p = v.play();
          if (p && p.catch) {
            p.catch(function () {});
          }
        }
      } else {
        var a = document.createElement('a');
        a.className = 'ksvVideoLink';
        a.href = src;
        a.target = '_blank';
        a.rel = 'noopener';
        a.textContent = K.text('videolink', 'Video that this browser cannot play, to open with a video player:') + ' ' + name(src);
        box.appendChild(a);
      }
    }
  };
  K.on('page', function () {
    K.videoItems(document.getElementById('main'));
  });
})(window.ksv);
