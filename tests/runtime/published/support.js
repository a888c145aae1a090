// Helpers of the checks on courses that kvcourse published: the screens by name, a copy to run
// from, and the report and exit status.
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const { launchBrowser, startServer } = require('../lib/harness');

// Screen name -> publish id, read from the page files of the published content folder.
function screensByName(published) {
  const content = path.join(published, 'content');
  const ids = {};
  for (const file of fs.readdirSync(content).filter((f) => /\.js$/.test(f))) {
    let name = null;
    try {
      vm.runInNewContext(fs.readFileSync(path.join(content, file), 'utf8'), { ksv: { updatePage(o) { name = o.pagename; ids[name] = String(o.currentpage); } } });
    } catch (e) {
      // not a page file
    }
  }
  return ids;
}

// A fresh copy of the published folder under work (the browser checks write nothing into it).
function runnable(published, work) {
  const root = path.join(work, path.basename(published));
  fs.rmSync(root, { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  fs.cpSync(published, root, { recursive: true });
  return root;
}

// Resolves when the page or frame shows the screen `id`.
function shows(page, id) {
  return page.waitForFunction((want) => document.getElementById('main').getAttribute('data-page') === want, id,
    { timeout: 5000 });
}

// Shows the screen as a link to it does.
async function showScreen(page, id) {
  await page.evaluate((want) => ksv.gotoNewPage(want), id);
  await shows(page, id);
}

// Picks the option of the question shown, Done; the feedback, when the course shows one
// (assessments show none unless asked), is closed.
async function judge(page, id, option) {
  await page.check(option);
  await page.click('#ksvDone');
  await page.waitForFunction((q) => ksv.quiz.results[q], id);
  if (await page.isVisible('#ksvFeedback')) {
    await page.click('#ksvFeedbackOk');
  }
}

// Shows the question screen, picks the option, Done.
async function answer(page, id, option) {
  await showScreen(page, id);
  await judge(page, id, option);
}

// From a course page that sends the learner to sign in: registers through the course's pages and
// waits for the course to start again.
async function register(page, who) {
  await page.waitForURL(/signin\.htm$/);
  await page.click('#ksvOtherLink a');
  await page.waitForURL(/register\.htm$/);
  await page.waitForSelector('#pwd2');
  for (const [id, v] of Object.entries(who)) {
    await page.fill('#' + id, v);
  }
  await page.click('#ksvSubmit');
  await page.waitForURL(/ind\.htm$/);
  await page.waitForFunction(() => window.ksv && ksv.current);
}

function check(failures, what) {
  if (failures.length) {
    process.stdout.write(failures.join('\n') + '\n');
    process.exit(1);
  }
  process.stdout.write(what + '\n');
}

// A check's run against the course's own server: body(failures, keep) starts what it needs and
// gives each peer or browser to keep, which closes them when the run ends, the last first; an
// error is a failure, with the logs of the peers that keep one. Reports as check does.
function serverCheck(what, body) {
  const run = async () => {
    const failures = [];
    const peers = [];
    try {
      await body(failures, (peer) => {
        peers.push(peer);
        return peer;
      });
    } catch (e) {
      failures.push(String(e && e.stack || e) + peers.filter((p) => p.log).map((p) => '\n' + p.log()).join(''));
    } finally {
      for (const peer of peers.reverse()) {
        await peer.close();
      }
    }
    check(failures, what);
  };
  run().catch((e) => {
    process.stdout.write(String(e && e.stack || e) + '\n');
    process.exit(1);
  });
}

// A check's run: one Chromium and a server of the folder root; body({ browser, server, failures })
// adds what it finds wrong, and a request outside the folder is wrong too. Reports as check does.
// launch: the options of launchBrowser.
function runCheck(root, what, body, launch = {}) {
  const run = async () => {
    const failures = [];
    const browser = await launchBrowser(launch);
    const server = await startServer(root);
    try {
      await body({ browser, server, failures });
      if (server.outside.length) {
        failures.push('requests outside the folder: ' + server.outside.join(', '));
      }
    } catch (e) {
      failures.push(String(e && e.stack || e));
    } finally {
      await server.close();
      await browser.close();
    }
    check(failures, what);
  };
  run().catch((e) => {
    process.stdout.write(String(e && e.stack || e) + '\n');
    process.exit(1);
  });
}

module.exports = { screensByName, runnable, shows, showScreen, judge, answer, register, check, runCheck, serverCheck };
