/* Memory: the cards of the data file, each twice, face down; turning two equal cards keeps them
   open. Cards are buttons named by their place and, once open, by their picture. */
(function (K) {
  'use strict';
  function player(box, data) {
    var xml = K.activityXml(data);
    var pick = function (tag) {
      var e = xml.getElementsByTagName(tag)[0];
      return e ? e.textContent.trim() : '';
    };
    var cards = Array.prototype.slice.call(xml.getElementsByTagName('card')).map(function (c) { return c.textContent.trim(); });
    var columns = Math.max(1, parseInt(pick('columns'), 10) || 4);
    var size = Math.max(32, parseInt(pick('cardW'), 10) || 80);
    var back = pick('front');
    var f = K.activityFrame(box);
    // The cards keep their size where the box holds every row and column, else they shrink to fit.
    var rows = Math.ceil(2 * cards.length / columns);
    size = Math.max(32, Math.min(size, Math.floor((box.clientWidth - 24) / columns) - 8,
      Math.floor(f.roomBelow(0) / Math.max(1, rows)) - 8));
    var deck = K.quiz.shuffle(cards.map(function (c, i) { return i; }).concat(cards.map(function (c, i) { return i; })));
    var grid = document.createElement('div');
    grid.className = 'kv-grid';
    grid.style.gridTemplateColumns = 'repeat(' + columns + ', ' + size + 'px)';
    f.area.appendChild(grid);
    var open = [];
    var matched = 0;
    var buttons = deck.map(function (card, k) {
      var b = f.button('', function () { turn(k); }, grid);
      b.className = 'kv-card';
      b.style.height = size + 'px';
      b.setAttribute('data-card', String(card));
      face(k, false);
      return b;
    });
    function face(k, up) {
      var b = buttons ? buttons[k] : null;
      b = b || grid.children[k];
      var label = K.text('memorycard', 'Card') + ' ' + (k + 1);
      b.innerHTML = '';
      var img = document.createElement('img');
      img.alt = '';
      img.src = up ? cards[deck[k]] : back;
      b.appendChild(img);
      b.setAttribute('aria-label', up ? label + ', ' + K.text('picture', 'Picture') + ' ' + (deck[k] + 1) : label);
    }
    function turn(k) {
      if (open.length === 2 || open.indexOf(k) >= 0 || buttons[k].disabled) {
        return;
      }
      face(k, true);
      open.push(k);
      if (open.length < 2) {
        return;
      }
      var a = open[0];
      var b = open[1];
      if (deck[a] === deck[b]) {
        buttons[a].disabled = buttons[b].disabled = true;
        open = [];
        matched++;
        f.sound('right');
        f.say(K.text('memorypair', 'A pair.'));
        if (matched === cards.length) {
          f.complete();
        } else {
          var rest = buttons.filter(function (x) { return !x.disabled; })[0];
          if (rest) {
            rest.focus();
          }
        }
      } else {
        f.sound('wrong');
        f.say(K.text('memorynopair', 'Not a pair.'));
        setTimeout(function () {
          face(a, false);
          face(b, false);
          open = [];
        }, 700);
      }
    }
  }
  K.activities.memory = player;
})(window.ksv);
