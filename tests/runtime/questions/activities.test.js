// The activity players in Chromium: each reads its data file's script and is completed with the
// mouse and with the keyboard alone; axe finds nothing before or after.
'use strict';
const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const { suiteBrowser, inEachMode } = require('../lib/harness');
const { violations } = require('../lib/axe');
const { questionCourse } = require('./fixture');
const { REPO, SOURCE } = require('../fixture/course');

const PICTURE = path.join(REPO, 'data', 'Themes', 'Classical', 'kv_text.png');
const BACK = path.join(SOURCE, 'publish', 'content', 'media', 'activities', 'memory_front', 'front_blue.jpg');

const SCREENS = [
  { id: '1_1a', name: 'Hangman', kind: 'activity', player: 'hangman', options: { sfx: 'off', res: 'on', clue: 'on' },
    data: '<ex exTitle="Fruit &amp; more">\n<item tries="11" word="fig" hint="A small fruit"/>\n<item tries="11" word="kiwi" hint="Green inside"/>\n</ex>' },
  { id: '1_2a', name: 'Tic-tac-toe', kind: 'activity', player: 'tictacknow', options: { sfx: 'off', res: 'on' },
    data: '&num_questions=2&\n&num_choices_per_question=4&\n\n&question0=2 %2B 2 %26 more%3D?&\n&question0_answer=1&\n' +
      '&question0_choice0=3&\n&question0_choice1=4&\n&question0_choice2=5&\n\n&question1=Sky colour?&\n&question1_answer=0&\n' +
      '&question1_choice0=Blue&\n&question1_choice1=Red&\n\n' },
  { id: '1_3a', name: 'Memory', kind: 'activity', player: 'memory', options: { sfx: 'off', inst: '' },
    data: '<?xml version="1.0" encoding="utf-8"?>\n<memory>\n\t<customize>\n\t\t<columns>2</columns>\n\t\t<bg>\n\t\t\t<img>media/activities/</img>\n\t\t</bg>\n' +
      '\t\t<front>media/activities/front_blue.jpg</front>\n\t\t<cardH>60</cardH>\n\t\t<cardW>60</cardW>\n\t</customize>\n\t<cards>\n' +
      '\t\t<card>media/activities/card1.png</card>\n\t\t<card>media/activities/card2.png</card>\n\t</cards>\n</memory>\n' },
  { id: '1_4a', name: 'Memory 2', kind: 'activity', player: 'memory2', options: { sfx: 'off', inst: '' }, data: null },
];
SCREENS[3].data = SCREENS[2].data;
SCREENS.push({ id: '1_10a', name: 'Crossword', kind: 'activity', player: 'crossword',
  options: { sfx: 'off', res: 'on', timer: 'off', mins: 0, button: 'off', label: '' },
  data: '&word0=OAK&\n&clue0=A tree %26 its wood&\n&word1=SEA&\n&clue1=Salt water&\n' });
SCREENS.push({ id: '1_9a', name: 'Word search', kind: 'activity', player: 'wordsearch',
  options: { sfx: 'off', res: 'on', timer: 'off', mins: 0, score: 'off' }, data: '&words=CAT|DOG|BIRD&\n' });
// The options of the templates: Solve with its label, Restart, sounds, a timer, the score, the
// Next button of the hangman and a shown instruction.
SCREENS.push({ id: '1_11a', name: 'Crossword options', kind: 'activity', player: 'crossword',
  options: { sfx: 'on', res: 'on', timer: 'off', mins: 360, button: 'on', label: 'Show answers' },
  data: '&word0=OAK&\n&clue0=A tree&\n&word1=SEA&\n&clue1=Salt water&\n&word3=BUZZ&\n&clue3=A bee%27s sound&\n' });
SCREENS.push({ id: '1_12a', name: 'Crossword timer', kind: 'activity', player: 'crossword',
  options: { sfx: 'off', res: 'off', timer: 'on', mins: 0.02, button: 'off', label: '' }, data: '&word0=OAK&\n&clue0=A tree&\n' });
SCREENS.push({ id: '1_13a', name: 'Word search score', kind: 'activity', player: 'wordsearch',
  options: { sfx: 'on', res: 'off', timer: 'off', mins: 5, score: 'on' }, data: '&words=CAT|DOG|BIRD&\n' });
SCREENS.push({ id: '1_14a', name: 'Hangman without Next', kind: 'activity', player: 'hangman',
  options: { sfx: 'off', res: 'off', clue: 'off' },
  data: '<ex exTitle="Two words">\n<item tries="11" word="fig" hint=""/>\n<item tries="11" word="kiwi" hint=""/>\n</ex>' });
SCREENS.push({ id: '1_15a', name: 'Memory instruction', kind: 'activity', player: 'memory',
  options: { sfx: 'off', inst: 'Tom&#39;s%20big%20day%20and%20&#34;night&#34;' }, data: null });
