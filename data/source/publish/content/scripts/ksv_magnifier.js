/* Magnifier pictures: a lens of the set size and colour shows the picture at its own resolution
   under the pointer, at the magnifier's place (mx, my) or beside the pointer when that is 0, 0. */
(function () {
  'use strict';
  var colour = '#DD0000';
  var size = [150, 150];
  var lens = null;

  function lensFor(img) {
    if (!lens) {
      lens = document.createElement('div');
      lens.className = 'ksvLens';
      lens.setAttribute('aria-hidden', 'true');
    }
    var host = img.offsetParent && img.offsetParent.offsetParent ? img.offsetParent.offsetParent : document.body;
    if (lens.parentNode !== host) {
      host.appendChild(lens);
    }
    return lens;
  }

  window.ksvMagnify = {
    setColor: function (c) {
      if (/^#[0-9A-Fa-f]{6}$/.test(c)) {
        colour = c;
      }
    },
    setSize: function (w, h) {
      size = [Number(w) > 0 ? Number(w) : 150, Number(h) > 0 ? Number(h) : 150];
    },
    magnify: function (img, e, mx, my) {
      if (!img || !e || !img.naturalWidth) {
        return;
      }
      var r = img.getBoundingClientRect();
      var fx = (e.clientX - r.left) / r.width;
      var fy = (e.clientY - r.top) / r.height;
      var l = lensFor(img);
      var box = img.offsetParent;
      var w = size[0];
      var h = size[1];
      var left = mx || my ? mx : box.offsetLeft + (e.clientX - r.left) + 16;
      var top = mx || my ? my : box.offsetTop + (e.clientY - r.top) + 16;
      l.style.cssText = 'position:absolute; z-index:20; pointer-events:none; overflow:hidden; left:' + left +
        'px; top:' + top + 'px; width:' + w + 'px; height:' + h + 'px; border:3px solid ' + colour +
        '; background:#fff url("' + img.src.replace(/"/g, '%22') + '") no-repeat; background-position:' +
        Math.round(w / 2 - fx * img.naturalWidth) + 'px ' + Math.round(h / 2 - fy * img.naturalHeight) + 'px;';
    },
    hide: function () {
      if (lens && lens.parentNode) {
        lens.parentNode.removeChild(lens);
      }
    }
  };
})();
