/* Word search: the words of the data file hidden across and down in a grid of letters. Press the
   first and the last letter of a word (mouse, or arrows and Enter/Space); found words stay marked. */
(function (K) {
  'use strict';
  K.activities.wordsearch = function (box, data) {
    var words = String(K.activityRecords(data).words || '').split('|').map(function (w) {
      try {
        return decodeURIComponent(w).toUpperCase().replace(/\s+/g, '');
      } catch {
        return w.toUpperCase();
      }
    }).filter(Boolean);
    var f = K.activityFrame(box);
    var letters = words.join('').length;
    var size = Math.max(8, Math.max.apply(null, words.map(function (w) { return w.length; }).concat([0])),
      Math.ceil(Math.sqrt(letters * 2)));
    var grid = [];
    function place() {
      grid = [];
      for (var i = 0; i < size * size; i++) {
        grid.push('');
      }
      return words.every(function (w) {
        for (var t = 0; t < 200; t++) {
          var down = Math.random() < 0.5;
          var r = Math.floor(Math.random() * (down ? size - w.length + 1 : size));
          var c = Math.floor(Math.random() * (down ? size : size - w.length + 1));
          var fits = true;
          for (var k = 0; k < w.length && fits; k++) {
            var at = (r + (down ? k : 0)) * size + c + (down ? 0 : k);
            fits = grid[at] === '' || grid[at] === w[k];
          }
          if (fits) {
            for (k = 0; k < w.length; k++) {
              grid[(r + (down ? k : 0)) * size + c + (down ? 0 : k)] = w[k];
            }
            return true;
          }
        }
        return false;
      });
    }
    while (!place()) {
      size++;
    }
    var abc = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';
    var list = document.createElement('ul');
    list.setAttribute('aria-label', K.text('wordsearchwords', 'Words to find'));
    var items = words.map(function (w) {
      var li = document.createElement('li');
      li.textContent = w;
      list.appendChild(li);
      return li;
    });
    var board = document.createElement('div');
    board.className = 'kv-grid';
    board.setAttribute('role', 'group');
    board.setAttribute('aria-label', K.text('wordsearchgrid', 'Letters'));
    board.style.gridTemplateColumns = 'repeat(' + size + ', 32px)';
    f.sideBySide(board, list);
    var first = null;
    var found = {};
    var cells = grid.map(function (ch, i) {
      var b = f.button(ch || abc[Math.floor(Math.random() * 26)], function () { choose(i); }, board);
      b.style.minHeight = '32px';
      b.tabIndex = i === 0 ? 0 : -1;
      b.setAttribute('aria-label', b.textContent + ', ' + K.text('wordsearchrow', 'row') + ' ' + (Math.floor(i / size) + 1) +
        ' ' + K.text('wordsearchcolumn', 'column') + ' ' + (i % size + 1));
      b.addEventListener('keydown', function (e) {
        var step = { ArrowRight: 1, ArrowLeft: -1, ArrowDown: size, ArrowUp: -size }[e.key];
        if (step && cells[i + step] && (Math.abs(step) === size || Math.floor((i + step) / size) === Math.floor(i / size))) {
          e.preventDefault();
          b.tabIndex = -1;
          cells[i + step].tabIndex = 0;
          cells[i + step].focus();
        }
      });
      return b;
    });
    function choose(i) {
      if (first === null) {
        first = i;
        cells[i].setAttribute('aria-pressed', 'true');
        return;
      }
      var a = Math.min(first, i);
      var z = Math.max(first, i);
      cells[first].removeAttribute('aria-pressed');
      first = null;
      var step = Math.floor(a / size) === Math.floor(z / size) ? 1 : (z - a) % size === 0 ? size : 0;
      if (!step) {
        return;
      }
      var text = '';
      for (var k = a; k <= z; k += step) {
        text += cells[k].textContent;
      }
      var n = words.indexOf(text);
      if (n < 0) {
        n = words.indexOf(text.split('').reverse().join(''));
      }
      if (f.ended()) {
        return;
      }
      if (n < 0 || found[n]) {
        f.sound('wrong');
        f.say(K.text('wordsearchnone', 'Not a word of the list.'));
        return;
      }
      found[n] = true;
      for (k = a; k <= z; k += step) {
        cells[k].className = 'kv-found';
        cells[k].style.background = '#ffe680';
      }
      items[n].style.textDecoration = 'line-through';
      items[n].textContent = words[n] + ' (' + K.text('wordsearchfound', 'found') + ')';
      f.score(Object.keys(found).length, words.length);
      if (Object.keys(found).length === words.length) {
        f.complete();
      } else {
        f.sound('right');
        f.say(K.text('wordsearchfound', 'found') + ': ' + words[n]);
      }
    }
    f.score(0, words.length);
    f.restartable();
  };
})(window.ksv);
