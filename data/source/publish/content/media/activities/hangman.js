/* Hangman: guess each word of the data file letter by letter, with the tries it allows; the
   letters are buttons, the word and the tries left are read out in the status line. The title
   stands over the game; the gallows stand from the start and the figure gains strokes with the misses. */
(function (K) {
  'use strict';
  var SVG = 'http://www.w3.org/2000/svg';
  // The strokes of the picture: the gallows (always shown), then the figure in the order the misses draw it.
  var GALLOWS = 5;
  var STROKES = [
    ['line', { x1: 10, y1: 150, x2: 110, y2: 150 }], ['line', { x1: 30, y1: 150, x2: 30, y2: 10 }],
    ['line', { x1: 30, y1: 10, x2: 90, y2: 10 }], ['line', { x1: 30, y1: 35, x2: 55, y2: 10 }],
    ['line', { x1: 90, y1: 10, x2: 90, y2: 30 }], ['circle', { cx: 90, cy: 42, r: 12 }],
    ['line', { x1: 90, y1: 54, x2: 90, y2: 100 }], ['line', { x1: 90, y1: 65, x2: 72, y2: 85 }],
    ['line', { x1: 90, y1: 65, x2: 108, y2: 85 }], ['line', { x1: 90, y1: 100, x2: 75, y2: 128 }],
    ['line', { x1: 90, y1: 100, x2: 105, y2: 128 }]
  ];
  function picture() {
    var svg = document.createElementNS(SVG, 'svg');
    svg.setAttribute('class', 'kv-hangman-picture');
    svg.setAttribute('viewBox', '0 0 120 160');
    svg.setAttribute('width', '90');
    svg.setAttribute('height', '120');
    svg.setAttribute('role', 'img');
    svg.style.cssText = 'float:right;margin:0 0 6px 12px;stroke:currentColor;stroke-width:4;fill:none;stroke-linecap:round';
    STROKES.forEach(function (s) {
      var el = document.createElementNS(SVG, s[0]);
      Object.keys(s[1]).forEach(function (k) { el.setAttribute(k, s[1][k]); });
      el.style.visibility = 'hidden';
      svg.appendChild(el);
    });
    return svg;
  }
  // The gallows and as many strokes of the figure as the share of the tries used asks for; the last
  // with the last try.
  function draw(svg, used, tries, left) {
    var figure = STROKES.length - GALLOWS;
    var shown = GALLOWS + (left <= 0 ? figure : Math.ceil(used * figure / Math.max(tries, 1)));
    Array.prototype.forEach.call(svg.childNodes, function (el, i) {
      el.style.visibility = i < shown ? 'visible' : 'hidden';
    });
    svg.setAttribute('aria-label', K.text('hangmanpicture', 'Hangman, tries left:') + ' ' + Math.max(left, 0));
  }
  K.activities.hangman = function (box, data, opts) {
    var xml = K.activityXml(data);
    var root = xml.documentElement;
    var items = Array.prototype.slice.call(xml.getElementsByTagName('item')).map(function (it) {
      return { word: (it.getAttribute('word') || '').toLowerCase(), hint: it.getAttribute('hint') || '',
        tries: parseInt(it.getAttribute('tries'), 10) || 11 };
    }).filter(function (it) { return it.word; });
    var title = root && root.getAttribute('exTitle');
    var f = K.activityFrame(box, title);
    if (title) {
      var heading = document.createElement('h2');
      heading.className = 'kv-activity-title';
      heading.textContent = title;
      heading.style.cssText = 'margin:0 0 6px;font-size:1.2em';
      box.insertBefore(heading, box.firstChild);
    }
    var n = 0;
    function play() {
      var item = items[n];
      var found = {};
      var left = item.tries;
      f.area.innerHTML = '';
      var gallows = picture();
      f.area.appendChild(gallows);
      draw(gallows, 0, item.tries, left);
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
            draw(gallows, item.tries - left, item.tries, left);
            end(false);
            return;
          } else {
            draw(gallows, item.tries - left, item.tries, left);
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
