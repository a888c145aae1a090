/* Sliding puzzle: the picture in across x down tiles with one gap; a tile beside the gap slides
   into it when pressed (mouse, or Enter/Space). Shuffled by legal moves, so always solvable. */
(function (K) {
  'use strict';
  K.activities.sliding = function (box, picture, opts) {
    var across = Math.max(2, parseInt(opts.hres, 10) || 3);
    var down = Math.max(2, parseInt(opts.vres, 10) || 3);
    var count = across * down;
    var f = K.activityFrame(box);
    var src = 'media/activities/' + box.getAttribute('data-data') + '.jpg';
    var w = Math.max(8, Math.floor((box.clientWidth - 24 - 4 * (across - 1)) / across));
    var h = Math.max(8, Math.floor((f.roomBelow(0) - 4 * (down - 1)) / down));
    var grid = document.createElement('div');
    grid.className = 'kv-grid';
    grid.style.gridTemplateColumns = 'repeat(' + across + ', ' + w + 'px)';
    f.area.appendChild(grid);
    var at = [];        // at[place] = tile number, count - 1 is the gap
    for (var i = 0; i < count; i++) {
      at.push(i);
    }
    function near(a, b) {
      return Math.abs(a - b) === across || (Math.abs(a - b) === 1 && Math.floor(a / across) === Math.floor(b / across));
    }
    var gap = count - 1;
    for (var m = 0, last = -1; m < count * 20 || at.every(function (t, k) { return t === k; }); m++) {
      var options = at.map(function (t, k) { return k; }).filter(function (k) { return near(k, gap) && k !== last; });
      var k = options[Math.floor(Math.random() * options.length)];
      at[gap] = at[k];
      at[k] = count - 1;
      last = gap;
      gap = k;
    }
    var cells = at.map(function (t, k) {
      var b = f.button('', function () { slide(k); }, grid);
      b.style.height = h + 'px';
      b.style.minHeight = '0';
      b.style.margin = '0';
      b.className = 'kv-sliding-tile';
      return b;
    });
    // Tiles are named by a shuffled number, never by the place they belong to.
    var names = K.quiz.shuffle(Array.from({ length: count - 1 }, function (x, i) { return i + 1; }));
    function paint() {
      cells.forEach(function (b, k) {
        var t = at[k];
        b.setAttribute('data-tile', String(t));
        if (t === count - 1) {
          b.style.backgroundImage = '';
          b.setAttribute('aria-label', K.text('slidinggap', 'Gap'));
          return;
        }
        b.style.backgroundImage = 'url(' + src + ')';
        b.style.backgroundSize = (across * w) + 'px ' + (down * h) + 'px';
        b.style.backgroundPosition = (-(t % across) * w) + 'px ' + (-Math.floor(t / across) * h) + 'px';
        b.setAttribute('aria-label', K.text('slidingtile', 'Tile') + ' ' + names[t] + ', ' +
          K.text('slidingplace', 'place') + ' ' + (k + 1));
      });
    }
    function slide(k) {
      var g = at.indexOf(count - 1);
      if (!near(k, g) || box.getAttribute('data-complete')) {
        return;
      }
      at[g] = at[k];
      at[k] = count - 1;
      paint();
      cells[g].focus();
      if (at.every(function (t, j) { return t === j; })) {
        cells.forEach(function (b) { b.disabled = true; });
        f.complete();
      }
    }
    paint();
  };
  K.activities.sliding.picture = true;
})(window.ksv);
