// The question kinds in Chromium, from file:// and from a server: right and wrong answers with
// their feedback, sounds and tries, by mouse and by keyboard alone, with axe before and after.
'use strict';
const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const { suiteBrowser, inEachMode } = require('../lib/harness');
const { drag } = require('../lib/course-page');
const { violations } = require('../lib/axe');
const { questionCourse } = require('./fixture');
const { kindsCourse } = require('./courses');
const { REPO } = require('../fixture/course');

let browser;
let course;
before(async () => {
  browser = await suiteBrowser();
  course = questionCourse('kinds', () => {
    const c = kindsCourse();
    c.files['images/questions/parts.png'] = path.join(REPO, 'data', 'Themes', 'Classical', 'kv_text.png');
    return c;
  });
});

async function open(page, id) {
  if (process.env.KV_DEBUG) console.log("open", id);
  await page.waitForFunction(() => window.ksv && ksv.current);
  await page.evaluate((want) => ksv.gotoNewPage(want), id);
  await page.waitForFunction((want) => document.getElementById('main').getAttribute('data-page') === want, id);
}
async function feedback(page) {
  await page.waitForSelector('#ksvFeedback:not([hidden])');
  const shown = await page.evaluate(() => ({
    text: document.getElementById('ksvFeedbackText').textContent,
    focused: document.activeElement && document.activeElement.id,
    live: document.getElementById('ksvQuizLive').textContent,
    sound: ksv.quiz.lastSound,
  }));
  return shown;
}
async function closeFeedback(page) {
  await page.click('#ksvFeedbackOk');
  await page.waitForSelector('#ksvFeedback', { state: 'hidden' });
}
// A range control takes its value as a learner's move would give it.
function range(p, v) {
  return p.evaluate((value) => {
    const el = document.getElementById('srInput');
    el.value = String(value);
    el.dispatchEvent(new Event('input', { bubbles: true }));
  }, v);
}
// The right target of a left item of match the pairs (the targets are shuffled).
function target(n) {
  return '.kv-mp-target[data-num="' + n + '"]';
}

const R = "Yes, that is the correct answer.";
const W = 'No, the correct answer is now shown.';
const AGAIN = 'No, try again';

