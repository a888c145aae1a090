// An app or remote course talks to its tracking server on another origin: the sign-in and the
// records go to ksvPrefs.appURL + <script>.asp with the learner's token in the X-KV-Token header
// and without cookies.
// A stand-in tracking server on 127.0.0.1 answers as the ASP tracking scripts do.
'use strict';
const assert = require('assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const { suiteBrowser, closeSuite, startServer } = require('../lib/harness');
const { tempDir, runCases, main } = require('./support');
const { layOutCourse } = require('./course');

const TOKEN = 'a1'.repeat(32);

// Records each request; with cors false it sends no CORS header, as a misconfigured server.
function trackingServer(cors) {
  const seen = [];
  const server = http.createServer((req, res) => {
    let body = '';
    req.on('data', (d) => { body += d; });
    req.on('end', () => {
      seen.push({ method: req.method, url: req.url, cookie: req.headers.cookie || '',
                  token: req.headers['x-kv-token'], fields: Object.fromEntries(new URLSearchParams(body)) });
      const headers = { 'Content-Type': 'application/json' };
      if (cors) {
        Object.assign(headers, { 'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Methods': 'POST, OPTIONS',
                                 'Access-Control-Allow-Headers': 'Content-Type, X-KV-Token' });
      }
      if (req.method === 'OPTIONS') {
        res.writeHead(204, headers);
        res.end();
        return;
      }
      const reply = req.url.endsWith('/checksignin.asp')
        ? { ok: true, name: 'Ann', id: '3', bookmark: '2_1', token: TOKEN } : { ok: true };
      res.writeHead(200, headers);
      res.end(JSON.stringify(reply));
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: 'http://127.0.0.1:' + server.address().port + '/tracking/', seen,
    close: () => new Promise((done) => { server.close(() => done()); server.closeAllConnections(); }),
  })));
}

main(async () => {
  const browser = await suiteBrowser();
  try {
    await runCases([
      { name: 'sign-in and records reach the tracking server', cors: true },
      { name: 'a tracking server without CORS headers gives the database message', cors: false },
    ], async (c) => {
      const tracking = await trackingServer(c.cors);
      const root = tempDir('app');
      layOutCourse(root, 'app', {
        signin: true, selfRegister: false, reqUsername: true, labelName: 'Name', reqID: true, labelID: 'ID',
        reqPwd: true, labelPwd: 'Password', record: true, webDB: true, appURL: tracking.url,
        str: { dberrorsignin: 'Tracking server unreachable.\\nTry later.' },
      });
      const site = await startServer(root);
      const context = await browser.newContext();
      try {
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(String(e)));
        await page.goto(site.base + 'content/signin.htm');
        await page.fill('#name', 'Ann');
        await page.fill('#id', '3');
        await page.fill('#pwd', 'secret');
        await page.click('#ksvSubmit');
        if (!c.cors) {
          await page.waitForFunction(() => document.getElementById('ksvMessage').textContent !== '');
          assert.strictEqual(await page.textContent('#ksvMessage'), 'Tracking server unreachable.\nTry later.');
          return;
        }
        await page.waitForURL(/ind\.htm$/);
        await page.waitForFunction(() => document.getElementById('state').textContent.startsWith('signed in'));
        await page.click('#record');
        await page.waitForFunction(() => document.getElementById('state').textContent.startsWith('recorded'));
        assert.strictEqual(await page.textContent('#state'), 'recorded ok');
        const posts = tracking.seen.filter((r) => r.method === 'POST');
        assert.deepStrictEqual(posts.map((r) => r.url), ['/tracking/checksignin.asp', '/tracking/writedata.asp']);
        assert.deepStrictEqual(posts[0].fields, { name: 'Ann', id: '3', pwd: 'secret' });
        assert.deepStrictEqual(posts[1].fields, { score: '80', status: 'passed', time: '42', bookmark: '3_1q' });
        assert.deepStrictEqual(posts.map((r) => r.token), ['', TOKEN], 'the token goes in its header once handed out');
        assert.ok(posts.every((r) => r.cookie === ''), 'no cookie goes to the tracking server');
        const kept = await page.evaluate(() => window.sessionStorage.getItem('ksv_learner_course'));
        assert.ok(!kept.includes('secret'), 'the password is not kept in the browser');
        assert.deepStrictEqual(errors, []);
      } finally {
        await context.close();
        await site.close();
        await tracking.close();
        fs.rmSync(root, { recursive: true, force: true });
      }
    });
  } finally {
    await closeSuite();
  }
});
