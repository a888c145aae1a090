/* Crossword: the words of the data file laid out as a crossing grid (each word after the first
   crosses a word already placed where a letter matches; a word that crosses none starts a part of
   its own below), numbered clue lists Across and Down. A clue button puts the cursor on its word;
   letters typed move along the word, the arrows move across the grid. Check marks the wrong
   letters and the activity ends when every word is right; Solve, when shown, fills the grid in. */
(function (K) {
  'use strict';

  function readWords(data) {
    var r = K.activityRecords(data);
    return Object.keys(r).filter(function (k) { return /^word\d+$/.test(k); }).map(function (k) {
      var n = Number(k.slice(4));
      return { n: n, word: String(r[k]).toUpperCase().replace(/[^A-Z\u00C0-\u024F]/g, ''), clue: r['clue' + n] || '' };
    }).filter(function (w) { return w.word.length > 0; }).sort(function (a, b) { return a.n - b.n; });
  }

  // One connected part: the words that cross it, each on a sparse board keyed "row,col".
  function part(first, rest) {
    var board = {};
    var placed = [];
    function at(r, c) { return board[r + ',' + c]; }
    function fits(w, r, c, down) {
      var dr = down ? 1 : 0;
      var dc = down ? 0 : 1;
      if (at(r - dr, c - dc) || at(r + dr * w.length, c + dc * w.length)) {
        return -1;
      }
      var crossings = 0;
      for (var k = 0; k < w.length; k++) {
        var rr = r + dr * k;
        var cc = c + dc * k;
        var here = at(rr, cc);
        if (here) {
          if (here !== w[k]) {
            return -1;
          }
          crossings++;
        } else if (at(rr + dc, cc + dr) || at(rr - dc, cc - dr)) {
          return -1; // would touch a parallel word
        }
      }
      return crossings;
    }
    function put(item, r, c, down) {
      for (var k = 0; k < item.word.length; k++) {
        board[(r + (down ? k : 0)) + ',' + (c + (down ? 0 : k))] = item.word[k];
      }
      placed.push({ item: item, row: r, col: c, down: down });
    }
    function cross(item) {
      var w = item.word;
      var best = null;
      placed.forEach(function (p) {
        for (var i = 0; i < p.item.word.length; i++) {
          for (var k = 0; k < w.length; k++) {
            if (p.item.word[i] !== w[k]) {
              continue;
            }
            var down = !p.down;
            var r = p.down ? p.row + i : p.row - k;
            var c = p.down ? p.col - k : p.col + i;
            var score = fits(w, r, c, down);
            if (score > 0 && (!best || score > best.score)) {
              best = { r: r, c: c, down: down, score: score };
            }
          }
        }
      });
      if (best) {
        put(item, best.r, best.c, best.down);
      }
      return !!best;
    }
    put(first, 0, 0, false);
    var progress = true;
    while (progress) {
      var before = rest.length;
      rest = rest.filter(function (item) { return !cross(item); });
      progress = rest.length < before;
    }
    return { placed: placed, rest: rest };
  }

  // Longest words first; a word that crosses no word of a part starts the next part, and the
  // parts stand one below the other with an empty row between them.
  function layout(words) {
    var left = words.slice().sort(function (a, b) { return b.word.length - a.word.length || a.n - b.n; });
    var all = [];
    var top = 0;
    while (left.length) {
      var made = part(left[0], left.slice(1));
      left = made.rest;
      var minR = Infinity, maxR = -Infinity;
      made.placed.forEach(function (p) {
        minR = Math.min(minR, p.row);
        maxR = Math.max(maxR, p.row + (p.down ? p.item.word.length - 1 : 0));
      });
      made.placed.forEach(function (p) {
        p.row += top - minR;
        all.push(p);
      });
      top += maxR - minR + 2;
    }
    return all;
  }

  K.activities.crossword = function (box, data, opts) {
    var words = readWords(data);
    var f = K.activityFrame(box);
    if (!words.length) {
      return;
    }
    var placed = layout(words);
    var minR = Infinity, minC = Infinity, maxR = -Infinity, maxC = -Infinity;
    placed.forEach(function (p) {
      var endR = p.row + (p.down ? p.item.word.length - 1 : 0);
      var endC = p.col + (p.down ? 0 : p.item.word.length - 1);
      minR = Math.min(minR, p.row);
      minC = Math.min(minC, p.col);
      maxR = Math.max(maxR, endR);
      maxC = Math.max(maxC, endC);
    });
    var rows = maxR - minR + 1;
    var cols = maxC - minC + 1;
    var cells = {};   // "r,c" -> { input, letter, words: [] }
    placed.forEach(function (p) {
      p.row -= minR;
      p.col -= minC;
      p.cells = [];
      for (var k = 0; k < p.item.word.length; k++) {
        var key = (p.row + (p.down ? k : 0)) + ',' + (p.col + (p.down ? 0 : k));
        cells[key] = cells[key] || { letter: p.item.word[k], words: [] };
        cells[key].words.push(p);
        p.cells.push(key);
      }
    });
    // Numbers in reading order: a cell that starts a word gets the next number.
    var number = 0;
    var starts = {};
    for (var r = 0; r < rows; r++) {
      for (var c = 0; c < cols; c++) {
        var starting = placed.filter(function (p) { return p.row === r && p.col === c; });
        if (starting.length) {
          number++;
          starts[r + ',' + c] = number;
          starting.forEach(function (p) { p.number = number; });
        }
      }
    }
    var across = K.text('crosswordacross', 'Across');
    var downText = K.text('crossworddown', 'Down');
    function wordName(p) {
      return p.number + ' ' + (p.down ? downText : across);
    }

    var grid = document.createElement('div');
    grid.className = 'kv-crossword-grid';
    grid.setAttribute('role', 'group');
    grid.setAttribute('aria-label', K.text('crosswordgrid', 'Crossword grid'));
    grid.style.display = 'grid';
    grid.style.gridTemplateColumns = 'repeat(' + cols + ', 30px)';
    grid.style.gridAutoRows = '30px';
    var clues = document.createElement('div');
    clues.className = 'kv-crossword-clues';
    f.sideBySide(grid, clues);

    var current = placed[0];
    function focusCell(key) {
      if (cells[key]) {
        cells[key].input.focus();
      }
    }
    for (r = 0; r < rows; r++) {
      for (c = 0; c < cols; c++) {
        var key = r + ',' + c;
        var cell = document.createElement('div');
        cell.className = cells[key] ? 'kv-crossword-cell' : 'kv-crossword-block';
        cell.style.position = 'relative';
        grid.appendChild(cell);
        if (!cells[key]) {
          continue;
        }
        if (starts[key]) {
          var n = document.createElement('span');
          n.className = 'kv-crossword-number';
          n.setAttribute('aria-hidden', 'true');
          n.textContent = starts[key];
          cell.appendChild(n);
        }
        var input = document.createElement('input');
        input.maxLength = 1;
        input.autocomplete = 'off';
        input.spellcheck = false;
        input.setAttribute('data-cell', key);
        input.setAttribute('aria-label', cells[key].words.map(function (p) {
          return wordName(p) + ', ' + K.text('crosswordletter', 'letter') + ' ' + (p.cells.indexOf(key) + 1);
        }).join('; '));
        cell.appendChild(input);
        cells[key].input = input;
        (function (key) {
          input.addEventListener('focus', function () {
            if (cells[key].words.indexOf(current) < 0) {
              current = cells[key].words[0];
            }
            this.select(); // a letter typed replaces the one there
          });
          input.addEventListener('input', function () {
            var v = this.value.slice(-1).toUpperCase();
            this.value = v;
            this.removeAttribute('aria-invalid');
            var i = current.cells.indexOf(key);
            if (v && i >= 0 && i + 1 < current.cells.length) {
              focusCell(current.cells[i + 1]);
            }
          });
          input.addEventListener('keydown', function (e) {
            var move = { ArrowRight: [0, 1], ArrowLeft: [0, -1], ArrowDown: [1, 0], ArrowUp: [-1, 0] }[e.key];
            var rc = key.split(',').map(Number);
            if (move) {
              e.preventDefault();
              var down = move[0] !== 0;
              var along = cells[key].words.filter(function (p) { return p.down === down; })[0];
              if (along) {
                current = along;
              }
              focusCell((rc[0] + move[0]) + ',' + (rc[1] + move[1]));
            } else if (e.key === 'Backspace' && !this.value) {
              var i = current.cells.indexOf(key);
              if (i > 0) {
                e.preventDefault();
                focusCell(current.cells[i - 1]);
                cells[current.cells[i - 1]].input.value = '';
              }
            }
          });
        })(key);
      }
    }

    [false, true].forEach(function (down) {
      var list = placed.filter(function (p) { return p.down === down; }).sort(function (a, b) { return a.number - b.number; });
      if (!list.length) {
        return;
      }
      var head = document.createElement('p');
      head.className = 'kv-crossword-head';
      head.textContent = down ? downText : across;
      head.id = (box.id || 'kv') + (down ? 'cwDown' : 'cwAcross');
      var ol = document.createElement('ul');
      ol.setAttribute('aria-labelledby', head.id);
      clues.appendChild(head);
      clues.appendChild(ol);
      list.forEach(function (p) {
        var li = document.createElement('li');
        f.button(p.number + '. ' + p.item.clue + ' (' + p.item.word.length + ')', function () {
          current = p;
          focusCell(p.cells[0]);
        }, li);
        ol.appendChild(li);
      });
    });

    // The grid and the clues share the box: the clues keep a column of their own beside the
    // grid, and the boxes shrink (to 16 pixels at the least) until the grid fits the room left
    // above the buttons.
    var below = 1 + (opts.res === 'on' ? 1 : 0) + (opts.timer === 'on' && Number(opts.mins) > 0 ? 1 : 0);
    var room = f.roomBelow(below) - 12;
    var width = box.clientWidth - 8;
    var clueWidth = Math.max(160, Math.min(320, Math.floor(width * 0.38)));
    clues.style.flex = '0 0 ' + clueWidth + 'px';
    clues.style.width = clueWidth + 'px';
    grid.parentNode.style.flexWrap = 'nowrap';
    if (clues.offsetHeight > room) {
      clues.className += ' kv-crossword-compact';
    }
    var size = Math.max(16, Math.floor(Math.min(30, (width - clueWidth - 24) / cols, room / rows)));
    grid.style.gridTemplateColumns = 'repeat(' + cols + ', ' + size + 'px)';
    grid.style.gridAutoRows = size + 'px';
    if (size < 30) {
      Array.prototype.forEach.call(grid.querySelectorAll('input'), function (i) {
        i.style.fontSize = Math.round(size * 0.47) + 'px';
        i.style.paddingTop = Math.round(size * 0.27) + 'px';
      });
      Array.prototype.forEach.call(grid.querySelectorAll('.kv-crossword-number'), function (n) {
        n.style.fontSize = Math.max(7, Math.round(size * 0.3)) + 'px';
      });
    }

    function wordRight(p) {
      return p.cells.every(function (key) { return cells[key].input.value.toUpperCase() === cells[key].letter; });
    }
    function check() {
      Object.keys(cells).forEach(function (key) {
        var v = cells[key].input.value;
        cells[key].input.setAttribute('aria-invalid', v && v.toUpperCase() !== cells[key].letter ? 'true' : 'false');
      });
      var right = placed.filter(wordRight).length;
      if (right === placed.length) {
        Object.keys(cells).forEach(function (key) { cells[key].input.readOnly = true; });
        f.complete();
      } else {
        f.sound('wrong');
        f.say(right + ' / ' + placed.length + ' ' + K.text('crosswordright', 'answers right'));
      }
    }
    f.button(K.text('crosswordcheck', 'Check'), check);
    if (opts.button === 'on') {
      f.button(opts.label || K.text('crosswordsolve', 'Solve'), function () {
        Object.keys(cells).forEach(function (key) {
          cells[key].input.value = cells[key].letter;
          cells[key].input.readOnly = true;
          cells[key].input.setAttribute('aria-invalid', 'false');
        });
        f.stop();
        f.say(K.text('crosswordsolved', 'The answers are shown.'));
      });
    }
    f.restartable();
  };
})(window.ksv);
