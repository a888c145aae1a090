/* Crossword: the numbered clues of the data file, each with an answer box as long as its word;
   Check marks the right answers and the activity ends when every answer is right. The data holds
   no grid layout, so the words are not drawn crossing. */
(function (K) {
  'use strict';
  K.activities.crossword = function (box, data, opts) {
    var r = K.activityRecords(data);
    var rows = Object.keys(r).filter(function (k) { return /^word\d+$/.test(k); }).map(function (k) {
      var n = Number(k.slice(4));
      return { n: n, word: String(r[k]).toUpperCase(), clue: r['clue' + n] || '' };
    }).sort(function (a, b) { return a.n - b.n; });
    var f = K.activityFrame(box);
    var list = document.createElement('ol');
    f.area.appendChild(list);
    var boxes = rows.map(function (row) {
      var li = document.createElement('li');
      li.value = row.n + 1;
      var id = box.id + 'cw' + row.n;
      var label = document.createElement('label');
      label.htmlFor = id;
      label.textContent = row.clue + ' (' + row.word.length + ') ';
      var input = document.createElement('input');
      input.id = id;
      input.maxLength = row.word.length;
      input.size = row.word.length + 1;
      input.autocomplete = 'off';
      input.spellcheck = false;
      li.appendChild(label);
      li.appendChild(input);
      list.appendChild(li);
      return input;
    });
    function check() {
      var right = 0;
      boxes.forEach(function (input, i) {
        var ok = input.value.trim().toUpperCase() === rows[i].word;
        input.setAttribute('aria-invalid', ok || !input.value ? 'false' : 'true');
        input.readOnly = ok;
        right += ok ? 1 : 0;
      });
      if (right === rows.length) {
        f.complete();
      } else {
        f.say(right + ' / ' + rows.length + ' ' + K.text('crosswordright', 'answers right'));
      }
    }
    f.button(opts.label && opts.button === 'on' ? opts.label : K.text('crosswordcheck', 'Check'), check);
  };
})(window.ksv);
