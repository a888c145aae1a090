// Match the pairs in the program's own question layout (a 100-pixel bottom panel above Done):
// every row is seen inside the panel, clear of Done, and a matched row shows its line.
'use strict';
const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const { suiteBrowser, inEachMode } = require('../lib/harness');
const { questionCourse } = require('./fixture');

// The question parts as the program lays out a new question screen (top, bottom panel, Done).
const LAYOUT = { tp: [36, 121, 936, 100], bp: [36, 480, 936, 100], done: [880, 590, 92, 30] };
const WORDS = [['Red', 'Stop'], ['Green', 'Go'], ['Amber', 'Wait'], ['Blue', 'Info'], ['White', 'Snow']];

function pairsScreen(id, count) {
  return { id, name: 'Signals ' + count, kind: 'mp', stem: '<p>Match the pairs.</p>', box: LAYOUT,
    pairs: WORDS.slice(0, count).map(([l, r]) => ({ left: '<p style=\'text-align:left;\'>' + l + '</p>',
      right: '<p style=\'text-align:left;\'>' + r + '</p>' })) };
}

let browser;
let course;
before(async () => {
  browser = await suiteBrowser();
  course = questionCourse('pairs', () => {
    const screens = [pairsScreen('1_1q', 3), pairsScreen('1_2q', 5)];
    return { screens, paths: [[screens.map((s) => s.id)]] };
  });
});

async function open(page, id) {
  await page.waitForFunction(() => window.ksv && ksv.current);
  await page.evaluate((want) => ksv.gotoNewPage(want), id);
  await page.waitForFunction((want) => document.getElementById('main').getAttribute('data-page') === want, id);
  await page.waitForSelector('.kv-mp-lines');
}

// The rows (selector) that are not wholly inside the panel's visible area or that meet Done.
function misplaced(page, selector) {
  return page.evaluate((sel) => {
    const panel = document.querySelector('.kv-question-bottom');
    const p = panel.getBoundingClientRect();
    const top = p.top + panel.clientTop;
    const left = p.left + panel.clientLeft;
    const view = { left, top, right: left + panel.clientWidth, bottom: top + panel.clientHeight };
    const done = document.getElementById('ksvDone').getBoundingClientRect();
    return Array.from(document.querySelectorAll(sel)).map((el) => {
      const r = el.getBoundingClientRect();
      const inside = r.left >= view.left && r.right <= view.right && r.top >= view.top && r.bottom <= view.bottom;
      const meetsDone = r.left < done.right && r.right > done.left && r.top < done.bottom && r.bottom > done.top;
      return inside && !meetsDone ? null : el.id + ' ' + JSON.stringify([r.left, r.top, r.right, r.bottom]) +
        ' panel ' + JSON.stringify(view) + ' done ' + JSON.stringify([done.left, done.top]);
    }).filter(Boolean);
  }, selector);
}

test('three pairs: every row lies inside the bottom panel without scrolling and clear of Done', async () => {
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    await open(s.page, '1_1q');
    assert.deepEqual(await misplaced(s.page, '.kv-mp-item'), []);
    assert.equal(await s.page.evaluate(() => document.querySelector('.kv-question-bottom').scrollTop), 0);
  });
});

test('five pairs: each row reached by Tab scrolls into the panel clear of Done, and its line is painted', async () => {
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    const p = s.page;
    await open(p, '1_2q');
    const rows = await p.evaluate(() => Array.from(document.querySelectorAll('.kv-mp-item')).map((el) => el.id));
    assert.equal(rows.length, 10);
    await p.focus('#' + rows[0]);
    for (const id of rows) {
      assert.equal(await p.evaluate(() => document.activeElement.id), id, 'Tab order');
      assert.deepEqual(await misplaced(p, '#' + id), [], id);
      await p.keyboard.press('Tab');
    }
    // The last pair, matched by keyboard, scrolled into view: its line is painted beside its row.
    await p.focus('#mpOption4');
    await p.keyboard.press('Enter');
    await p.focus('.kv-mp-target[data-num="4"]');
    await p.keyboard.press('Enter');
    await p.focus('#mpOption4');
    const a = await p.locator('#mpOption4').boundingBox();
    const shot = await p.screenshot({ clip: { x: a.x + a.width + 2, y: a.y - 8, width: 12, height: a.height + 16 } });
    assert.ok(await lineColoured(p, shot) > 0, 'no line beside the last row');
  });
});

// The pixels of a screenshot in the line's default colour (blue).
function lineColoured(page, png) {
  return page.evaluate(async (src) => {
    const img = new Image();
    await new Promise((ok, fail) => { img.onload = ok; img.onerror = fail; img.src = src; });
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) {
      n += d[i] < 80 && d[i + 1] < 80 && d[i + 2] > 180 ? 1 : 0;
    }
    return n;
  }, 'data:image/png;base64,' + png.toString('base64'));
}
