// The activities course that kvcourse published (PublishedActivitiesTest.cpp), in Chromium from
// file:// at the course size as a learner meets it: every activity's box lies inside the page's
// frame (3 pixels in from the left, 1 from the right); every control of it and the theme's Back
// and Next take the pointer at their centre as first shown, without any scrolling; each activity
// is played to its end once by mouse and once by keyboard, with no console error. With
// KV_ACTIVITY_SHOTS set, writes a picture of each activity as first shown into that folder.
// Usage: node activities.js PUBLISHED WORK   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const path = require('path');
const { launchBrowser, openCourse } = require('../lib/harness');
const { screensByName, runnable, showScreen, check } = require('./support');

const [published, work] = process.argv.slice(2);

const FRAME = { left: 3, right: 1 };

// The box against the page: the sides that cross the frame.
function outsideFrame(page) {
  return page.evaluate((frame) => {
    const main = document.getElementById('main').getBoundingClientRect();
    const r = document.querySelector('.kv-activity').getBoundingClientRect();
    const out = [];
    if (r.left < main.left + frame.left) out.push('left ' + (r.left - main.left));
    if (r.right > main.right - frame.right) out.push('right ' + (r.right - main.left) + ' of ' + main.width);
    if (r.top < main.top) out.push('top ' + (r.top - main.top));
    if (r.bottom > main.bottom) out.push('bottom ' + (r.bottom - main.top) + ' of ' + main.height);
    return out;
  }, FRAME);
}

// Every control of the box as first shown, and the theme's Back and Next: those whose centre the
// pointer does not reach without scrolling, or that stand outside the page.
function unreachableControls(page) {
  return page.evaluate(() => {
    const main = document.getElementById('main').getBoundingClientRect();
    const box = document.querySelector('.kv-activity');
    const controls = Array.from(box.querySelectorAll('button, input, [role="button"], [tabindex="0"]'))
      .filter((el) => !el.disabled && !el.hidden && el.offsetParent !== null);
    const faults = [];
    const name = (el) => el.getAttribute('aria-label') || el.textContent.trim() || el.outerHTML.slice(0, 60);
    for (const el of controls.concat(['navback', 'navnext'].map((id) => document.getElementById(id)).filter(Boolean))) {
      const r = el.getBoundingClientRect();
      const x = r.left + r.width / 2;
      const y = r.top + r.height / 2;
      const hit = document.elementFromPoint(x, y);
      if (x < main.left || x > main.right || y < main.top || y > main.bottom) {
        faults.push(name(el) + ' stands outside the page at ' + Math.round(x - main.left) + ',' + Math.round(y - main.top));
      } else if (!hit || !(hit === el || el.contains(hit))) {
        faults.push(name(el) + ' at ' + Math.round(x - main.left) + ',' + Math.round(y - main.top) + ' is covered by ' +
          (hit ? hit.outerHTML.slice(0, 80) : 'nothing'));
      }
    }
    return faults;
  });
}

// Presses a control: clicked (the pointer must reach it), or focused and Enter.
async function pressControl(page, locator, keyboard) {
  if (keyboard) {
    await locator.focus();
    await page.keyboard.press('Enter');
  } else {
    await locator.click({ timeout: 3000 });
  }
}
function press(page, name, keyboard) {
  return pressControl(page, page.locator('.kv-activity').getByRole('button', { name, exact: true }).first(), keyboard);
}

async function crossword(p, kb) {
  const clues = [['A sea animal with eight arms', 'octopus'], ['Where ships stop', 'port'], ['The back of a ship', 'stern'],
    ['Frozen water', 'ice'], ['It guides ships at night', 'lighthouse']];
  for (const [clue, word] of clues) {
    await pressControl(p, p.getByRole('button', { name: new RegExp('^\\d+\\. ' + clue + ' \\(\\d+\\)$') }), kb);
    await p.keyboard.type(word);
  }
  await press(p, 'Check', kb);
}

