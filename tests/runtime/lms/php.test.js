// The PHP server scripts of a web-database course against a real MariaDB server, through the
// course's own sign-in and registration pages in Chromium.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { suiteBrowser, closeSuite, openCourse, launchBrowser } = require('../lib/harness');
const { tempDir, requireMore, runCases, main } = require('./support');
const { startMariaDb, startPhp, missingServerTools, which } = require('./servers');
const { layOutCourse } = require('./course');
const { CourseClient } = require('./client');
const http = require('http');
const { freePort } = require('./servers');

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


// A server of its own port: the pages of another origin (same site at 127.0.0.1, another site at
// 127.0.0.2) that an attacker would serve.
async function startOtherOrigin(pages) {
  const port = await freePort();
  const serve = (req, res) => {
    const html = pages[req.url.slice(1)];
    res.writeHead(html === undefined ? 404 : 200, { 'Content-Type': 'text/html; charset=utf-8' });
    res.end(html || '');
  };
  const servers = [http.createServer(serve), http.createServer(serve)];
  await Promise.all(['127.0.0.1', '127.0.0.2'].map((host, i) => new Promise((resolve, reject) => {
    servers[i].once('error', reject);
    servers[i].listen(port, host, resolve);
  })));
  return { sameSite: 'http://127.0.0.1:' + port + '/', otherSite: 'http://127.0.0.2:' + port + '/',
           close: () => Promise.all(servers.map((x) => new Promise((resolve) => x.close(resolve)))) };
}

// An attacker's page: a form sent on load (into a frame when target is set), or a no-cors fetch.
function formPage(action, fields, { enctype, target } = {}) {
  const inputs = Object.entries(fields).map(([k, v]) =>
    '<input type="hidden" name=\'' + k + '\' value=\'' + v + '\'>').join('');
  return '<!DOCTYPE html><html><body>' + (target ? '<iframe name="' + target + '"></iframe>' : '') +
    '<form id="f" method="POST" action="' + action + '"' + (enctype ? ' enctype="' + enctype + '"' : '') +
    (target ? ' target="' + target + '"' : '') + '>' + inputs + '</form><script>' +
    'document.getElementById("f").submit();' +
    (target ? 'document.querySelector("iframe").onload = function () { document.title = "sent"; };' : '') +
    '</script></body></html>';
}

