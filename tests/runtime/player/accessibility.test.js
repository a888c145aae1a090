// Accessibility of the player: axe-core finds no violation on its pages and dialogs, and a course
// can be walked from start to end with the keyboard alone, the focus always visible in the
// course's highlight colour.
'use strict';
const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const { suiteBrowser, inEachMode } = require('../lib/harness');
const { shown, dialogFrame } = require('../lib/course-page');
const { violations } = require('../lib/axe');
const { fixtureCourse } = require('../fixture/course');

let browser;
const courses = {};
// Each screen's picture effects at their end (fixture/screens.js): axe looks at a screen at rest.
const AT_REST = {
  '1_2': () => document.getElementById('kb1img').style.opacity === '1',
  '1_4': () => document.getElementById('kb3img').style.width === '160px',
};
before(async () => {
  browser = await suiteBrowser();
  courses.linear = fixtureCourse('linear', 'linear');
  courses.menu = fixtureCourse('menu', 'menu');
});

test('axe finds no violation on the start page, the menu, screens, a popup, the glossary, outline and search', async () => {
  await inEachMode(browser, courses.linear, 'index.htm', async ({ page }) => {
    assert.deepEqual(await violations(page), [], 'start page');
  });
  await inEachMode(browser, courses.menu, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_0m');
    assert.deepEqual(await violations(page), [], 'menu');
  });
  await inEachMode(browser, courses.linear, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    const seen = {};
    for (const id of ['1_1', '1_2', '1_3', '1_4']) {
      await shown(page, id);
      if (AT_REST[id]) {
        await page.waitForFunction(AT_REST[id]);   // effects done
      }
      seen[id] = await violations(page);
      if (id !== '1_4') {
        await page.click('#navnext');
      }
    }
    assert.deepEqual(seen, { '1_1': [], '1_2': [], '1_3': [], '1_4': [] });
    await page.click('#navback');
    await page.click('#navback');
    await page.click('#navback');
    await shown(page, '1_1');
    await page.click('#popupLink');
    await page.waitForSelector('#ksvDialog .ksvDialogBody[data-page]');
    assert.deepEqual(await violations(page), [], 'popup');
    await page.keyboard.press('Escape');
    await page.click('a.glossaryLink');
    await page.waitForSelector('#ksvDialog');
    assert.deepEqual(await violations(page), [], 'glossary term');
    await page.keyboard.press('Escape');
    await page.click('#navglos');
    await page.click('.ksvGlossaryList button');
    assert.deepEqual(await violations(page), [], 'glossary list');
    await page.keyboard.press('Escape');
    for (const [button, name] of [['#navline', 'outline'], ['#navfind', 'search']]) {
      await page.click(button);
      const frame = await dialogFrame(page);
      if (name === 'search') {
        await frame.fill('#ksvSearchWords', 'slide');
        await frame.press('#ksvSearchWords', 'Enter');
      }
      assert.deepEqual(await violations(page, { exclude: [['#ksvDialog iframe']] }), [], name + ' dialog');
      assert.deepEqual(await violations(frame), [], name + ' page');
      await frame.press('body', 'Escape');
      await page.waitForSelector('#ksvDialog', { state: 'detached' });
    }
  });
});

// The focused element's outline, in rgb() form.
function focusStyle(page) {
  return page.evaluate(() => {
    const el = document.activeElement;
    const s = getComputedStyle(el);
    return { id: el.id, tag: el.tagName, style: s.outlineStyle, colour: s.outlineColor, width: s.outlineWidth,
      page: (document.getElementById('main') || {}).getAttribute && document.getElementById('main').getAttribute('data-page') };
  });
}

test('a course is walked from start to end with the keyboard alone, the focus always in the highlight colour', async () => {
  await inEachMode(browser, courses.linear, 'index.htm', async ({ page }) => {
    // Start page: the Start link has the focus.
    await page.keyboard.press('Enter');
    await shown(page, '1_1');
    const highlight = 'rgb(255, 255, 0)';
    const visited = [];
    for (let step = 0; step < 200 && visited.length < 4; step++) {
      await page.keyboard.press('Tab');
      const f = await focusStyle(page);
      if (f.tag !== 'BODY') {
        assert.deepEqual([f.style, f.colour, f.width], ['solid', highlight, '4px'], JSON.stringify(f));
      }
      if (f.id === 'navnext') {
        if (!visited.includes(f.page)) {
          visited.push(f.page);
        }
        if (f.page === '1_4') {
          break;
        }
        await page.keyboard.press('Enter');
        await page.waitForFunction((was) => document.getElementById('main').getAttribute('data-page') !== was, f.page);
        // Focus stays on Next: the walk goes on from there.
        assert.equal(await page.evaluate(() => document.activeElement.id), 'navnext');
      }
    }
    assert.deepEqual(visited, ['1_1', '1_2', '1_3', '1_4']);
    await Promise.all([page.waitForURL(/done\.htm$/), page.keyboard.press('Enter')]);
  });
});
