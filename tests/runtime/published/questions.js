// The course of every question kind that kvcourse published, in Chromium from file:// and from a
// server: each kind answered right is judged right, a fill-in-the-blanks text holding a double
// quote shows it without a backslash, and the branching choice leads along its branch only.
// Usage: node questions.js PUBLISHED WORK   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const { suiteBrowser, closeSuite, inEachMode } = require('../lib/harness');
const { drag } = require('../lib/course-page');
const { screensByName, runnable, check } = require('./support');

const [published, work] = process.argv.slice(2);


// Screen name (as the test course names it) and how a learner answers it right.
const RIGHT = {
  mc: (p) => p.check('#mcOption1'),
  mcm: async (p) => { for (const n of [0, 1, 3]) await p.check('#mcOption' + n); },
  tf: (p) => p.check('#mcOption1'),
  fb: async (p) => { await p.fill('#fbBlank0', 'paris'); await p.fill('#fbBlank1', 'Deutschland'); },
  dd: async (p) => { await p.selectOption('#ddSelect0', 'wet'); await p.selectOption('#ddSelect1', 'cold'); },
  cp: async (p) => { await drag(p, '#cpDrag0', '#cpDrop0'); await drag(p, '#cpDrag1', '#cpDrop1'); },
  mp: async (p) => {
    for (const n of [0, 1, 2]) await drag(p, '#mpOption' + n, '.kv-mp-target[data-num="' + n + '"]');
  },
  pi: async (p) => { await p.click('#piTarget0'); await p.click('#piTarget1'); },
  sr: (p) => p.evaluate(() => {
    const el = document.getElementById('srInput');
    el.value = '7.5';
    el.dispatchEvent(new Event('input', { bubbles: true }));
  }),
  ft: (p) => p.fill('#optionFT', 'Plants need light to grow.'),
};

async function show(page, id) {
  await page.waitForFunction(() => window.ksv && ksv.current);
  await page.evaluate((want) => ksv.gotoNewPage(want), id);
  await page.waitForFunction((want) => document.getElementById('main').getAttribute('data-page') === want, id);
}
async function next(page) {
  const was = await page.evaluate(() => ksv.current.currentpage);
  await page.click('#navnext');
  await page.waitForFunction((w) => ksv.current && ksv.current.currentpage !== w, was);
  return page.evaluate(() => ksv.current.currentpage);
}
async function done(page) {
  await page.click('#ksvDone');
  await page.waitForSelector('#ksvFeedback:not([hidden])', { timeout: 3000 }).catch(() => {});
  const text = await page.evaluate(() => {
    const f = document.getElementById('ksvFeedback');
    return f && !f.hidden ? document.getElementById('ksvFeedbackText').textContent : null;
  });
  if (text !== null) {
    await page.click('#ksvFeedbackOk');
  }
  return text;
}

async function main() {
  const ids = screensByName(published);
  const root = runnable(published, work);
  const browser = await suiteBrowser();
  const failures = [];
  try {
    await inEachMode(browser, root, 'content/ind.htm', async (s) => {
      const p = s.page;
      for (const [name, answer] of Object.entries(RIGHT)) {
        const id = ids[name];
        await show(p, id);
        await answer(p);
        const said = await done(p);
        const result = await p.evaluate((q) => ksv.quiz.results[q] || null, id);
        if (!result || result.correct !== true) {
          failures.push(s.mode + ' ' + name + ' (' + id + '): judged ' + JSON.stringify(result) + ', feedback ' + JSON.stringify(said));
        }
      }
      await show(p, ids.fb);
      const text = await p.textContent('#main');
      if (!text.includes('The "city of light" is') || text.includes('\\')) {
        failures.push(s.mode + ' fb shows ' + JSON.stringify(text));
      }
      // The long path (option B): its screen follows, the short path's is passed over.
      await show(p, ids.branch);
      await p.check('#mcOption1');
      await done(p);
      const walked = [await next(p), await next(p)];
      if (walked.join() !== [ids['long path'], ids['the end']].join()) {
        failures.push(s.mode + ' after the long path: ' + walked.join(' ') + ', key ' +
          JSON.stringify(await p.evaluate(() => ksvPrefs.branching.key)));
      }
    });
  } catch (e) {
    failures.push(String(e && e.stack || e));
  } finally {
    await closeSuite();   // the browser and the course's server of inEachMode
  }
  check(failures, 'every kind judged right, the branch followed');
}

main().catch((e) => {
  process.stdout.write(String(e && e.stack || e) + '\n');
  process.exit(1);
});
