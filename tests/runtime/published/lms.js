// The LMS course that kvcourse published, under the test LMS of the LMS run-time's tests (npm
// scorm-again's LMS-side API) on 127.0.0.1: started from its start page in the LMS's frame, its
// assessment answered right, the LMS holds passed with the score 100.
// Usage: node lms.js PUBLISHED WORK 12|2004   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const fs = require('fs');
const path = require('path');
const { launchBrowser, openCourse, startServer } = require('../lib/harness');
const { screensByName, answer, check } = require('./support');

const [published, work, version] = process.argv.slice(2);
const v = Number(version);

// The test LMS at the root, the published package as its SCO folder.
function layOut() {
  const root = path.join(work, 'lms' + v);
  fs.rmSync(root, { recursive: true, force: true });
  fs.mkdirSync(root, { recursive: true });
  const lms = path.join(__dirname, '..', 'lms', 'fixture');
  fs.copyFileSync(path.join(lms, 'lms.htm'), path.join(root, 'lms.htm'));
  fs.copyFileSync(path.join(__dirname, '..', 'node_modules', 'scorm-again', 'dist', 'scorm-again.js'),
    path.join(root, 'scorm-again.js'));
  fs.cpSync(published, path.join(root, 'sco'), { recursive: true });
  return root;
}

async function main() {
  const ids = screensByName(published);
  const root = layOut();
  const browser = await launchBrowser();
  const server = await startServer(root);
  const failures = [];
  try {
    const s = await openCourse(browser, { root, mode: 'http', server, page: 'lms.htm' });
    try {
      await s.page.evaluate((version) => startLms(version, 'frame', null, '', false), v);
      const frame = await (await s.page.waitForSelector('#sco')).contentFrame();
      // The start page leads on to the player page, which finds the LMS's API.
      await frame.waitForLoadState();
      if (!/content\/ind\.htm/.test(frame.url())) {
        await frame.click('a[href*="ind.htm"]');
      }
      await frame.waitForFunction(() => window.ksv && ksv.current && window.ksvScorm && ksvScorm.connected());
      await answer(frame, ids.q1, '#mcOption1');
      await answer(frame, ids.q2, '#mcOption1');
      const cmi = await s.page.evaluate(() => cmiJson());
      const got = v === 12
        ? { status: cmi.core.lesson_status, raw: String(cmi.core.score.raw) }
        : { status: cmi.success_status, raw: String(cmi.score.raw), completion: cmi.completion_status,
          scaled: String(cmi.score.scaled) };
      const want = v === 12 ? { status: 'passed', raw: '100' } : { status: 'passed', raw: '100', completion: 'completed', scaled: '1' };
      if (JSON.stringify(got) !== JSON.stringify(want)) {
        failures.push('SCORM ' + v + ': the LMS holds ' + JSON.stringify(got) + ', not ' + JSON.stringify(want));
      }
      s.check('the LMS course');
    } finally {
      await s.close();
    }
    if (server.outside.length) {
      failures.push('requests outside the folder: ' + server.outside.join(', '));
    }
  } catch (e) {
    failures.push(String(e && e.stack || e));
  } finally {
    await server.close();
    await browser.close();
  }
  check(failures, 'SCORM ' + v + ': passed with 100');
}

main().catch((e) => {
  process.stdout.write(String(e && e.stack || e) + '\n');
  process.exit(1);
});
