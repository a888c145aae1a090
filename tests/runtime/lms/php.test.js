// The PHP server scripts of a web-database course against a real MariaDB server, through the
// course's own sign-in and registration pages in Chromium.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { suiteBrowser, closeSuite, openCourse } = require('../lib/harness');
const { tempDir, requireMore, runCases, main } = require('./support');
const { startMariaDb, startPhp, missingServerTools, which } = require('./servers');
const { layOutCourse } = require('./course');

requireMore(missingServerTools());

const PREFS = {
  signin: true, selfRegister: true, reqUsername: true, labelName: 'Your name', reqID: true, labelID: 'Staff number',
  reqPwd: true, labelPwd: 'Password', labelPwd2: 'Re-enter Password', record: true, webDB: true,
  table: 'Table1', table2: 'Table2',
};

function passwordVerifies(password, hash) {
  const out = execFileSync(which('php'), ['-r', 'echo password_verify($argv[1], $argv[2]) ? "yes" : "no";',
                                          password, hash]);
  return out.toString() === 'yes';
}

async function fill(page, values) {
  for (const [id, v] of Object.entries(values)) {
    await page.fill('#' + id, v);
  }
  await page.click('#ksvSubmit');
}

// Rules of axe-core that the page breaks, by rule id.
async function accessibilityViolations(page) {
  await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  const result = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
}

async function sessionCookie(context) {
  const c = (await context.cookies()).find((x) => x.name === 'KVSESSID');
  return c ? c.value : null;
}