SCREENS.find((x) => x.id === '1_15a').data = SCREENS[2].data;
for (const [n, player] of [[5, 'jigsaw'], [6, 'jigsaw2'], [7, 'sliding'], [8, 'sliding2']]) {
  SCREENS.push({ id: '1_' + n + 'a', name: player, kind: 'activity', player, picture: 'puzzlepic',
    options: { sfx: 'off', clue: 'off', prev: 'on', vres: 2, hres: 2, inst: '', num: /2$/.test(player) ? 2 : '' } });
}

let browser;
let course;
before(async () => {
  browser = await suiteBrowser();
  course = questionCourse('activities', () => ({
    screens: [{ id: '1_0', name: 'Start', html: '<h1>Activities</h1>' }, ...SCREENS],
    paths: [[['1_0', ...SCREENS.map((s) => s.id)]]],
    files: { 'media/activities/card1.png': PICTURE, 'media/activities/card2.png': PICTURE, 'media/activities/front_blue.jpg': BACK,
      'media/activities/puzzlepic.jpg': BACK },
  }));
});

async function open(page, id) {
  await page.waitForFunction(() => window.ksv && ksv.current);
  await page.evaluate((want) => ksv.gotoNewPage(want), id);
  await page.waitForFunction((want) => document.getElementById('main').getAttribute('data-page') === want, id);
  await page.waitForSelector('.kv-activity[data-started]');
}
// Presses a button by its name: with the mouse, or by focusing it and pressing Enter.
async function press(page, name, keyboard) {
  const b = page.getByRole('button', { name, exact: true }).first();
  if (keyboard) {
    await b.focus();
    await page.keyboard.press('Enter');
  } else {
    await b.click();
  }
}
async function memoryPairs(page, keyboard) {
  const order = await page.$$eval('.kv-card', (cards) => cards.map((c) => c.getAttribute('data-card')));
  const done = new Set();
  for (let i = 0; i < order.length; i++) {
    if (done.has(i)) {
      continue;
    }
    const j = order.findIndex((c, k) => k !== i && c === order[i]);
    done.add(i).add(j);
    for (const k of [i, j]) {
      await press(page, 'Card ' + (k + 1), keyboard);
    }
  }
}

// A piece's name tells nothing of its place: the piece is found by the part of the picture it holds.
async function jigsaw(page, keyboard) {
  for (let n = 1; n <= 4; n++) {
    const piece = await page.$eval('.kv-jigsaw-piece[data-num="' + (n - 1) + '"]', (b) => b.getAttribute('aria-label'));
    await press(page, piece, keyboard);
    await press(page, 'Place ' + n, keyboard);
  }
}
// Solves the 2 x 2 sliding puzzle by a breadth-first search over its states.
async function sliding(page, keyboard) {
  const start = (await page.$$eval('.kv-sliding-tile', (b) => b.map((x) => x.getAttribute('data-tile')))).join('');
  const near = (a, b) => Math.abs(a - b) === 2 || (Math.abs(a - b) === 1 && Math.floor(a / 2) === Math.floor(b / 2));
  const seen = new Map([[start, []]]);
  const queue = [start];
  while (queue.length && !seen.has('0123')) {
    const s = queue.shift();
    const gap = s.indexOf('3');
    for (let k = 0; k < 4; k++) {
      if (near(k, gap)) {
        const t = s.split('');
        [t[gap], t[k]] = [t[k], t[gap]];
        const n = t.join('');
        if (!seen.has(n)) {
          seen.set(n, [...seen.get(s), k]);
          queue.push(n);
        }
      }
    }
  }
  for (const k of seen.get('0123')) {
    const b = page.locator('.kv-sliding-tile').nth(k);
    if (keyboard) {
      await b.focus();
      await page.keyboard.press('Enter');
    } else {
      await b.click();
    }
  }
}