// Ten long words, a grid larger than the box's own room: every clue stands beside it under the
// pointer (unreachableControls). Each word is typed after its clue is pressed, by keyboard, or
// by mouse with a click on the word's first box.
async function longCrossword(p, kb) {
  const clues = [['Climbing high peaks', 'mountaineering'], ['Water falling from a cliff', 'waterfalls'],
    ['How plants make food from light', 'photosynthesis'], ['A group of islands', 'archipelago'],
    ['A tube of mirrors and coloured glass', 'kaleidoscope'], ['Rain with lightning', 'thunderstorm'],
    ['It was a caterpillar', 'butterfly'], ['It guides ships at night', 'lighthouse'],
    ['Stars that make a picture', 'constellation'], ['The smallest bird', 'hummingbird']];
  for (const [clue, word] of clues) {
    await pressControl(p, p.getByRole('button', { name: new RegExp('^\\d+\\. ' + clue + ' \\(\\d+\\)$') }), kb);
    if (!kb) {
      const first = await p.evaluate(() => document.activeElement.getAttribute('data-cell'));
      await p.locator('.kv-crossword-cell input[data-cell="' + first + '"]').click({ timeout: 3000 });
    }
    await p.keyboard.type(word);
  }
  await press(p, 'Check', kb);
}

async function hangman(p, kb) {
  for (const word of ['anchor', 'sail']) {
    await press(p, 'Clue', kb);
    for (const c of new Set(word.toUpperCase())) {
      await press(p, c, kb);
    }
    if (await p.locator('.kv-activity').getByRole('button', { name: 'Next word', exact: true }).count()) {
      await press(p, 'Next word', kb);
    }
  }
}

// Each word across or down: its first and last letter; by keyboard the arrows walk the grid.
async function wordsearch(p, kb) {
  const cells = p.locator('.kv-activity .kv-grid button');
  const letters = await cells.allTextContents();
  const size = Math.round(Math.sqrt(letters.length));
  let at = 0;
  const go = async (to) => {
    if (!kb) {
      await cells.nth(to).click({ timeout: 3000 });
      return;
    }
    await p.locator('.kv-activity .kv-grid button[tabindex="0"]').focus();
    at = Number(await p.evaluate(() => Array.from(document.querySelectorAll('.kv-activity .kv-grid button'))
      .findIndex((b) => b.tabIndex === 0)));
    const dr = Math.floor(to / size) - Math.floor(at / size);
    const dc = (to % size) - (at % size);
    for (let i = 0; i < Math.abs(dr); i++) await p.keyboard.press(dr > 0 ? 'ArrowDown' : 'ArrowUp');
    for (let i = 0; i < Math.abs(dc); i++) await p.keyboard.press(dc > 0 ? 'ArrowRight' : 'ArrowLeft');
    await p.keyboard.press('Enter');
  };
  for (const word of ['ANCHOR', 'BUOY', 'CABIN', 'DECK', 'HULL', 'KEEL', 'MAST', 'OAR', 'SAIL', 'WAVE']) {
    let span = null;
    for (let i = 0; i < letters.length && !span; i++) {
      for (const step of [1, size]) {
        const run = Array.from({ length: word.length }, (_, k) => i + k * step);
        if (step === 1 && Math.floor(i / size) !== Math.floor(run[run.length - 1] / size)) continue;
        if (run.every((c, k) => letters[c] === word[k])) {
          span = [i, run[run.length - 1]];
          break;
        }
      }
    }
    if (!span) {
      throw new Error(word + ' is not in the grid');
    }
    await go(span[0]);
    await go(span[1]);
  }
}

// Squares 1, 2 and 3, each answered right (every right option reads "Right n").
async function tictacknow(p, kb) {
  for (let k = 1; k <= 3; k++) {
    await press(p, 'Square ' + k + ', free', kb);
    await pressControl(p, p.locator('.kv-activity').getByRole('button', { name: /^Right \d+$/ }), kb);
  }
}

async function memory(p, kb) {
  const order = await p.$$eval('.kv-card', (cards) => cards.map((c) => c.getAttribute('data-card')));
  const done = new Set();
  for (let i = 0; i < order.length; i++) {
    if (done.has(i)) continue;
    const j = order.findIndex((c, k) => k !== i && c === order[i]);
    done.add(i).add(j);
    for (const k of [i, j]) {
      await press(p, 'Card ' + (k + 1), kb);
    }
  }
}

