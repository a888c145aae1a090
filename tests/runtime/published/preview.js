// The screen preview against the published course, in Chromium from file://: the question screen
// the preview shows is the page a learner gets, its options of the same kind (radio buttons for a
// question with one answer), Done, and after a wrong answer the same feedback.
// Usage: node preview.js PUBLISHED PREVIEW WORK SCREEN-NAME   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const fs = require('fs');
const path = require('path');
const { openCourse } = require('../lib/harness');
const { screensByName, runnable, showScreen, runCheck } = require('./support');

const [published, preview, work, name] = process.argv.slice(2);

// What the learner meets on the question shown: the options, Done, and the feedback of the first
// option chosen.
async function questionSeen(page) {
  await page.waitForSelector('#ksvDone', { timeout: 5000 });
  const seen = await page.evaluate(() => ({
    options: Array.from(document.querySelectorAll('#main input[name^="mcOption"]')).map((i) => i.type + ' ' +
      (i.labels[0] ? i.labels[0].textContent.trim() : '')),
    done: (document.getElementById('ksvDone') || {}).textContent,
  }));
  await page.check('#main input[name^="mcOption"] >> nth=0');
  await page.click('#ksvDone');
  await page.waitForSelector('#ksvFeedback', { state: 'visible', timeout: 5000 });
  seen.feedback = (await page.textContent('#ksvFeedback')).trim();
  return seen;
}

const root = runnable(published, path.join(work, 'published'));
const shown = runnable(preview, path.join(work, 'preview'));
// The program's window opens preview.HTA as a page; Chromium from file:// only by an .htm name.
fs.copyFileSync(path.join(shown, 'content', 'preview.HTA'), path.join(shown, 'content', 'preview.htm'));
runCheck(root, 'the preview of "' + name + '" is its published page', async ({ browser, failures }) => {
  const id = screensByName(published)[name];
  const p = await openCourse(browser, { root, page: 'content/ind.htm' });
  let learner;
  try {
    await p.page.waitForFunction(() => window.ksv && ksv.current);
    await showScreen(p.page, id);
    learner = await questionSeen(p.page);
    p.check('the published screen');
  } finally {
    await p.close();
  }
  const v = await openCourse(browser, { root: shown, page: 'content/preview.htm' });
  try {
    await v.page.waitForFunction((want) => document.getElementById('main').getAttribute('data-page') === want, id,
      { timeout: 5000 });
    const previewed = await questionSeen(v.page);
    if (JSON.stringify(previewed) !== JSON.stringify(learner)) {
      failures.push('the preview shows ' + JSON.stringify(previewed) + ', the learner gets ' + JSON.stringify(learner));
    }
    if (!learner.options.length || !learner.options.every((o) => o.startsWith('radio '))) {
      failures.push('the question of one answer shows ' + JSON.stringify(learner.options));
    }
    v.check('the preview');
  } finally {
    await v.close();
  }
});
