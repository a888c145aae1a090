// The objects course that kvcourse published (PublishedObjectsTest.cpp), in Chromium from file://
// as a learner meets it: the course title shows; the theme's Back, Next and Done show one state
// each and take the pointer over their whole box; the question bar takes the theme's look; the
// word chips do not stand in answer order; a long word wraps and a box that scrolls takes the
// focus; the puzzles show their picture and name their pieces without giving the answer; the
// sign-in page loads its scripts. Writes WORK/buttons.png (or $KV_BUTTONS_SHOT), the question
// screen with its buttons.
// Usage: node objects.js PUBLISHED WORK   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const path = require('path');
const { launchBrowser, openCourse } = require('../lib/harness');
const { violations } = require('../lib/axe');
const { screensByName, runnable, check } = require('./support');

const [published, work] = process.argv.slice(2);

async function show(page, id) {
  await page.evaluate((want) => ksv.gotoNewPage(want), id);
  await page.waitForFunction((want) => document.getElementById('main').getAttribute('data-page') === want, id);
}

// Points of the element's box (centre and corners, 3 px in) where the pointer reaches another one.
function unreachable(page, selector) {
  return page.evaluate((sel) => {
    const el = document.querySelector(sel);
    if (!el) {
      return [sel + ' is missing'];
    }
    const r = el.getBoundingClientRect();
    const points = [[r.left + r.width / 2, r.top + r.height / 2], [r.left + 3, r.top + 3], [r.right - 3, r.top + 3],
      [r.left + 3, r.bottom - 3], [r.right - 3, r.bottom - 3]];
    return points.filter(([x, y]) => {
      const hit = document.elementFromPoint(x, y);
      return !hit || !(hit === el || el.contains(hit));
    }).map(([x, y]) => {
      const hit = document.elementFromPoint(x, y);
      return sel + ' at ' + Math.round(x) + ',' + Math.round(y) + ' is covered by ' + (hit ? hit.outerHTML.slice(0, 80) : 'nothing');
    });
  }, selector);
}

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
      const title = await p.evaluate(() => {
        const t = document.getElementById('coursetitle');
        const r = t.getBoundingClientRect();
        return { text: t.textContent, width: r.width, height: r.height, shown: t.scrollWidth > 0 };
      });
      if (title.text !== 'Safety at Sea' || title.width < 200 || title.height < 10) {
        failures.push('the course title: ' + JSON.stringify(title));
      }

      // The question screen: one state of each button, nothing covering another.
      await show(p, ids.mc);
      const boxes = await p.evaluate(() => ['navback', 'navnext', 'ksvDone'].map((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return id + ' ' + Math.round(r.width) + 'x' + Math.round(r.height);
      }).join(', '));
      if (boxes !== 'navback 72x52, navnext 72x52, ksvDone 96x34') {
        failures.push('the buttons measure ' + boxes);
      }
      for (const sel of ['#navback', '#navnext', '#ksvDone']) {
        failures.push(...await unreachable(p, sel));
      }
      const done = await p.evaluate(() => getComputedStyle(document.getElementById('ksvDone')).backgroundImage);
      if (!/btn_done\.png/.test(done)) {
        failures.push('Done does not show the theme\'s picture: ' + done);
      }
      const bar = await p.evaluate(() => {
        const b = document.getElementById('qbar');
        return b ? getComputedStyle(b).backgroundColor : 'no #qbar';
      });
      if (bar === 'no #qbar' || bar === 'rgba(0, 0, 0, 0)') {
        failures.push('the question bar takes no theme look: ' + bar);
      }
      await p.locator('#player').screenshot({ path: process.env.KV_BUTTONS_SHOT || path.join(work, 'buttons.png') });

      // Part identification: every target of a picture taller than its panel takes the pointer.
      await show(p, ids.pi);
      for (const sel of ['#piTarget0', '#piTarget1']) {
        failures.push(...await unreachable(p, sel));
      }

      // Match the pairs: every item of a short panel takes the pointer once scrolled to.
      await show(p, ids.mp);
      for (const side of ['.kv-mp-option', '.kv-mp-target']) {
        const count = await p.locator(side).count();
        for (let n = 0; n < count; n++) {
          const sel = side + '[data-num="' + n + '"]';
          await p.evaluate((q) => document.querySelector(q).scrollIntoView({ block: 'nearest' }), sel);
          failures.push(...await unreachable(p, sel));
        }
        if (count !== 3) {
          failures.push(count + ' ' + side + ' items');
        }
      }

      // Word chips: neither their tab order nor their places follow the answer order.
      await show(p, ids.cp);
      const chips = await p.evaluate(() => {
        const list = Array.from(document.querySelectorAll('.kv-chip')).filter((c) => !c.hidden);
        const byPlace = list.slice().sort((a, b) => a.offsetTop - b.offsetTop || a.offsetLeft - b.offsetLeft);
        return { tab: list.map((c) => c.textContent).join(), seen: byPlace.map((c) => c.textContent).join() };
      });
      if (chips.tab === 'cat,mat,hat' || chips.seen === 'cat,mat,hat') {
        failures.push('the word chips stand in answer order: ' + JSON.stringify(chips));
      }
      await p.click('#ksvDone').catch(() => {});

      // Text boxes: the long word wraps inside its box; the box that scrolls can take the focus.
      await show(p, ids.texts);
      const cut = await p.evaluate(() => Array.from(document.querySelectorAll('#main [id^="textbox"] div'))
        .filter((d) => d.scrollWidth > d.clientWidth + 1).length);
      if (cut) {
        failures.push(cut + ' text box part(s) cut the long word off');
      }
      const axe = (await violations(p)).filter((v) => v.startsWith('scrollable-region-focusable'));
      failures.push(...axe);

      // Puzzles: the picture loads; names give no piece's place away.
      for (const name of ['jigsaw', 'sliding']) {
        await show(p, ids[name]);
        await p.waitForSelector(name === 'jigsaw' ? '.kv-jigsaw-piece' : '.kv-sliding-tile');
        const loaded = await p.evaluate(() => new Promise((resolve) => {
          const box = document.querySelector('[data-data]');
          const img = new Image();
          img.onload = () => resolve(img.naturalWidth);
          img.onerror = () => resolve(0);
          img.src = 'media/activities/' + (box ? box.getAttribute('data-data') : '') + '.jpg';
        }));
        if (!loaded) {
          failures.push(name + ': the picture does not load');
        }
      }
      // Crossword and word search: every labelled button takes the pointer once scrolled to.
      for (const name of ['crossword', 'wordsearch']) {
        await show(p, ids[name]);
        await p.waitForSelector('.kv-activity[data-started] button');
        const labels = await p.evaluate(() => Array.from(document.querySelectorAll('.kv-activity button'))
          .map((b, i) => { b.setAttribute('data-kv-test', String(i)); return b.textContent.trim(); }));
        if (!labels.some((l) => /Restart/.test(l))) {
          failures.push(name + ' has no Restart button: ' + labels.join('|'));
        }
        for (let i = 0; i < labels.length; i++) {
          if (!labels[i] || labels[i].length < 3) {
            continue;   // cells
          }
          const sel = '.kv-activity button[data-kv-test="' + i + '"]';
          await p.evaluate((q) => document.querySelector(q).scrollIntoView({ block: 'nearest' }), sel);
          failures.push(...(await unreachable(p, sel)).map((t) => name + ' ' + labels[i] + ': ' + t));
        }
      }

      await show(p, ids.jigsaw);
      await p.waitForSelector('.kv-jigsaw-piece');
      const count = await p.locator('.kv-jigsaw-piece').count();
      for (let n = 0; n < count; n++) {
        failures.push(...await unreachable(p, '.kv-jigsaw-piece:nth-child(' + (n + 1) + ')'));
      }
      const pieces = await p.evaluate(() => Array.from(document.querySelectorAll('.kv-jigsaw-piece'))
        .map((b) => b.getAttribute('aria-label')));
      const tray = pieces.map((l, i) => 'Piece ' + (i + 1));
      if (pieces.join() !== tray.join()) {
        failures.push('the jigsaw pieces are named by their places: ' + pieces.join());
      }
      await show(p, ids.sliding);
      const tiles = await p.evaluate(() => Array.from(document.querySelectorAll('.kv-sliding-tile'))
        .filter((b) => b.getAttribute('data-tile') !== String(document.querySelectorAll('.kv-sliding-tile').length - 1))
        .map((b) => [b.getAttribute('aria-label'), Number(b.getAttribute('data-tile')) + 1]));
      if (tiles.every(([label, n]) => label.startsWith('Tile ' + n + ','))) {
        failures.push('the sliding tiles are named by their places: ' + JSON.stringify(tiles));
      }
      s.check('the objects course');
    } finally {
      await s.close();
    }
    // The sign-in page of a course without sign-in still loads every script it names.
    const signin = await openCourse(browser, { root, page: 'content/signin.htm' });
    try {
      await signin.page.waitForLoadState('load');
      signin.check('the sign-in page');
    } finally {
      await signin.close();
    }
  } catch (e) {
    failures.push(String(e && e.stack || e));
  } finally {
    await browser.close();
  }
  check(failures, 'titles, buttons, chips, text boxes and puzzles as a learner meets them');
}

main().catch((e) => {
  process.stdout.write(String(e && e.stack || e) + '\n');
  process.exit(1);
});
