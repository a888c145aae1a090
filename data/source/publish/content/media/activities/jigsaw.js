/* Jigsaw: the picture cut into across x down pieces, shuffled beside the board; each piece is
   picked and dropped on a place (mouse, or Enter/Space and Tab/arrows). */
(function (K) {
  'use strict';
  K.activities.jigsaw = function (box, picture, opts) {
    var across = Math.max(1, parseInt(opts.hres, 10) || 3);
    var down = Math.max(1, parseInt(opts.vres, 10) || 3);
    var f = K.activityFrame(box);
    var src = 'media/activities/' + box.getAttribute('data-data') + '.jpg';
    // Board and tray side by side inside the box, under the instruction and above the preview
    // button: their gaps, margins and the places' borders come off first.
    var gap = 4;
    var w = Math.max(8, Math.floor((box.clientWidth - 48 - 2 * gap * (across - 1)) / (2 * across)));
    var h = Math.max(8, Math.floor((f.roomBelow(opts.prev === 'on' ? 1 : 0) - (gap + 2) * down) / down));
    var board = document.createElement('div');
    var tray = document.createElement('div');
    [board, tray].forEach(function (g) {
      g.className = 'kv-grid';
      g.style.gridTemplateColumns = 'repeat(' + across + ', ' + w + 'px)';
      g.style.display = 'inline-grid';
      g.style.verticalAlign = 'top';
      g.style.marginRight = '12px';
      f.area.appendChild(g);
    });
    function paint(el, n) {
      el.style.backgroundImage = 'url(' + src + ')';
      el.style.backgroundSize = (across * w) + 'px ' + (down * h) + 'px';
      el.style.backgroundPosition = (-(n % across) * w) + 'px ' + (-Math.floor(n / across) * h) + 'px';
    }
    var places = [];
    var pieces = [];
    var count = across * down;
    for (var n = 0; n < count; n++) {
      var p = document.createElement('div');
      p.className = 'kv-jigsaw-place';
      p.setAttribute('role', 'button');
      p.setAttribute('tabindex', '0');
      p.setAttribute('data-num', String(n));
      p.setAttribute('aria-label', K.text('jigsawplace', 'Place') + ' ' + (n + 1));
      p.style.height = h + 'px';
      p.style.border = '1px dashed #777';
      board.appendChild(p);
      places.push(p);
    }
    // A piece is named by its place in the shuffled tray, never by the place it belongs to.
    K.quiz.shuffle(Array.from({ length: count }, function (x, i) { return i; })).forEach(function (n, k) {
      var b = f.button('', null, tray);
      b.className = 'kv-jigsaw-piece';
      b.setAttribute('data-num', String(n));
      b.setAttribute('aria-label', K.text('jigsawpiece', 'Piece') + ' ' + (k + 1));
      b.style.height = h + 'px';
      b.style.minHeight = '0';
      b.style.margin = '0';
      paint(b, n);
      pieces.push(b);
    });
    function held(place) {
      return place.getAttribute('data-piece');
    }
    K.quiz.pickAndDrop(pieces, places, function (piece, place) {
      var old = held(place);
      if (old !== null) {
        tray.querySelector('[data-num="' + old + '"]').hidden = false;
      }
      places.forEach(function (q) {
        if (held(q) === piece.getAttribute('data-num')) {
          q.removeAttribute('data-piece');
          q.style.backgroundImage = '';
        }
      });
      place.setAttribute('data-piece', piece.getAttribute('data-num'));
      paint(place, Number(piece.getAttribute('data-num')));
      place.setAttribute('aria-label', K.text('jigsawplace', 'Place') + ' ' + (Number(place.getAttribute('data-num')) + 1) +
        ': ' + piece.getAttribute('aria-label'));
      piece.hidden = true;
      if (places.every(function (q) { return held(q) === q.getAttribute('data-num'); })) {
        places.concat(pieces).forEach(function (el) { el.setAttribute('aria-disabled', 'true'); });
        f.complete();
      } else {
        f.sound(held(place) === place.getAttribute('data-num') ? 'right' : 'wrong');
      }
    });
    if (opts.prev === 'on') {
      f.button(K.text('jigsawpreview', 'Show the picture'), function () {
        var img = f.area.querySelector('img.kv-preview');
        if (img) {
          img.hidden = !img.hidden;
          return;
        }
        img = document.createElement('img');
        img.className = 'kv-preview';
        img.alt = '';
        img.src = src;
        img.style.maxWidth = '200px';
        f.area.appendChild(img);
      });
    }
  };
  K.activities.jigsaw.picture = true;
})(window.ksv);