// kind: screen, how to answer right and wrong with the mouse, and what shows the correct answer.
const CASES = [
  { id: '1_1q', right: (p) => p.check('#mcOption1'), wrong: (p) => p.check('#mcOption0'),
    shown: (p) => p.isChecked('#mcOption1') },
  { id: '1_2q', right: async (p) => { await p.check('#mcOption0'); await p.check('#mcOption2'); },
    wrong: (p) => p.check('#mcOption1'),
    shown: async (p) => (await p.isChecked('#mcOption0')) && (await p.isChecked('#mcOption2')) && !(await p.isChecked('#mcOption1')) },
  { id: '1_3q', right: (p) => p.check('#mcOption0'), wrong: (p) => p.check('#mcOption1'),
    shown: (p) => p.isChecked('#mcOption0') },
  { id: '1_4q', right: async (p) => { await p.fill('#fbBlank0', ' Heaven '); await p.fill('#fbBlank1', 'GREEN'); },
    wrong: async (p) => { await p.fill('#fbBlank0', 'sea'); await p.fill('#fbBlank1', 'green'); },
    shown: async (p) => (await p.inputValue('#fbBlank0')) === 'sky' && (await p.inputValue('#fbBlank1')) === 'green' },
  { id: '1_5q', right: async (p) => { await p.selectOption('#ddSelect0', 'France'); await p.selectOption('#ddSelect1', 'Italy'); },
    wrong: async (p) => { await p.selectOption('#ddSelect0', 'Spain'); await p.selectOption('#ddSelect1', 'Italy'); },
    shown: async (p) => (await p.inputValue('#ddSelect0')) === 'France' },
  { id: '1_6q', right: async (p) => { await drag(p, '#cpDrag0', '#cpDrop0'); await drag(p, '#cpDrag1', '#cpDrop1'); },
    wrong: async (p) => { await drag(p, '#cpDrag0', '#cpDrop1'); await drag(p, '#cpDrag1', '#cpDrop0'); },
    shown: (p) => p.evaluate(() => document.getElementById('cpDrop0').textContent === 'meow') },
  { id: '1_7q', right: async (p) => { for (const n of [0, 1, 2]) await drag(p, '#mpOption' + n, target(n)); },
    wrong: async (p) => { await drag(p, '#mpOption0', target(1)); await drag(p, '#mpOption1', target(0)); },
    shown: (p) => p.evaluate(() => /matched with Stop/.test(document.getElementById('mpOption0').getAttribute('aria-label'))) },
  { id: '1_8q', right: async (p) => { await p.click('#piTarget0'); await p.click('#piTarget2'); },
    wrong: async (p) => { await p.click('#piTarget0'); await p.mouse.click(...(await corner(p))); },
    shown: (p) => p.evaluate(() => document.getElementById('piTarget1').getAttribute('aria-pressed') === 'true') },
  { id: '1_9q', right: (p) => range(p, 7), wrong: (p) => range(p, 2),
    shown: async (p) => (await p.inputValue('#srInput')) === '7' },
  { id: '1_14q', right: (p) => range(p, 2), wrong: (p) => range(p, 0),
    shown: async (p) => (await p.getAttribute('#srInput', 'aria-valuetext')) === 'Tuesday' },
  { id: '1_10q', right: (p) => p.fill('#optionFT', 'Plants use photosynthesis with sunlight... and the sun.'),
    wrong: (p) => p.fill('#optionFT', 'They eat soil.'), shown: null },
];
async function corner(p) {
  const b = await p.locator('#piPicture').boundingBox();
  return [b.x + b.width - 5, b.y + b.height - 5];
}

test('each kind: a right answer shows the right-answer feedback and plays its sound', async () => {
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    for (const c of CASES) {
      await open(s.page, c.id);
      await c.right(s.page);
      await s.page.click('#ksvDone');
      const f = await feedback(s.page);
      assert.equal(f.text, R, c.id);
      assert.equal(f.focused, 'ksvFeedbackOk', c.id);
      assert.equal(f.live, R, c.id);
      assert.equal(f.sound, 'ksv_caf.mp3', c.id);
      await closeFeedback(s.page);
      assert.equal(await s.page.evaluate(() => document.activeElement.tagName !== 'BODY'), true, c.id + ' focus returns');
      assert.equal(await s.page.evaluate((id) => ksv.quiz.results[id].correct, c.id), true, c.id);
    }
  });
});

test('each kind: a wrong answer with two tries says try again, then shows the correct answer', async () => {
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    for (const c of CASES) {
      await open(s.page, c.id);
      await c.wrong(s.page);
      await s.page.click('#ksvDone');
      let f = await feedback(s.page);
      assert.equal(f.text, AGAIN, c.id);
      assert.equal(f.sound, 'ksv_again.mp3', c.id);
      await closeFeedback(s.page);
      await s.page.click('#ksvDone');
      f = await feedback(s.page);
      assert.equal(f.text, W, c.id);
      assert.equal(f.sound, 'ksv_waf.mp3', c.id);
      await closeFeedback(s.page);
      if (c.shown) {
        assert.equal(await c.shown(s.page), true, c.id + ' shows the correct answer');
      }
      assert.equal(await s.page.isDisabled('#ksvDone'), true, c.id + ' is closed');
    }
  });
});

