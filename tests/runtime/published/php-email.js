// The PHP web-database course that kvcourse published with a free-text question whose answers are
// e-mailed, served by php -S whose mail() hands each message to a script that keeps it in a file,
// against a private MariaDB server: a learner registers and answers; with "on" one message reaches
// the configured address with the answer and the learner, and learner text never becomes a header;
// with "off" nothing is sent, not even when the page asks for it.
// Usage: node php-email.js PUBLISHED WORK PORT PASSWORD on|off ADDRESS
//        (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { launchBrowser, openCourse } = require('../lib/harness');
const { requireMore } = require('../lms/support');
const { startMariaDb, startPhp, missingServerTools } = require('../lms/servers');
const { screensByName, runnable, showScreen, register, serverCheck } = require('./support');

const [published, work, port, password, sending, address] = process.argv.slice(2);
const on = sending === 'on';
requireMore(missingServerTools());

// A sendmail for mail(): each message into a file of its own, whole before it bears its name.
function captureScript(folder) {
  const script = path.join(folder, 'sendmail.sh');
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(script, '#!/bin/sh\nf="' + folder + '/mail-$$"\ncat > "$f.part" && mv "$f.part" "$f.eml"\n',
    { mode: 0o755 });
  return script;
}

// The messages' file names (named by the sender's process id, so in no order).
function messageNames(folder) {
  return fs.readdirSync(folder).filter((f) => f.endsWith('.eml'));
}

function messages(folder) {
  return messageNames(folder).map((f) => fs.readFileSync(path.join(folder, f), 'latin1'));
}

// The one message not among `seen`.
function newMessage(folder, seen) {
  const fresh = messageNames(folder).filter((f) => !seen.includes(f));
  assert.strictEqual(fresh.length, 1, 'one new message: ' + fresh);
  return fs.readFileSync(path.join(folder, fresh[0]), 'latin1');
}

// Resolves when the folder holds `count` messages (the folder is watched).
function whenMessages(folder, count, ms = 15000) {
  return new Promise((resolve, reject) => {
    const watcher = fs.watch(folder, () => look());
    const guard = setTimeout(() => finish(new Error('no ' + count + ' messages within ' + ms / 1000 + ' s')), ms);
    function finish(error) {
      clearTimeout(guard);
      watcher.close();
      if (error) {
        reject(error);
      } else {
        resolve(messages(folder));
      }
    }
    function look() {
      if (messages(folder).length >= count) {
        finish();
      }
    }
    look();
  });
}

function decodeWords(value) {
  return value.replace(/=\?UTF-8\?B\?([^?]*)\?=\s*/gi, (m, b64) => Buffer.from(b64, 'base64').toString('latin1'));
}

// { headers: [[name, value]], body } of a message, headers unfolded and decoded, the
// quoted-printable body decoded, line ends made \n.
function parse(raw) {
  const at = raw.search(/\r?\n\r?\n/);
  const head = raw.slice(0, at).replace(/\r?\n[ \t]+/g, ' ');
  const headers = head.split(/\r?\n/).map((line) => {
    const colon = line.indexOf(':');
    return [line.slice(0, colon).trim().toLowerCase(), decodeWords(line.slice(colon + 1).trim())];
  });
  const qp = raw.slice(at).replace(/^\r?\n\r?\n/, '').replace(/=\r?\n/g, '')
    .replace(/=([0-9A-F]{2})/g, (m, hex) => String.fromCharCode(parseInt(hex, 16)));
  const utf8 = (s) => Buffer.from(s, 'latin1').toString('utf8');
  return { headers: headers.map(([n, v]) => [n, utf8(v)]), body: utf8(qp).replace(/\r\n/g, '\n') };
}

function header(message, name) {
  return message.headers.filter(([n]) => n === name).map(([, v]) => v);
}

serverCheck(on ? 'the answer reached the configured address alone' : 'nothing was e-mailed', async (failures, keep) => {
  const ids = screensByName(published);
  const root = runnable(published, work);
  const mail = path.join(work, 'mail');
  fs.rmSync(mail, { recursive: true, force: true });
  const sendmail = captureScript(mail);
  const db = keep(await startMariaDb(path.join(work, 'db'), { port: Number(port), password }));
  db.sql(fs.readFileSync(path.join(root, 'content', 'include', 'tables-mariadb.sql'), 'utf8'), 'kvtest');
  const php = keep(await startPhp(root, { sendmail_path: sendmail }));
  const browser = keep(await launchBrowser());
  const s = keep(await openCourse(browser, { mode: 'http', server: { base: php.origin + '/content/' }, page: 'ind.htm' }));
  const page = s.page;
  const emailRequests = [];
  page.on('request', (r) => {
    if (/emailtext\.php$/.test(r.url())) {
      emailRequests.push(r.url());
    }
  });
  await register(page, { name: 'Ada Lovelace', id: 'AL-7', pwd: 'analytical', pwd2: 'analytical' });
  await showScreen(page, ids.ft);
  await page.fill('#optionFT', 'Fire needs oxygen: été.\r\nBcc: x@y\nThe end');
  const sent = await page.inputValue('#optionFT');
  await page.click('#ksvDone');
  await page.waitForFunction((q) => ksv.quiz.results[q], ids.ft);
  const otherRecipients = (m) => m.headers.filter(([n]) => ['bcc', 'cc'].includes(n));
  let seen = [];
  if (on) {
    const m = parse((await whenMessages(mail, 1))[0]);
    seen = messageNames(mail);
    assert.deepStrictEqual(header(m, 'to'), [address], 'the configured address alone receives it');
    assert.deepStrictEqual(otherRecipients(m), [], 'no other recipient');
    assert.match(header(m, 'subject')[0], /Ada Lovelace \(AL-7\)/);
    assert.ok(m.body.includes('Response:\n' + sent.replace(/\r\n?/g, '\n') + '\n'), m.body);
    assert.ok(m.body.includes('Learner: Ada Lovelace\nLearner ID: AL-7\n'), m.body);
    assert.ok(m.body.includes('Course: E-mailed answers\n'), m.body);
    assert.match(header(m, 'content-type')[0], /^text\/plain; charset=UTF-8$/);
  }
  // What reaches the subject from the page (the question's id) cannot add a header.
  const reply = await page.evaluate(() => ksvAjax.post('emailtext', { qid: 'Q1\r\nBcc: x@y\nCc: z@y',
                                                                       question: 'Why?', answer: 'So.\r\nBcc: x@y' }));
  if (on) {
    assert.deepStrictEqual(reply, { ok: true });
    await whenMessages(mail, 2);
    const m = parse(newMessage(mail, seen));
    assert.deepStrictEqual(header(m, 'to'), [address]);
    assert.deepStrictEqual(otherRecipients(m), []);
    assert.match(header(m, 'subject')[0], /answered Q1 Bcc: x@y Cc: z@y$/);
    assert.ok(m.body.includes('Response:\nSo.\nBcc: x@y\n'), m.body);
  } else {
    assert.strictEqual(reply.ok, false, 'a course that e-mails nothing refuses to');
    assert.deepStrictEqual(emailRequests.length, 1, 'the page asked only when told to: ' + emailRequests);
    assert.deepStrictEqual(messages(mail), [], 'nothing was sent');
    // The refusal is a 403 reply, which the browser reports on its console too.
    s.errors.splice(0, s.errors.length, ...s.errors.filter((e) => !/\b403\b.*emailtext\.php/.test(e)));
  }
  s.check('the e-mailing PHP course');
});