// Finds each word across or down and presses its first and last letter; by keyboard the arrows
// walk the grid from the focused letter.
async function wordsearch(page, keyboard) {
  const letters = await page.$$eval('.kv-activity .kv-grid button', (b) => b.map((x) => x.textContent));
  const size = Math.round(Math.sqrt(letters.length));
  let at = 0;
  const go = async (to) => {
    if (!keyboard) {
      await page.locator('.kv-activity .kv-grid button').nth(to).click();
      return;
    }
    await page.locator('.kv-activity .kv-grid button[tabindex="0"]').focus();
    const moves = [];
    const dr = Math.floor(to / size) - Math.floor(at / size);
    const dc = (to % size) - (at % size);
    for (let i = 0; i < Math.abs(dr); i++) moves.push(dr > 0 ? 'ArrowDown' : 'ArrowUp');
    for (let i = 0; i < Math.abs(dc); i++) moves.push(dc > 0 ? 'ArrowRight' : 'ArrowLeft');
    for (const m of moves) await page.keyboard.press(m);
    await page.keyboard.press('Enter');
    at = to;
  };
  for (const word of ['CAT', 'DOG', 'BIRD']) {
    let span = null;
    for (let i = 0; i < letters.length && !span; i++) {
      for (const step of [1, size]) {
        const cells = Array.from({ length: word.length }, (_, k) => i + k * step);
        if (step === 1 && Math.floor(i / size) !== Math.floor(cells[cells.length - 1] / size)) continue;
        if (cells.every((c, k) => letters[c] === word[k])) {
          span = [i, cells[cells.length - 1]];
          break;
        }
      }
    }
    assert.ok(span, word + ' is in the grid');
    await go(span[0]);
    await go(span[1]);
  }
}

// Puts the cursor on each clue's word (its button, by mouse or Enter) and types the word.
async function crossword(page, words, keyboard) {
  for (const [clue, word] of words) {
    const b = page.getByRole('button', { name: new RegExp('^\\d+\\. ' + clue.replace(/[()&]/g, '\\$&') + '$') });
    if (keyboard) {
      await b.focus();
      await page.keyboard.press('Enter');
    } else {
      await b.click();
    }
    await page.keyboard.type(word);
  }
}

const PLAYS = {
  '1_1a': async (p, kb) => {
    await press(p, 'Q', kb);      // a miss first
    for (const c of 'FIG') await press(p, c, kb);
    await press(p, 'Next word', kb);
    for (const c of 'KWI') await press(p, c, kb);
  },
  '1_2a': async (p, kb) => {
    // Squares 1, 2, 3 answered right make a row; the questions alternate.
    const answers = ['4', 'Blue', '4'];
    for (let k = 0; k < 3; k++) {
      await press(p, 'Square ' + (k + 1) + ', free', kb);
      await press(p, answers[k], kb);
    }
  },
  '1_3a': memoryPairs,
  '1_4a': memoryPairs,
  '1_5a': jigsaw,
  '1_6a': jigsaw,
  '1_7a': sliding,
  '1_8a': sliding,
  '1_9a': wordsearch,
  '1_10a': async (p, kb) => {
    await crossword(p, [['A tree & its wood (3)', 'oak'], ['Salt water (3)', 'Sea']], kb);
    await press(p, 'Check', kb);
  },
};

test('each activity reads its data and is completed with the mouse and with the keyboard', async () => {
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    const p = s.page;
    for (const keyboard of [false, true]) {
      for (const [id, play] of Object.entries(PLAYS)) {
        await open(p, id);
        assert.deepEqual(await violations(p), [], id + ' before');
        await play(p, keyboard);
        await p.waitForSelector('.kv-activity[data-complete="true"]', { timeout: 3000 }).catch(async (e) => {
          throw new Error(id + (keyboard ? ' by keyboard: ' : ': ') + (await p.textContent('.kv-activity')) + '\n' + e.message);
        });
        assert.match(await p.textContent('.kv-activity-status'), /\S/, id);
        assert.deepEqual(await violations(p), [], id + ' after');
      }
    }
  });
});

test('the records decode percent-encoded values and the region is named by the data', async () => {
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    const p = s.page;
    await open(p, '1_2a');
    await press(p, 'Square 5, free', false);
    assert.equal(await p.textContent('#tttQuestion'), '2 + 2 & more=?');
    await open(p, '1_1a');
    assert.equal(await p.getAttribute('.kv-activity', 'aria-label'), 'Fruit & more');
    // The title stands over the game; the gallows stand before any miss (five strokes) and the
    // figure's six strokes come with the misses, all of them with the last of the eleven tries.
    assert.equal(await p.textContent('.kv-activity-title'), 'Fruit & more');
    assert.ok(await p.isVisible('.kv-activity-title'));
    const picture = await p.locator('.kv-hangman-picture').boundingBox();
    assert.ok(picture && picture.width >= 60 && picture.height >= 80, JSON.stringify(picture));
    const strokes = () => p.$$eval('.kv-hangman-picture > *', (l) => l.filter((e) => getComputedStyle(e).visibility === 'visible').length);
    assert.equal(await strokes(), 5);
    await press(p, 'Q', false);
    assert.equal(await strokes(), 6);
    assert.equal(await p.getAttribute('.kv-hangman-picture', 'aria-label'), 'Hangman, tries left: 10');
    for (const c of 'XZJV') await press(p, c, false);
    assert.equal(await strokes(), 5 + Math.ceil(5 * 6 / 11));
    await press(p, 'Clue', false);
    assert.equal(await p.textContent('.kv-activity-status'), 'A small fruit');
  });
});

