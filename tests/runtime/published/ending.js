// The end of a course that kvcourse published: every screen of the reading order has its page
// file, and Next on the last screen opens the done page; in the test LMS (npm scorm-again) the
// session then ends once, with nothing called after it and no call that left an error.
// Usage: node ending.js PUBLISHED WORK standalone|12|2004   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const fs = require('fs');
const path = require('path');
const { openCourse } = require('../lib/harness');
const { layOutLms, startSession, lmsRecord, ends } = require('./lms-frame');
const { runnable, showScreen, runCheck } = require('./support');

const [published, work, kind] = process.argv.slice(2);
const v = Number(kind);

// Checks the order's page files, shows the last screen and clicks Next.
async function toTheEnd(frame, failures) {
  const order = await frame.evaluate(() => ksv.order.map((id) => [id, ksv.pageFile(id)]));
  const missing = order.filter(([, file]) => !fs.existsSync(path.join(published, 'content', file)));
  if (order.length === 0 || missing.length) {
    failures.push('screens of the reading order without a page file: ' + JSON.stringify(missing));
  }
  await showScreen(frame, order[order.length - 1][0]);
  await frame.click('#navnext');
  await frame.waitForURL(/done\.htm$/, { timeout: 5000 });
}

// With the last screen's page file gone, Next on the screen before it names the missing file and
// stays there until the learner closes the notice (or presses Next again); then the course ends.
async function missingLastScreen(s, failures, close) {
  const page = s.page;
  const order = await page.evaluate(() => ksv.order.slice());
  await showScreen(page, order[order.length - 2]);
  await page.click('#navnext');
  await page.waitForSelector('#ksvLoadError', { timeout: 5000 });
  const notice = await page.textContent('#ksvLoadError span');
  const file = await page.evaluate((id) => ksv.pageFile(id), order[order.length - 1]);
  if (!notice.includes(file)) {
    failures.push('the notice reads "' + notice + '", not the missing ' + file);
  }
  // Long enough for a page change to have begun.
  await page.waitForTimeout(300);
  if (/done\.htm$/.test(page.url()) || !(await page.isVisible('#ksvLoadError'))) {
    failures.push('the notice of the missing last screen went before the learner closed it');
  }
  await page.click(close);
  await page.waitForURL(/done\.htm$/, { timeout: 5000 });
}

if (kind === 'standalone') {
  const root = runnable(published, work);
  runCheck(root, 'Next on the last screen ends the course', async ({ browser, server, failures }) => {
    for (const mode of ['file', 'http']) {
      const s = await openCourse(browser, { root, mode, server, page: 'content/ind.htm' });
      try {
        await s.page.waitForFunction(() => window.ksv && ksv.current);
        await toTheEnd(s.page, failures);
        s.check('the end of the course');
      } finally {
        await s.close();
      }
    }
    const order = await (async () => {
      const s = await openCourse(browser, { root, mode: 'file', server, page: 'content/ind.htm' });
      try {
        await s.page.waitForFunction(() => window.ksv && ksv.current);
        return await s.page.evaluate(() => ksv.order.map((id) => ksv.pageFile(id)));
      } finally {
        await s.close();
      }
    })();
    const gone = order[order.length - 1];
    fs.rmSync(path.join(root, 'content', gone));
    // The failed load of the missing file is the one error expected.
    const allowErrors = new RegExp(gone.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
    for (const [mode, close] of [['file', '#ksvLoadError button'], ['http', '#navnext']]) {
      const s = await openCourse(browser, { root, mode, server, page: 'content/ind.htm', allowErrors });
      try {
        await s.page.waitForFunction(() => window.ksv && ksv.current);
        await missingLastScreen(s, failures, close);
        s.check('the missing last screen (' + mode + ')');
      } finally {
        await s.close();
      }
    }
  });
} else {
  const root = layOutLms(published, work, 'end' + v);
  runCheck(root, 'SCORM ' + v + ': Next on the last screen ends the course and the session, once',
    async ({ browser, server, failures }) => {
      const { s, frame } = await startSession(browser, server, root, v, null);
      try {
        await toTheEnd(frame, failures);
        const record = await lmsRecord(s);
        const e = ends(record.calls, v);
        if (e.count !== 1 || e.after.length) {
          failures.push('the session ended ' + e.count + ' times, calls after the end: ' + e.after.join(', '));
        }
        if (record.errors.length) {
          failures.push('calls that left an error: ' + JSON.stringify(record.errors));
        }
        s.check('the end of the LMS course');
      } finally {
        await s.close();
      }
    });
}
