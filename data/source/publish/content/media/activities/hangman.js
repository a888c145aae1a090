/* Hangman: guess each word of the data file letter by letter, with the tries it allows; the
   letters are buttons, the word and the tries left are read out in the status line. */
(function (K) {
  'use strict';
  K.activities.hangman = function (box, data, opts) {
    var xml = K.activityXml(data);
    var root = xml.documentElement;
    var items = Array.prototype.slice.call(xml.getElementsByTagName('item')).map(function (it) {
      return { word: (it.getAttribute('word') || '').toLowerCase(), hint: it.getAttribute('hint') || '',
        tries: parseInt(it.getAttribute('tries'), 10) || 11 };
    }).filter(function (it) { return it.word; });
    var f = K.activityFrame(box, root && root.getAttribute('exTitle'));
    var n = 0;
    function play() {
      var item = items[n];
      var found = {};
      var left = item.tries;
      f.area.innerHTML = '';
      var word = document.createElement('p');
      word.className = 'kv-hangman-word';
      f.area.appendChild(word);
      var letters = document.createElement('div');
      letters.setAttribute('role', 'group');
      letters.setAttribute('aria-label', K.text('hangmanletters', 'Letters'));
      f.area.appendChild(letters);
      function show() {
        var shown = item.word.split('').map(function (c) { return found[c] ? c : '_'; }).join(' ');
        word.textContent = shown;
        return shown.indexOf('_') < 0;
      }
      function end(won) {
        Array.prototype.forEach.call(letters.children, function (b) { b.disabled = true; });
        if (won && n === items.length - 1) {
          f.complete();
        } else {
          f.sound(won ? 'right' : 'wrong');
          var said = won ? K.text('hangmanright', 'Right:') + ' ' + item.word : K.text('hangmanlost', 'No tries left. The word was') + ' ' + item.word;
          var next = function () {
            n = won ? n + 1 : n;
            play();
            f.area.querySelector('button').focus();
            f.say(won ? said : '');
          };
          f.say(said);
          // The Next button of the template's option; without it the next word follows at once.
          if (won && opts.res !== 'on') {
            next();
          } else {
            f.button(won ? K.text('nextword', 'Next word') : K.text('tryagain', 'Try again'), next);
          }
        }
      }
      'abcdefghijklmnopqrstuvwxyz'.split('').forEach(function (c) {
        f.button(c.toUpperCase(), function () {
          this.disabled = true;
          if (item.word.indexOf(c) >= 0) {
            found[c] = true;
            if (show()) {
              end(true);
              return;
            }
            f.sound('right');
            f.say(K.text('hangmanfound', 'Found:') + ' ' + c.toUpperCase());
          } else if (--left <= 0) {
            end(false);
            return;
          } else {
            f.sound('wrong');
            f.say(c.toUpperCase() + ': ' + K.text('hangmanmiss', 'not in the word. Tries left:') + ' ' + left);
          }
        }, letters);
      });
      if (opts.clue === 'on' && item.hint) {
        f.button(K.text('hangmanclue', 'Clue'), function () { f.say(item.hint); });
      }
      show();
    }
    if (items.length) {
      play();
    }
  };
})(window.ksv);
