// A LAN course opened from file:// keeps sign-in and records in the browser: they survive a
// reload and a restart of the browser on the same profile.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');
const { requireTools, CHROMIUM } = require('../lib/requirements');
const { tempDir, runCases, main } = require('./support');
const { layOutCourse } = require('./course');

requireTools();

function watch(page) {
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') {
      page.errors.push(m.text());
    }
  });
  return page;
}

const PREFS = {
  signin: true, selfRegister: true, reqUsername: true, labelName: 'Name', reqID: true, labelID: 'ID', reqPwd: true,
  labelPwd: 'Password', labelPwd2: 'Re-enter Password', record: true, localDB: true, table: 'Table1', table2: 'Table2',
};

async function withProfile(profile, body) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM, headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-sync'],
  });
  try {
    const page = watch(context.pages()[0] || await context.newPage());
    await body(page);
    assert.deepStrictEqual(page.errors, []);
  } finally {
    await context.close();
  }
}

async function fill(page, values) {
  for (const [id, v] of Object.entries(values)) {
    await page.fill('#' + id, v);
  }
  await page.click('#ksvSubmit');
}

const state = (page, start) => page.waitForFunction((s) => document.getElementById('state').textContent.startsWith(s),
                                                    start);

main(async () => {
  const dir = tempDir('lan');
  const root = path.join(dir, 'course');
  layOutCourse(root, 'lan', PREFS);
  const profile = path.join(dir, 'profile');
  const url = 'file://' + path.join(root, 'content', 'ind.htm');
  try {
    await runCases([{ name: 'records survive a reload and a restart' }], async () => {
      await withProfile(profile, async (page) => {
        await page.goto(url);
        await page.waitForURL(/signin\.htm$/);
        await page.click('#ksvOtherLink a');
        await page.waitForURL(/register\.htm$/);
        await fill(page, { name: "O'Brien", id: '7', pwd: 'pw one', pwd2: 'pw one' });
        await page.waitForURL(/ind\.htm$/);
        await state(page, 'signed in');
        await page.click('#record');
        await state(page, 'recorded');
        assert.strictEqual(await page.textContent('#state'), 'recorded ok');
        await page.fill('#answer', 'kept <here>');
        await page.click('#text');
        await state(page, 'answer');
        await page.reload();
        await state(page, 'signed in');
        const records = await page.evaluate(() => ksvAjax.localRecords());
        assert.deepStrictEqual(records.learners, [{ name: "O'Brien", id: '7', score: '80', status: 'passed', time: 42,
                                                    bookmark: '3_1q', hasPassword: true }]);
        assert.deepStrictEqual(records.answers.map((a) => [a.name, a.qid, a.answer]), [["O'Brien", '5_1f', 'kept <here>']]);
        // What a record does not send stays as it was: a bookmark alone, then a status alone.
        await page.evaluate(() => ksvCredentials.recordBookmark('4_1q'));
        await page.evaluate(() => ksvCredentials.recordData({ status: 'completed', time: 0 }));
        const later = await page.evaluate(() => ksvAjax.localRecords());
        assert.deepStrictEqual(later.learners.map((l) => [l.score, l.status, l.bookmark]), [['80', 'completed', '4_1q']]);
        await page.evaluate(() => ksvCredentials.recordBookmark('3_1q'));
      });
      await withProfile(profile, async (page) => {
        await page.goto(url);
        await page.waitForURL(/signin\.htm$/);
        await fill(page, { name: "O'Brien", id: '7', pwd: 'wrong' });
        await page.waitForFunction(() => document.getElementById('ksvMessage').textContent !== '');
        assert.strictEqual(await page.textContent('#ksvMessage'), 'The sign-in details are not correct.');
        await fill(page, { name: "O'Brien", id: '7', pwd: 'pw one' });
        await page.waitForURL(/ind\.htm$/);
        await state(page, 'signed in');
        assert.strictEqual(await page.textContent('#state'), "signed in as O'Brien (7) at 3_1q", 'the bookmark is back');
        const stored = await page.evaluate(() => new Promise((resolve) => {
          const r = indexedDB.open('ksv_course');
          r.onsuccess = () => {
            const all = r.result.transaction('learners').objectStore('learners').getAll();
            all.onsuccess = () => resolve(all.result.map((l) => l.hash));
          };
        }));
        assert.strictEqual(stored.length, 1);
        assert.match(stored[0], /^pbkdf2-sha256\$\d+\$[0-9a-f]{32}\$[0-9a-f]{64}$/);
        assert.ok(!stored[0].includes('pw one'));
      });
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