test('custom and per-option feedback replace the defaults, with their own sounds', async () => {
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    const p = s.page;
    const table = [
      { id: '1_12q', pick: '#mcOption0', text: 'Lemons are sour indeed.', sound: 'own_lemon.mp3' },
      { id: '1_12q', pick: '#mcOption1', text: 'Bananas are sweet.', sound: '' },
      { id: '1_13q', pick: '#mcOption0', text: 'Right, Mars is the red planet.', sound: 'own_right.mp3' },
      { id: '1_13q', pick: '#mcOption1', text: AGAIN, sound: 'ksv_again.mp3' },
    ];
    for (const c of table) {
      await open(p, c.id);
      await p.evaluate(() => { ksv.quiz.lastSound = ''; });
      await p.check(c.pick);
      await p.click('#ksvDone');
      const f = await feedback(p);
      assert.equal(f.text, c.text, c.id + ' ' + c.pick);
      assert.equal(f.sound, c.sound, c.id + ' ' + c.pick);
      await closeFeedback(p);
    }
  });
});

test('free text: keywords, number to match, whole words and case decide the verdict', async () => {
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    const p = s.page;
    await open(p, '1_10q');
    const table = [
      ['Photosynthesis needs light.', {}, true],                     // two of three, number to match 2
      ['Photosynthesis only.', {}, false],
      ['Light and water.', {}, true],                                 // an alternative counts for its keyword
      ['Sunlight and watering.', {}, false],                          // whole words only
      ['Sunlight and watering.', { whole: false }, true],
      ['PHOTOSYNTHESIS and LIGHT', { caseSensitive: true }, false],
      ['photosynthesis and light', { caseSensitive: true }, true],
    ];
    for (const [answer, opts, expected] of table) {
      const got = await p.evaluate(([a, o]) => {
        const keys = [['photosynthesis'], ['light', 'sun'], ['water']];
        const hits = keys.filter((alts) => alts.some((w) => ksv.quiz.hasWord(a, w, o.whole !== false, !!o.caseSensitive))).length;
        return hits >= 2;
      }, [answer, opts]);
      assert.equal(got, expected, answer + ' ' + JSON.stringify(opts));
    }
    // The page's own question decodes its keywords from the answer table.
    await p.fill('#optionFT', 'Water and photosynthesis');
    assert.equal(await p.evaluate(() => ksv.quiz.current.evaluate().correct), true);
    await p.fill('#optionFT', 'Waterfalls and photosynthesis');
    assert.equal(await p.evaluate(() => ksv.quiz.current.evaluate().correct), false);
    assert.equal(await p.getAttribute('#optionFT', 'maxlength'), '500');
    // A closed answer goes to the tracking run-time, to be stored (the question stores responses),
    // not e-mailed (it e-mails none).
    await p.evaluate(() => { window.ksvCredentials = { freeText: (...a) => { window.recorded = a; } }; });
    await p.click('#ksvDone');
    await p.click('#ksvFeedbackOk');
    await p.click('#ksvDone');
    await p.click('#ksvFeedbackOk');
    assert.deepEqual(await p.evaluate(() => window.recorded),
                     ['ab', 'How do plants feed?', 'Waterfalls and photosynthesis', true, false]);
  });
});

test('the Flash question is a labelled placeholder that never blocks Next', async () => {
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    const p = s.page;
    await open(p, '1_11q');
    const label = await p.getAttribute('.kv-question-flash', 'aria-label');
    assert.match(label, /Flash/);
    assert.equal(await p.getAttribute('#navnext', 'aria-disabled'), 'false');
  }, { });
});

