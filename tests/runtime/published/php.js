// The PHP web-database course that kvcourse published, served by php -S (or by a private Apache
// with mod_php) on 127.0.0.1 against a private MariaDB server started with the port and password
// the course was published for, its tables made from the schema the course carries: a learner
// registers through the course's pages, answers the assessment, and Table1 holds the learner with
// the result. Under Apache the course's deny rules keep its configuration and connection files
// from being served.
// Usage: node php.js PUBLISHED WORK PORT PASSWORD [apache]
//        (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const fs = require('fs');
const path = require('path');
const { launchBrowser, openCourse } = require('../lib/harness');
const { requireMore } = require('../lms/support');
const { startMariaDb, startPhp, startApache, missingServerTools, missingApacheTools } = require('../lms/servers');
const { screensByName, runnable, answer, showScreen, judge, register, serverCheck } = require('./support');

const [published, work, port, password, serverKind] = process.argv.slice(2);
const apache = serverKind === 'apache';
requireMore(missingServerTools().concat(apache ? missingApacheTools() : []));

// What no request may read, under Apache: each answers 403 or 404 and tells nothing.
const DENIED = ['content/include/kvconfig.php', 'content/include/kvdb.php', 'content/include/kvinc.php',
  'content/include/common.php', 'content/include/msg.php', 'content/include/.htaccess',
  'content/include/tables-mariadb.sql', 'content/adodb/kvpdo.php', 'content/adodb/drivers/kv_drivers.php',
  'content/adodb/lang/kv_lang_en.php', 'content/adodb/.htaccess'];

async function deniedFiles(origin) {
  const faults = [];
  for (const file of DENIED) {
    for (const method of ['GET', 'POST']) {
      const r = await fetch(origin + '/' + file, { method });
      const body = await r.text();
      if (![403, 404].includes(r.status) || body.includes(password) || body.includes('kvConfig')) {
        faults.push(method + ' ' + file + ' answered ' + r.status + ': ' + body.slice(0, 200));
      }
    }
  }
  return faults;
}

serverCheck('the learner and the result are in Table1', async (failures, keep) => {
  const ids = screensByName(published);
  const root = runnable(published, work);
  const db = keep(await startMariaDb(path.join(work, 'db'), { port: Number(port), password }));
  const setup = fs.readFileSync(path.join(root, 'database-setup.txt'), 'utf8');
  if (!setup.includes('content/include/kvconfig.php') || !setup.includes('content/include/tables-mariadb.sql')) {
    failures.push('database-setup.txt names neither the connection settings nor the schema:\n' + setup);
  }
  db.sql(fs.readFileSync(path.join(root, 'content', 'include', 'tables-mariadb.sql'), 'utf8'), 'kvtest');
  const php = keep(apache ? await startApache(root, path.join(work, 'apache')) : await startPhp(root));
  if (apache) {
    failures.push(...await deniedFiles(php.origin));
  }
  const browser = keep(await launchBrowser());
  const s = keep(await openCourse(browser, { mode: 'http', server: { base: php.origin + '/content/' }, page: 'ind.htm' }));
  const page = s.page;
  // The course sends a learner who has not signed in to its sign-in page; registering leads back.
  await register(page, { name: "O'Brien", id: '7', pwd: 'tr0ub4dor', pwd2: 'tr0ub4dor' });
  // Each screen shown is the learner's bookmark, before any result is recorded.
  await showScreen(page, ids.q1);
  const bookmark = () => db.sql("SELECT CONCAT(Bookmark, '|', Status) FROM Table1 WHERE LearnerName = 'O''Brien'", 'kvtest').trim();
  const marked = ids.q1 + '|';
  for (const until = Date.now() + 10000; bookmark() !== marked && Date.now() < until;) {
    await page.waitForTimeout(200);
  }
  if (bookmark() !== marked) {
    failures.push('before any answer the row holds ' + JSON.stringify(bookmark()) + ', not ' + JSON.stringify(marked));
  }
  await judge(page, ids.q1, '#mcOption1');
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
});
