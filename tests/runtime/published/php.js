// The PHP web-database course that kvcourse published, served by php -S on 127.0.0.1 against a
// private MariaDB server started with the port and password the course was published for: a
// learner registers through the course's pages, answers the assessment, and Table1 holds the
// learner with the result.
// Usage: node php.js PUBLISHED WORK PORT PASSWORD   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const fs = require('fs');
const path = require('path');
const { launchBrowser, openCourse } = require('../lib/harness');
const { requireMore } = require('../lms/support');
const { startMariaDb, startPhp, missingServerTools } = require('../lms/servers');
const { screensByName, runnable, answer, check } = require('./support');

requireMore(missingServerTools());

const [published, work, port, password] = process.argv.slice(2);

async function main() {
  const ids = screensByName(published);
  const root = runnable(published, work);
  const failures = [];
  const db = await startMariaDb(path.join(work, 'db'), { port: Number(port), password });
  let php = null;
  let browser = null;
  try {
    db.sql(fs.readFileSync(path.join(__dirname, '..', '..', '..', 'data', 'source', 'schema', 'tables-mariadb.sql'),
      'utf8'), 'kvtest');
    php = await startPhp(root);
    browser = await launchBrowser();
    const s = await openCourse(browser, { mode: 'http', server: { base: php.origin + '/content/' }, page: 'ind.htm' });
    try {
      const page = s.page;
      // The course sends a learner who has not signed in to its sign-in page; registering leads back.
      await page.waitForURL(/signin\.htm$/);
      await page.click('#ksvOtherLink a');
      await page.waitForURL(/register\.htm$/);
      await page.waitForSelector('#pwd2');
      for (const [id, v] of Object.entries({ name: "O'Brien", id: '7', pwd: 'tr0ub4dor', pwd2: 'tr0ub4dor' })) {
        await page.fill('#' + id, v);
      }
      await page.click('#ksvSubmit');
      await page.waitForURL(/ind\.htm$/);
      await page.waitForFunction(() => window.ksv && ksv.current);
      await answer(page, ids.q1, '#mcOption1');
      await answer(page, ids.q2, '#mcOption1');
      const rows = () => db.sql("SELECT CourseCode, LearnerName, LearnerID, Score, Status FROM Table1", 'kvtest')
        .split('\n').filter(Boolean);
      const want = "FS-101\tO'Brien\t7\t100\tpassed";
      const end = Date.now() + 10000;
      while (rows().join('|') !== want && Date.now() < end) {
        await page.waitForTimeout(200);
      }
      if (rows().join('|') !== want) {
        failures.push('Table1 holds ' + JSON.stringify(rows()) + ', not ' + JSON.stringify([want]) + '\n' + php.log());
      }
      s.check('the PHP course');
    } finally {
      await s.close();
    }
  } catch (e) {
    failures.push(String(e && e.stack || e) + (php ? '\n' + php.log() : ''));
  } finally {
    if (browser) {
      await browser.close();
    }
    if (php) {
      await php.close();
    }
    await db.close();
  }
  check(failures, 'the learner and the result are in Table1');
}

main().catch((e) => {
  process.stdout.write(String(e && e.stack || e) + '\n');
  process.exit(1);
});
