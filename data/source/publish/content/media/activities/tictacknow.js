/* Tic-tac-toe quiz: choosing a square asks the next question; a right answer takes the square,
   a wrong one gives it away. Three squares in a row win. */
(function (K) {
  'use strict';
  var LINES = [[0, 1, 2], [3, 4, 5], [6, 7, 8], [0, 3, 6], [1, 4, 7], [2, 5, 8], [0, 4, 8], [2, 4, 6]];
  K.activities.tictacknow = function (box, data, opts) {
    var r = K.activityRecords(data);
    var questions = [];
    for (var i = 0; i < (parseInt(r.num_questions, 10) || 0); i++) {
      var choices = [];
      for (var c = 0; c < 4; c++) {
        if (r['question' + i + '_choice' + c] !== undefined) {
          choices.push({ n: c, text: r['question' + i + '_choice' + c] });
        }
      }
      questions.push({ text: r['question' + i] || '', answer: parseInt(r['question' + i + '_answer'], 10), choices: choices });
    }
    var f = K.activityFrame(box);
    var next = 0;
    function start() {
      var owner = [];
      f.area.innerHTML = '';
      var grid = document.createElement('div');
      grid.className = 'kv-grid';
      grid.style.gridTemplateColumns = 'repeat(3, 64px)';
      var ask = document.createElement('div');
      f.area.appendChild(grid);
      f.area.appendChild(ask);
      var cells = [];
      function won(mark) {
        return LINES.some(function (l) { return l.every(function (k) { return owner[k] === mark; }); });
      }
      function name(k) {
        var state = owner[k] === 'X' ? K.text('tttyours', 'yours') : owner[k] === 'O' ? K.text('tttlost', 'lost') : K.text('tttfree', 'free');
        cells[k].setAttribute('aria-label', K.text('tttsquare', 'Square') + ' ' + (k + 1) + ', ' + state);
        cells[k].textContent = owner[k] || '';
      }
      function finish(t, complete) {
        cells.forEach(function (b) { b.disabled = true; });
        if (complete) {
          f.complete(t);
        } else {
          f.say(t);
        }
        if (opts.res === 'on' || !complete) {
          f.button(K.text('restart', 'Restart'), function () { start(); f.area.querySelector('button').focus(); });
        }
      }
      function question(k) {
        var q = questions[next++ % questions.length];
        ask.innerHTML = '';
        var p = document.createElement('p');
        p.id = 'tttQuestion';
        p.textContent = q.text;
        ask.appendChild(p);
        var group = document.createElement('div');
        group.setAttribute('role', 'group');
        group.setAttribute('aria-labelledby', 'tttQuestion');
        ask.appendChild(group);
        q.choices.forEach(function (ch) {
          f.button(ch.text, function () {
            owner[k] = ch.n === q.answer ? 'X' : 'O';
            f.sound(owner[k] === 'X' ? 'right' : 'wrong');
            ask.innerHTML = '';
            name(k);
            f.say(owner[k] === 'X' ? K.text('tttright', 'Right, the square is yours.') : K.text('tttwrong', 'Wrong, the square is lost.'));
            if (won('X')) {
              finish(K.text('tttwon', 'Three in a row: you won.'), true);
            } else if (won('O') || owner.filter(Boolean).length === 9) {
              finish(K.text('tttlostgame', 'The game is lost.'), false);
            } else {
              cells.forEach(function (b, j) { b.disabled = !!owner[j]; });
              cells[k].focus();
            }
          }, group);
        });
        cells.forEach(function (b) { b.disabled = true; });
        group.querySelector('button').focus();
      }
      for (var k = 0; k < 9; k++) {
        (function (k) {
          cells[k] = f.button('', function () { question(k); }, grid);
          name(k);
        })(k);
      }
    }
    if (questions.length) {
      start();
    }
  };
})(window.ksv);