function fetchPage(action, body) {
  return '<!DOCTYPE html><html><body><script>fetch(' + JSON.stringify(action) + ', { method: "POST", mode: "no-cors", ' +
    'credentials: "include", headers: { "Content-Type": "text/plain" }, body: ' + JSON.stringify(body) + ' })' +
    '.finally(function () { document.title = "sent"; });</script></body></html>';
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
      course_code: "FS-101 'basic'", course_name: 'Fire safety', email_to: null, DBERRORSIGNIN: 'No database for sign-in',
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

    const learnerRow = (name) => rows("SELECT Score, Status, TimeSpent, Bookmark FROM Table1 WHERE LearnerName = '" +
                                      name + "'")[0];
    const everything = () => [rows('SELECT * FROM Table1 ORDER BY RecordID'), rows('SELECT COUNT(*) FROM Table2')];

    // A record changes only what it sends; what it sends must be right.
    const ada = new CourseClient(base);
    assert.ok((await ada.signIn({ name: 'Ada', id: '11', pwd: 'analytical', pwd2: 'analytical' }, 'checkregister')).json.ok);
    const full = ['75', 'passed', '10', '2_1q'];
    await runCases([
      { name: 'a whole record is stored', fields: { status: 'passed', score: '75', time: '10', bookmark: '2_1q' }, ok: true, want: full },
      { name: 'an empty record is refused and changes nothing', fields: {}, ok: false, want: full },
      { name: 'a score without a status is refused', fields: { score: '20', time: '3', bookmark: '9_9q' }, ok: false, want: full },
      { name: 'a status alone keeps the score and the bookmark', fields: { status: 'completed' }, ok: true, want: ['75', 'completed', '10', '2_1q'] },
      { name: 'a score written 1e2 is refused', fields: { status: 'passed', score: '1e2' }, ok: false, want: ['75', 'completed', '10', '2_1q'] },
      { name: 'a score above 100 is refused', fields: { status: 'passed', score: '100.5' }, ok: false, want: ['75', 'completed', '10', '2_1q'] },
      { name: 'a negative score is refused', fields: { status: 'passed', score: '-1' }, ok: false, want: ['75', 'completed', '10', '2_1q'] },
      { name: 'an empty score is refused', fields: { status: 'passed', score: '' }, ok: false, want: ['75', 'completed', '10', '2_1q'] },
      { name: 'a score with blanks is refused', fields: { status: 'passed', score: ' 80' }, ok: false, want: ['75', 'completed', '10', '2_1q'] },
      { name: 'a hexadecimal score is refused', fields: { status: 'passed', score: '0x50' }, ok: false, want: ['75', 'completed', '10', '2_1q'] },
      { name: 'a status outside the vocabulary is refused', fields: { status: 'PASSED', score: '90' }, ok: false, want: ['75', 'completed', '10', '2_1q'] },
      { name: 'a time that is not whole seconds is refused', fields: { status: 'failed', time: '1.5' }, ok: false, want: ['75', 'completed', '10', '2_1q'] },
      { name: 'a score of many decimals is stored with two', fields: { status: 'failed', score: '66.6666', time: '5' }, ok: true, want: ['66.67', 'failed', '15', '2_1q'] },
      { name: '100.0 is stored as 100', fields: { status: 'passed', score: '100.0' }, ok: true, want: ['100', 'passed', '15', '2_1q'] },
      { name: 'a whole-number score sent as a number', fields: { status: 'passed', score: 0 }, ok: true, want: ['0', 'passed', '15', '2_1q'] },
    ], async (c) => {
      const r = await ada.call('writedata', c.fields);
      assert.strictEqual(r.json && r.json.ok, c.ok, r.text);
      assert.deepStrictEqual(learnerRow('Ada'), c.want);
    });
    // A bookmark alone (the screen shown) moves only the bookmark and the time.
    const bea = new CourseClient(base);
    assert.ok((await bea.signIn({ name: 'Bea', id: '12', pwd: 'difference', pwd2: 'difference' }, 'checkregister')).json.ok);
    await runCases([
      { name: 'a bookmark before any result', fields: { bookmark: '1_1q', time: '4' }, ok: true, want: ['', '', '4', '1_1q'] },
      { name: 'a result with its bookmark', fields: { status: 'failed', score: '40', bookmark: '2_1q' }, ok: true, want: ['40', 'failed', '4', '2_1q'] },
      { name: 'a bookmark alone keeps the result', fields: { bookmark: '4_2q', time: '2' }, ok: true, want: ['40', 'failed', '6', '4_2q'] },
      { name: 'a time alone is refused', fields: { time: '2' }, ok: false, want: ['40', 'failed', '6', '4_2q'] },
      { name: 'an empty bookmark alone is refused', fields: { bookmark: '' }, ok: false, want: ['40', 'failed', '6', '4_2q'] },
    ], async (c) => {
      const r = await bea.call('writedata', c.fields);
      assert.strictEqual(r.json && r.json.ok, c.ok, r.text);
      assert.deepStrictEqual(learnerRow('Bea'), c.want);
    });
    await runCases([
      { name: 'a free-text answer without its question id is refused', fields: { question: 'Why?', answer: 'So.' }, ok: false },
      { name: 'a free-text answer without the answer is refused', fields: { qid: '5_1f', question: 'Why?' }, ok: false },
      { name: 'an empty answer is an answer', fields: { qid: '5_1f', question: 'Why?', answer: '' }, ok: true },
    ], async (c) => {
      const [, texts] = everything();
      const r = await ada.call('recordtext', c.fields);
      assert.strictEqual(r.json && r.json.ok, c.ok, r.text);
      assert.strictEqual(Number(everything()[1][0][0]), Number(texts[0][0]) + (c.ok ? 1 : 0));
    });

    // Requests that are not the course page's: refused before any session is opened or issued.
    const mallory = new CourseClient(base);
    assert.ok((await mallory.signIn({ name: 'Mallory', id: '13', pwd: 'mallory', pwd2: 'mallory' }, 'checkregister')).json.ok);
    const attempts = {
      writedata: { status: 'failed', score: '0', bookmark: 'evil' },
      recordtext: { qid: 'x', question: 'x', answer: 'planted' },
      checksignin: { name: 'Mallory', id: '13', pwd: 'mallory' },
      checkregister: { name: 'Eve', id: '14', pwd: 'eve', pwd2: 'eve' },
    };
    await runCases([
      { name: 'a page on another port of the host (same site)', opts: { origin: 'http://127.0.0.1:1' }, status: 403 },
      { name: 'a page of a sibling host', opts: { origin: php.origin.replace('127.0.0.1', 'localhost') }, status: 403 },
      { name: 'another origin named by the Referer alone', opts: { origin: null, referer: 'http://127.0.0.1:1/a.htm' }, status: 403 },
      { name: 'neither Origin nor Referer', opts: { origin: null }, status: 403 },
      { name: 'a form body', opts: { contentType: 'application/x-www-form-urlencoded', body: 'status=failed&score=0&name=Mallory&id=13&pwd=mallory' }, status: 415 },
      { name: 'a text/plain body', opts: { contentType: 'text/plain', body: '{"status":"failed","score":"0"}' }, status: 415 },
      { name: 'no token', opts: { token: null }, status: 403 },
      { name: 'a wrong token', opts: { token: 'f'.repeat(64) }, status: 403 },
      { name: 'the token without the session cookie', opts: { cookie: null }, status: 403 },
      { name: 'a session id the server never issued', opts: { cookie: 'a'.repeat(32) }, status: 403 },
      { name: 'the token of another session', opts: { token: 'MALLORY' }, status: 403 },
    ], async (c) => {
      const before = everything();
      for (const [script, fields] of Object.entries(attempts)) {
        const opts = { ...c.opts, keepCookie: false };
        if (opts.token === 'MALLORY') {
          opts.token = mallory.token;
        }
        const r = await ada.call(script, fields, opts);
        assert.strictEqual(r.status, c.status, script + ': ' + r.text);
        assert.strictEqual(r.json && r.json.ok, false, script);
        assert.strictEqual(r.sessionCookie, null, script + ' issued a session');
      }
      assert.deepStrictEqual(everything(), before, 'nothing changed');
      assert.deepStrictEqual(learnerRow('Ada'), ['0', 'passed', '15', '2_1q']);
    });
    await runCases([
      { name: 'a record without a session is given none', script: 'writedata', origin: undefined },
      { name: 'the session of another origin is not started', script: 'session', origin: 'http://localhost:1' },
    ], async (c) => {
      const stranger = new CourseClient(base);
      const r = await stranger.call(c.script, { status: 'passed' }, c.origin ? { origin: c.origin } : {});
      assert.strictEqual(r.status, 403, r.text);
      assert.strictEqual(r.sessionCookie, null);
    });

    // In the browser: another origin's pages change nothing; the learner keeps her session; a
    // result that is refused is shown, kept and sent again; a sign-in in another tab does not
    // take her results.
    await runCases([{ name: "other origins' forms and fetches, a lost session and a sign-in in another tab" }], async () => {
      // A browser that reaches 127.0.0.2 too, another site of this machine.
      const own = await launchBrowser({ args: ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1, EXCLUDE 127.0.0.2'] });
      const s = await openCourse(own, { mode: 'http', server: { base }, page: 'register.htm' });
      const { page, context } = s;
      const state = () => page.textContent('#state');
      const record = async () => {
        await page.evaluate(() => { document.getElementById('state').textContent = ''; });
        await page.click('#record');
        await page.waitForFunction(() => document.getElementById('state').textContent.startsWith('recorded'));
        return state();
      };
      await fill(page, { name: 'Grace', id: '12', pwd: 'cobol1959', pwd2: 'cobol1959' });
      await page.waitForURL(/ind\.htm$/);
      await page.waitForFunction(() => document.getElementById('state').textContent.startsWith('signed in'));
      assert.strictEqual(await record(), 'recorded ok');
      const cookie = await sessionCookie(context);
      const before = everything();
      const inc = base + 'include/';
      const evil = { status: 'failed', score: '0', bookmark: 'evil' };
      const other = await startOtherOrigin({
        'form.htm': formPage(inc + 'writedata.php', evil, { target: 'sink' }),
        'plain.htm': formPage(inc + 'writedata.php', { '{"status":"failed","score":"0","x":"': '"}' },
                              { target: 'sink', enctype: 'text/plain' }),
        'fetch.htm': fetchPage(inc + 'writedata.php', JSON.stringify(evil)),
        'top.htm': formPage(inc + 'writedata.php', evil),
        'login.htm': formPage(inc + 'checksignin.php', { name: 'Mallory', id: '13', pwd: 'mallory' }),
      });
      try {
        const attacker = await context.newPage();
        for (const origin of [other.sameSite, other.otherSite]) {
          for (const name of ['form.htm', 'plain.htm', 'fetch.htm']) {
            await attacker.goto(origin + name);
            await attacker.waitForFunction(() => document.title === 'sent');
          }
          for (const name of ['top.htm', 'login.htm']) {
            await attacker.goto(origin + name);
            await attacker.waitForURL(/include\/\w+\.php$/);
          }
        }
        await attacker.close();
      } finally {
        await other.close();
      }
      assert.deepStrictEqual(everything(), before, 'no row changed');
      assert.strictEqual(await sessionCookie(context), cookie, 'the learner keeps her session');
      assert.strictEqual(await record(), 'recorded ok');
      assert.deepStrictEqual(learnerRow('Grace'), ['80', 'passed', '84', '3_1q']);

      // The session lost: the learner is told, the result kept, and sent again on request.
      const cookies = await context.cookies();
      await context.clearCookies();
      assert.strictEqual(await record(), 'recorded Please sign in first.');
      assert.strictEqual(await page.textContent('#ksvRecordNotice'), 'Your result was not recorded. Please sign in first.Try again');
      assert.ok(await page.isVisible('#ksvRecordNotice'));
      assert.strictEqual((await page.evaluate(() => ksvCredentials.pending())).length, 1);
      await context.addCookies(cookies);
      await page.click('#ksvRecordRetry');
      await page.waitForFunction(() => document.getElementById('ksvRecordNotice').hidden);
      assert.strictEqual((await page.evaluate(() => ksvCredentials.pending())).length, 0);
      assert.deepStrictEqual(learnerRow('Grace'), ['80', 'passed', '126', '3_1q']);

      // Another tab of the browser signs in as Mallory: Grace's page records nothing into his row
      // and, opened again, sends her to sign in; signed in again, her kept result is sent.
      const second = await context.newPage();
      await second.goto(base + 'signin.htm');
      await fill(second, { name: 'Mallory', id: '13', pwd: 'mallory' });
      await second.waitForURL(/ind\.htm$/);
      await second.close();
      const malloryRow = learnerRow('Mallory');
      assert.strictEqual(await record(), 'recorded Please sign in first.');
      assert.deepStrictEqual(learnerRow('Mallory'), malloryRow);
      await page.reload();
      await page.waitForURL(/signin\.htm$/);
      await page.waitForFunction(() => document.getElementById('ksvMessage').textContent !== '');
      assert.strictEqual(await page.textContent('#ksvMessage'),
                         'Your session on the course server has ended or belongs to another learner. Please sign in again.');
      await fill(page, { name: 'Grace', id: '12', pwd: 'cobol1959' });
      await page.waitForURL(/ind\.htm$/);
      await page.waitForFunction((want) => document.querySelector('#ksvRecordNotice') === null &&
        !sessionStorage.getItem('ksv_pending_course'), null);
      assert.deepStrictEqual(learnerRow('Grace'), ['80', 'passed', '168', '3_1q']);
      assert.deepStrictEqual(learnerRow('Mallory'), malloryRow);
      assert.deepStrictEqual(s.errors.filter((e) => !/\b(403|415)\b|favicon\.ico/.test(e)), []);
      await s.close();
      await own.close();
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