// Each piece, found by the part of the picture it holds, onto its place.
async function jigsaw(p, kb) {
  const count = await p.locator('.kv-jigsaw-place').count();
  for (let n = 0; n < count; n++) {
    const piece = await p.$eval('.kv-jigsaw-piece[data-num="' + n + '"]', (b) => b.getAttribute('aria-label'));
    await press(p, piece, kb);
    await press(p, 'Place ' + (n + 1), kb);
  }
}

// The shortest way home, by a breadth-first search over the puzzle's states.
async function sliding(p, kb) {
  const tiles = p.locator('.kv-sliding-tile');
  const start = await tiles.evaluateAll((b) => b.map((x) => Number(x.getAttribute('data-tile'))));
  const across = Number(await p.getAttribute('.kv-activity', 'data-hres')) || 3;
  const count = start.length;
  const near = (a, b) => Math.abs(a - b) === across || (Math.abs(a - b) === 1 && Math.floor(a / across) === Math.floor(b / across));
  const key = (s) => s.join(',');
  const goal = key(start.map((t, k) => k));
  const seen = new Map([[key(start), null]]);
  const queue = [start];
  while (queue.length && !seen.has(goal)) {
    const s = queue.shift();
    const gap = s.indexOf(count - 1);
    for (let k = 0; k < count; k++) {
      if (near(k, gap)) {
        const t = s.slice();
        [t[gap], t[k]] = [t[k], t[gap]];
        if (!seen.has(key(t))) {
          seen.set(key(t), [key(s), k]);
          queue.push(t);
        }
      }
    }
  }
  const moves = [];
  for (let at = goal; seen.get(at); at = seen.get(at)[0]) {
    moves.unshift(seen.get(at)[1]);
  }
  for (const k of moves) {
    await pressControl(p, tiles.nth(k), kb);
  }
}

const PLAYS = { crossword, 'long crossword': longCrossword, hangman, wordsearch, tictacknow, memory, jigsaw, sliding, 'dragged jigsaw': jigsaw,
  'dragged memory': memory };

async function main() {
  const ids = screensByName(published);
  const root = runnable(published, work);
  const failures = [];
  const browser = await launchBrowser();
  try {
    const s = await openCourse(browser, { root, page: 'content/ind.htm' });
    const p = s.page;
    try {
      await p.waitForFunction(() => window.ksv && ksv.current);
      for (const [name, play] of Object.entries(PLAYS)) {
        if (!ids[name]) {
          failures.push('no screen ' + name);
          continue;
        }
        for (const keyboard of [false, true]) {
          const how = name + (keyboard ? ' by keyboard' : ' by mouse');
          // Shown afresh: the welcome screen, then the activity.
          await showScreen(p, ids[name === 'crossword' ? 'hangman' : 'crossword']);
          await showScreen(p, ids[name]);
          await p.waitForSelector('.kv-activity[data-started]');
          if (!keyboard && process.env.KV_ACTIVITY_SHOTS) {
            await p.locator('#player').screenshot({ path: path.join(process.env.KV_ACTIVITY_SHOTS, name.replace(/ /g, '-') + '.png') });
          }
          if (!keyboard) {
            failures.push(...(await outsideFrame(p)).map((t) => name + ': the box crosses the frame: ' + t));
            failures.push(...(await unreachableControls(p)).map((t) => name + ': ' + t));
          }
          try {
            await play(p, keyboard);
            await p.waitForSelector('.kv-activity[data-complete="true"]', { timeout: 3000 });
          } catch (e) {
            failures.push(how + ' does not end: ' + String(e && e.message || e).split('\n')[0] + ' | ' +
              (await p.textContent('.kv-activity-status').catch(() => '')));
          }
        }
      }
      s.check('the activities course');
    } finally {
      await s.close();
    }
  } catch (e) {
    failures.push(String(e && e.stack || e));
  } finally {
    await browser.close();
  }
  check(failures, 'every activity inside the frame, under the pointer and played to its end by mouse and by keyboard');
}

main().catch((e) => {
  process.stdout.write(String(e && e.stack || e) + '\n');
  process.exit(1);
});