// Keyboard alone: Tab moves, Space or Enter act; the drag kinds pick and drop the same way.
const KEYS = {
  '1_1q': [['focus', '#mcOption0'], 'ArrowDown'],
  '1_2q': [['focus', '#mcOption0'], 'Space', 'Tab', 'Tab', 'Space'],
  '1_3q': [['focus', '#mcOption0'], 'Space'],
  '1_4q': [['focus', '#fbBlank0'], ['type', 'sky'], 'Tab', ['type', 'green']],
  '1_5q': [['focus', '#ddSelect0'], ['select', '#ddSelect0', 'France'], 'Tab', ['select', '#ddSelect1', 'Italy']],
  '1_6q': [['focus', '#cpDrag0'], 'Enter', ['focus', '#cpDrop0'], 'Enter', ['focus', '#cpDrag1'], 'Space',
    ['focus', '#cpDrop0'], 'ArrowRight', 'Space'],
  '1_7q': 'mp',
  '1_8q': [['focus', '#piTarget0'], 'Space', 'Tab', 'Enter'],
  '1_9q': [['focus', '#srInput'], 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight'],
  '1_14q': [['focus', '#srInput'], 'End'],
  '1_10q': [['focus', '#optionFT'], ['type', 'photosynthesis and water']],
};

test('every kind is answered right with the keyboard alone, and axe finds nothing before or after', async () => {
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    const p = s.page;
    for (const [id, steps] of Object.entries(KEYS)) {
      await open(p, id);
      assert.deepEqual(await violations(p), [], id + ' before');
      if (steps === 'mp') {
        for (const n of [0, 1, 2]) {
          await p.focus('#mpOption' + n);
          await p.keyboard.press('Enter');
          await p.focus(target(n));
          await p.keyboard.press('Space');
        }
      } else {
        for (const st of steps) {
          if (typeof st === 'string') {
            await p.keyboard.press(st);
          } else if (st[0] === 'focus') {
            // Tab order reaches these; focusing saves walking over the stem and the player.
            await p.focus(st[1]);
          } else if (st[0] === 'type') {
            await p.keyboard.type(st[1]);
          } else {
            await p.selectOption(st[1], st[2]);
          }
        }
      }
      await p.focus('#ksvDone');
      await p.keyboard.press('Enter');
      const f = await feedback(p);
      assert.equal(f.text, R, id + ' by keyboard');
      assert.deepEqual(await violations(p), [], id + ' with feedback');
      await p.keyboard.press('Enter');
      await p.waitForSelector('#ksvFeedback', { state: 'hidden' });
      assert.deepEqual(await violations(p), [], id + ' after');
    }
  });
});

test('the accessibility tree names every control of every kind', async () => {
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    const p = s.page;
    for (const id of Object.keys(KEYS)) {
      await open(p, id);
      const unnamed = await p.evaluate(() => {
        const sel = '#main input, #main select, #main textarea, #main button, #main [role=button]';
        return Array.from(document.querySelectorAll(sel)).filter((el) => !el.hidden && el.offsetParent !== null)
          .filter((el) => {
            const labelled = el.labels && el.labels.length && el.labels[0].textContent.trim();
            const by = el.getAttribute('aria-labelledby');
            return !(el.getAttribute('aria-label') || labelled || (by && document.getElementById(by.split(' ')[0])) ||
              (el.tagName === 'BUTTON' || el.getAttribute('role') === 'button') && el.textContent.trim());
          }).map((el) => el.id || el.className);
      });
      assert.deepEqual(unnamed, [], id);
      const snapshot = await p.locator('#main').ariaSnapshot();
      assert.match(snapshot, /button "Done"/, id);
    }
  });
});

test('Next stays inactive until the question is answered when the course asks so', async () => {
  const folder = questionCourse('next', () => kindsCourse({ 'ksvPrefs.nextEnabled': false, 'ksvPrefs.allowQuestTries': 1 }));
  await inEachMode(browser, folder, 'content/ind.htm', async (s) => {
    const p = s.page;
    await open(p, '1_1q');
    await p.waitForFunction(() => document.getElementById('navnext').getAttribute('aria-disabled') === 'true');
    await p.check('#mcOption0');
    await p.click('#ksvDone');
    await feedback(p);
    await closeFeedback(p);
    assert.equal(await p.getAttribute('#navnext', 'aria-disabled'), 'false');
    await open(p, '1_11q');
    // The question code sets Next in a task after the screen's own (setTimeout 0): one more task
    // of the page's, queued after it, has run when this resolves.
    await p.evaluate(() => new Promise((done) => setTimeout(done, 0)));
    assert.equal(await p.getAttribute('#navnext', 'aria-disabled'), 'false', 'the Flash question never blocks');
  });
});