test('the crossword lays its words out crossing, numbered in reading order, and Check marks wrong letters', async () => {
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    const p = s.page;
    await open(p, '1_11a');
    // OAK across, SEA down through its A, BUZZ crossing neither in a part of its own.
    assert.equal(await p.locator('.kv-crossword-cell input').count(), 3 + 3 - 1 + 4);
    const shared = await p.$$eval('.kv-crossword-cell input', (l) => l.map((i) => i.getAttribute('aria-label')).filter((t) => t.includes(';')));
    assert.equal(shared.length, 1, shared.join('|'));
    assert.match(shared[0], /^\d Down, letter 3; \d Across, letter 2$|^\d Across, letter 2; \d Down, letter 3$/);
    const clues = await p.$$eval('.kv-crossword-clues button', (b) => b.map((x) => x.textContent));
    // Across first, then Down; BUZZ, longest, stands at the top.
    assert.deepEqual(clues, ['1. A bee\'s sound (4)', '3. A tree (3)', '2. Salt water (3)']);
    await crossword(p, [['A tree (3)', 'oxk']], false);
    await press(p, 'Check', false);
    assert.deepEqual(await p.$$eval('.kv-crossword-cell input[aria-invalid="true"]', (l) => l.map((i) => i.value)), ['X']);
    assert.equal(await p.textContent('.kv-activity-status'), '0 / 3 answers right');
    assert.equal(await p.evaluate(() => ksv.quiz.lastSound), 'ksv_waf.mp3');
    // Restart empties the grid; Solve (labelled by the template) fills it in without completing.
    await press(p, 'Restart', true);
    assert.deepEqual(await p.$$eval('.kv-crossword-cell input', (l) => l.filter((i) => i.value).length), 0);
    await press(p, 'Show answers', false);
    assert.equal((await p.$$eval('.kv-crossword-cell input', (l) => l.map((i) => i.value).join(''))).length, 9);
    assert.equal(await p.getAttribute('.kv-activity', 'data-complete'), null);
    assert.equal(await p.textContent('.kv-activity-status'), 'The answers are shown.');
    assert.deepEqual(await violations(p), []);
  });
});

test('timer, score, sounds, the hangman\'s Next option and the instruction follow the templates', async () => {
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    const p = s.page;
    await open(p, '1_12a');
    assert.equal(await p.getAttribute('.kv-activity-timer', 'role'), 'timer');
    // 0.02 minutes on the page's stopped clock, moved on when told.
    await p.clock.runFor(1000);
    assert.notEqual(await p.textContent('.kv-activity-status'), 'Time is up.', 'not before its time');
    await p.clock.runFor(250);
    await p.waitForFunction(() => document.querySelector('.kv-activity-status').textContent === 'Time is up.');
    // Time flows again for the rest (axe-core runs on the page's timers).
    await p.clock.resume();
    assert.equal(await p.$eval('.kv-crossword-cell input', (i) => i.readOnly), true);
    assert.equal(await p.$eval('.kv-activity-area button', (b) => b.disabled), true);

    await open(p, '1_13a');
    assert.equal(await p.textContent('.kv-activity-score'), 'Score: 0 / 3');
    assert.equal(await p.locator('.kv-activity-bar button').count(), 0, 'no Restart when the template says off');
    await p.evaluate(() => { ksv.quiz.lastSound = ''; });
    const letters = await p.$$eval('.kv-activity .kv-grid button', (b) => b.map((x) => x.textContent));
    const size = Math.round(Math.sqrt(letters.length));
    let span = null;
    for (let i = 0; i < letters.length && !span; i++) {
      for (const step of [1, size]) {
        const cells = [0, 1, 2].map((k) => i + k * step);
        if (step === 1 && Math.floor(i / size) !== Math.floor(cells[2] / size)) continue;
        if (cells.every((c, k) => letters[c] === 'CAT'[k])) span = [i, cells[2]];
      }
    }
    for (const k of span) await p.locator('.kv-activity .kv-grid button').nth(k).click();
    assert.equal(await p.textContent('.kv-activity-score'), 'Score: 1 / 3');
    assert.equal(await p.evaluate(() => ksv.quiz.lastSound), 'ksv_caf.mp3');

    await open(p, '1_14a');
    for (const c of 'FIG') await press(p, c, false);
    assert.equal(await p.locator('.kv-hangman-word').textContent(), '_ _ _ _');
    assert.equal(await p.getByRole('button', { name: 'Next word' }).count(), 0);
    assert.equal(await p.textContent('.kv-activity-status'), 'Right: fig');

    await open(p, '1_15a');
    assert.equal(await p.textContent('.kv-activity-inst'), 'Tom\'s big day and "night"');
    assert.deepEqual(await violations(p), []);
  }, { clock: 'paused' });
});
