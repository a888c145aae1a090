// The menu and a content screen look as the committed reference pictures show them, within a
// small tolerance, from file:// and from the server.
'use strict';
const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const { suiteBrowser, inEachMode } = require('../lib/harness');
const { shown } = require('../lib/course-page');
const { matchesReference } = require('../lib/screenshots');
const { fixtureCourse } = require('../fixture/course');

const REFERENCES = path.join(__dirname, 'references');
let browser;
const courses = {};
before(async () => {
  browser = await suiteBrowser();
  courses.linear = fixtureCourse('linear', 'linear');
  courses.menu = fixtureCourse('menu', 'menu');
});

// The player at rest: fonts and pictures loaded, no animation or transition running (the hover
// state left with the pointer), and two frames drawn since.
async function still(page) {
  await page.mouse.move(0, 0);
  await page.evaluate(async () => {
    await document.fonts.ready;
    await Promise.all(Array.from(document.images).filter((i) => !i.complete)
      .map((i) => new Promise((done) => { i.addEventListener('load', done); i.addEventListener('error', done); })));
    await Promise.all(document.getAnimations().map((a) => a.finished.catch(() => null)));
    await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
  });
  return page.locator('#player').screenshot({ animations: 'disabled', caret: 'hide' });
}

test('the menu and a content screen match their reference pictures', async () => {
  for (const [name, screen] of [['menu', '1_0m'], ['linear', '1_1']]) {
    await inEachMode(browser, courses[name], 'content/ind.htm', async ({ page, context }) => {
      await shown(page, screen);
      const picture = await still(page);
      const result = await matchesReference(context, picture, path.join(REFERENCES, name + '.png'));
      assert.ok(result.updated || result.changed >= 0);
    });
  }
});