main(async () => {
  const dir = tempDir('php');
  const db = await startMariaDb(path.join(dir, 'db'));
  let php = null;
  let browser = null;
  try {
    db.sql(fs.readFileSync(path.join(__dirname, '..', '..', '..', 'data', 'source', 'schema', 'tables-mariadb.sql'),
                           'utf8'), 'kvtest');
    const root = path.join(dir, 'site');
    layOutCourse(root, 'php', PREFS, {
      database_DSN: null, database_type: 'mysql', database_host: '127.0.0.1:' + db.port, database_user: db.user,
      database_password: db.password, database_database: db.database, database_persistent: 'false',
      table1: 'Table1', table2: 'Table2', name_required: 'true', id_required: 'true', pwd_required: 'true',
      course_code: "FS-101 'basic'", course_name: 'Fire safety', DBERRORSIGNIN: 'No database for sign-in',
      DBERRORREGISTER: 'No database for registration',
    });
    php = await startPhp(root);
    browser = await suiteBrowser();
    const base = php.origin + '/content/';
    const open = (page) => openCourse(browser, { mode: 'http', server: { base }, page });
    const rows = (sql) => db.sql(sql, 'kvtest').split('\n').filter((l) => l !== '').map((l) => l.split('\t'));

    await runCases([{ name: 'register, record and free text reach their tables' }], async () => {
      const s = await open('ind.htm');
      const page = s.page;
      await page.waitForURL(/signin\.htm$/);
      assert.strictEqual(await page.textContent('label[for=name]'), 'Your name', 'labels come from ksvPrefs');
      assert.strictEqual(await page.textContent('label[for=id]'), 'Staff number');
      assert.deepStrictEqual(await accessibilityViolations(page), [], 'the sign-in page');
      await page.click('#ksvOtherLink a');
      await page.waitForURL(/register\.htm$/);
      await page.waitForSelector('#pwd2');
      assert.deepStrictEqual(await accessibilityViolations(page), [], 'the registration page');
      await fill(page, { name: "O'Brien", id: '7', pwd: 'tr0ub4dor', pwd2: 'tr0ub4dor' });
      await page.waitForURL(/ind\.htm$/);
      await page.waitForFunction(() => document.getElementById('state').textContent.startsWith('signed in'));
      assert.strictEqual(await page.textContent('#state'), "signed in as O'Brien (7) at -");
      await page.click('#record');
      await page.waitForFunction(() => document.getElementById('state').textContent.startsWith('recorded'));
      assert.strictEqual(await page.textContent('#state'), 'recorded ok');
      const answer = 'Because & <b>"it burns"</b>; DROP TABLE Table2; --';
      await page.fill('#answer', answer);
      await page.click('#text');
      await page.waitForFunction(() => document.getElementById('state').textContent.startsWith('answer'));
      assert.strictEqual(await page.textContent('#state'), 'answer ok');
      s.check('registration');
      await s.close();

      const [learner] = rows("SELECT CourseCode, LearnerName, LearnerID, PasswordHash, Score, Status, TimeSpent, " +
                             "Bookmark FROM Table1 WHERE LearnerName = 'O\\'Brien'");
      assert.deepStrictEqual([learner[0], learner[1], learner[2]], ["FS-101 'basic'", "O'Brien", '7']);
      assert.notStrictEqual(learner[3], 'tr0ub4dor', 'the password is not stored as typed');
      assert.ok(!learner[3].includes('tr0ub4dor'));
      assert.ok(passwordVerifies('tr0ub4dor', learner[3]), 'the stored hash verifies the password');
      assert.ok(!passwordVerifies('tr0ub4dor!', learner[3]));
      assert.deepStrictEqual(learner.slice(4), ['80', 'passed', '42', '3_1q']);
      assert.deepStrictEqual(rows('SELECT LearnerName, QuestionID, Question, Answer FROM Table2'),
                             [["O'Brien", '5_1f', 'Why?', answer]]);
    });

    // Sign-in attempts; the quoted names are data, never part of a statement.
    await runCases([
      { name: 'a name that is SQL text does not sign in', who: { name: "' OR '1'='1", id: "' OR '1'='1", pwd: "' OR '1'='1" }, ok: false },
      { name: "O'Brien with a password that is SQL text", who: { name: "O'Brien", id: '7', pwd: "' OR '1'='1" }, ok: false },
      { name: "O'Brien with a wrong identifier", who: { name: "O'Brien", id: '8', pwd: 'tr0ub4dor' }, ok: false },
      { name: "O'Brien with his password", who: { name: "O'Brien", id: '7', pwd: 'tr0ub4dor' }, ok: true },
    ], async (c) => {
      const s = await open('signin.htm');
      const { page, context } = s;
      await fill(page, { name: 'nobody', id: '0', pwd: 'x' });
      await page.waitForFunction(() => document.getElementById('ksvMessage').textContent !== '');
      const before = await sessionCookie(context);
      assert.ok(before, 'a failed attempt has a session too');
      await fill(page, c.who);
      if (c.ok) {
        await page.waitForURL(/ind\.htm$/);
        await page.waitForFunction(() => document.getElementById('state').textContent.startsWith('signed in'));
        assert.strictEqual(await page.textContent('#state'), "signed in as O'Brien (7) at 3_1q");
        const after = await sessionCookie(context);
        assert.ok(after && after !== before, 'the session id is renewed at sign-in');
      } else {
        await page.waitForFunction(() => document.getElementById('ksvMessage').textContent !== '' &&
                                         !document.getElementById('ksvSubmit').disabled);
        assert.strictEqual(await page.textContent('#ksvMessage'), 'The sign-in details are not correct.');
        assert.match(page.url(), /signin\.htm$/);
        const reply = await page.evaluate(() => ksvCredentials.recordData({ score: 0, status: 'failed', bookmark: 'x' }));
        assert.deepStrictEqual(reply, { ok: false, message: 'Please sign in first.' });
        // The refusal is a 403 reply, which the browser reports on its console too.
        s.errors.splice(0, s.errors.length, ...s.errors.filter((e) => !/\b403\b.*writedata\.php/.test(e)));
      }
      s.check(c.name);
      await s.close();
    });

    await runCases([{ name: "the name ' OR '1'='1 is stored verbatim" }], async () => {
      const s = await open('register.htm');
      const page = s.page;
      await fill(page, { name: "' OR '1'='1", id: '9', pwd: 'second', pwd2: 'second' });
      await page.waitForURL(/ind\.htm$/);
      await page.goto(base + 'register.htm');
      await fill(page, { name: "' OR '1'='1", id: '9', pwd: 'other', pwd2: 'other' });
      await page.waitForFunction(() => document.getElementById('ksvMessage').textContent !== '');
      assert.strictEqual(await page.textContent('#ksvMessage'), 'These details are registered already: please sign in.');
      s.check('second registration');
      await s.close();
      assert.deepStrictEqual(rows('SELECT LearnerName, LearnerID FROM Table1 ORDER BY RecordID'),
                             [["O'Brien", '7'], ["' OR '1'='1", '9']]);
    });

    // What the server gives to requests that are not the course's.
    await runCases([
      { name: 'the configuration is not served', url: 'include/kvconfig.php', method: 'GET', status: 403, body: '' },
      { name: 'the database layer is not served', url: 'adodb/kvpdo.php', method: 'GET', status: 403, body: '' },
      { name: 'the messages are not served', url: 'include/msg.php', method: 'GET', status: 403, body: '' },
      { name: 'an endpoint takes POST only', url: 'include/writedata.php', method: 'GET', status: 405 },
    ], async (c) => {
      const r = await fetch(base + c.url, { method: c.method });
      assert.strictEqual(r.status, c.status);
      const body = await r.text();
      if (c.body !== undefined) {
        assert.strictEqual(body, c.body);
      }
      assert.ok(!body.includes(db.password), 'no secret in the reply');
    });
  } finally {
    await closeSuite();
    if (php) {
      await php.close();
    }
    await db.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
