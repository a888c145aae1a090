// The published-course player in Chromium, from file:// and from a server on 127.0.0.1.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const { launchBrowser, inEachMode, workFolder } = require('../lib/harness');
const { describe, writeCourse } = require('../fixture/course');

let browser;
const courses = {};
before(async () => {
  browser = await launchBrowser();
  for (const variant of ['linear', 'menu']) {
    courses[variant] = writeCourse(path.join(workFolder('player'), variant), describe(variant));
  }
});
after(async () => {
  if (browser) {
    await browser.close();
  }
});

async function shown(page, id) {
  await page.waitForFunction((want) => {
    const main = document.getElementById('main');
    return main && main.getAttribute('data-page') === want;
  }, id, { timeout: 5000 });
}

test('Next and Back follow the first row of the path table', async () => {
  await inEachMode(browser, courses.linear, 'content/ind.htm', async (s) => {
    const page = s.page;
    await shown(page, '1_1');
    assert.equal(await page.getAttribute('#navback', 'aria-disabled'), 'true');
    for (const id of ['1_2', '1_3']) {
      await page.click('#navnext');
      await shown(page, id);
    }
    assert.match(await page.textContent('#main'), /Last screen/);
    await page.click('#navback');
    await shown(page, '1_2');
  });
});
