// The SCORM adapter in Chromium against the LMS-side API of npm scorm-again: a test LMS page on
// 127.0.0.1 opens the fixture SCO in a frame or in a window of its own.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { suiteBrowser, openCourse, inEachMode, courseServer, closeSuite } = require('../lib/harness');
const { tempDir, runCases, main } = require('./support');
const { RUNTIME } = require('../lib/runtime-folder');

const NAMES = {
  12: { init: 'LMSInitialize', get: 'LMSGetValue', set: 'LMSSetValue', commit: 'LMSCommit', end: 'LMSFinish' },
  2004: { init: 'Initialize', get: 'GetValue', set: 'SetValue', commit: 'Commit', end: 'Terminate' },
};
const SESSION_TIME = {
  12: /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/,
  2004: /^P(?!$)(\d+Y)?(\d+M)?(\d+D)?(T(?=\d)(\d+H)?(\d+M)?(\d+(\.\d{1,2})?S)?)?$/,
};

function layOut() {
  const root = tempDir('lms');
  const fixture = path.join(__dirname, 'fixture');
  fs.mkdirSync(path.join(root, 'sco'));
  fs.copyFileSync(path.join(fixture, 'lms.htm'), path.join(root, 'lms.htm'));
  fs.copyFileSync(path.join(__dirname, '..', 'node_modules', 'scorm-again', 'dist', 'scorm-again.js'), path.join(root, 'scorm-again.js'));
  for (const f of ['index.htm', 'sco.js']) {
    fs.copyFileSync(path.join(fixture, 'sco', f), path.join(root, 'sco', f));
  }
  fs.copyFileSync(path.join(RUNTIME, 'PublishLMS', 'file', 'ksv_scorm.js'), path.join(root, 'sco', 'ksv_scorm.js'));
  return root;
}

// Opens the test LMS, launches the SCO, runs `steps` on the SCO's page and returns the recorded
// calls, the LMS's data model and what the SCO showed.
async function session(browser, server, root, c, initial, steps) {
  const s = await openCourse(browser, { root, mode: 'http', server, page: 'lms.htm' });
  try {
    const lms = s.page;
    const query = new URLSearchParams({ v: String(c.v), ...(c.query || {}) });
    if (c.how === 'window') {
      query.set('win', '1');
    }
    const popup = c.how === 'window' ? s.context.waitForEvent('page') : null;
    await lms.evaluate(([v, how, init, q, refuse]) => startLms(v, how, init, q, refuse),
                       [c.v, c.how, initial || null, query.toString(), Boolean(c.refuse)]);
    let sco;
    if (popup) {
      sco = await popup;
    } else {
      sco = await (await lms.waitForSelector('#sco')).contentFrame();
    }
    await sco.waitForFunction(() => {
      const state = document.getElementById('state');
      return state !== null && state.textContent.startsWith('running');
    });
    const shown = { state: await sco.textContent('#state'), resumed: await sco.textContent('#resumed') };
    await steps(sco);
    if (c.how === 'window') {
      await lms.waitForFunction(() => window.scoWindow.closed, null, { timeout: 5000 });
    }
    const calls = await lms.evaluate(() => window.calls);
    const errors = await lms.evaluate(() => window.errors);
    const cmi = await lms.evaluate(() => cmiJson());
    s.check(c.name);
    return { calls, errors, cmi, shown };
  } finally {
    await s.close();
  }
}

// Quit closes a course that runs in its own window, which can happen before the click returns.
async function quit(sco) {
  await sco.click('#quit', { noWaitAfter: true }).catch((e) => {
    if (!/has been closed/.test(String(e))) {
      throw e;
    }
  });
}

async function passAndQuit(sco) {
  await sco.click('#pass');
  await quit(sco);
}

function sets(calls, v) {
  const out = {};
  for (const [name, key, value] of calls) {
    if (name === NAMES[v].set) {
      out[key] = value;
    }
  }
  return out;
}

// initialise first, then values, then one commit, then terminate last; nothing after it.
function assertOrder(calls, v) {
  const n = NAMES[v];
  const names = calls.map((c) => c[0]);
  assert.strictEqual(names[0], n.init, 'the session starts with ' + n.init);
  assert.strictEqual(names.filter((x) => x === n.init).length, 1, 'initialised once');
  assert.strictEqual(names[names.length - 1], n.end, 'the session ends with ' + n.end);
  assert.strictEqual(names[names.length - 2], n.commit, 'a commit right before ' + n.end);
  const firstCommit = names.indexOf(n.commit);
  assert.ok(names.slice(1, firstCommit).some((x) => x === n.set), 'values are set before the commit');
  assert.ok(names.slice(firstCommit).every((x) => x === n.commit || x === n.end), 'no value after the commit');
  for (const call of calls) {
    if (call[0] === n.set) {
      assert.strictEqual(call[call.length - 1], 'true', 'the LMS accepted ' + call.slice(0, 3).join(' '));
    }
  }
}

function location(cmi, v) {
  return v === 12 ? cmi.core.lesson_location : cmi.location;
}

main(async () => {
  const root = layOut();
  // One Chromium and one server for every case: the LMS frame, the LMS window, file:// and http.
  const server = await courseServer(root);
  const browser = await suiteBrowser();
  try {
    // A passed assessment, in a frame and in a window, with the default and another exit value:
    // the finished attempt exits normally whatever the course's exit value for a left session.
    await runCases([
      { name: '1.2 in a frame', v: 12, how: 'frame', exit: '' },
      { name: '1.2 in a window, exit logout', v: 12, how: 'window', exit: '', query: { exit: 'logout' } },
      { name: '2004 in a frame', v: 2004, how: 'frame', exit: 'normal' },
      { name: '2004 in a window, exit suspend', v: 2004, how: 'window', exit: 'normal', query: { exit: 'suspend' } },
    ], async (c) => {
      const r = await session(browser, server, root, c, null, passAndQuit);
      assert.strictEqual(r.shown.state, 'running with LMS');
      assertOrder(r.calls, c.v);
      const s = sets(r.calls, c.v);
      if (c.v === 12) {
        assert.strictEqual(r.cmi.core.lesson_status, 'passed');
        assert.strictEqual(String(r.cmi.core.score.raw), '80');
        assert.strictEqual(String(r.cmi.core.score.max), '100');
        assert.match(s['cmi.core.session_time'], SESSION_TIME[12]);
        assert.strictEqual(s['cmi.core.exit'], c.exit);
      } else {
        assert.strictEqual(r.cmi.completion_status, 'completed');
        assert.strictEqual(r.cmi.success_status, 'passed');
        assert.strictEqual(String(r.cmi.score.scaled), '0.8');
        assert.strictEqual(String(r.cmi.score.raw), '80');
        assert.match(s['cmi.session_time'], SESSION_TIME[2004]);
        assert.strictEqual(s['cmi.exit'], c.exit);
      }
      assert.strictEqual(location(r.cmi, c.v), '3_1q');
      assert.strictEqual(r.cmi.suspend_data, 'answers=80');
    });

    // A session the learner leaves before the end takes the course's exit value; a failed attempt
    // is finished and exits normally too.
    await runCases([
      { name: '1.2 left before the end', v: 12, exit: 'suspend', steps: quit },
      { name: '1.2 left before the end, exit logout', v: 12, exit: 'logout', query: { exit: 'logout' }, steps: quit },
      { name: '2004 left before the end', v: 2004, exit: 'suspend', steps: quit },
      { name: '1.2 failed', v: 12, exit: '', steps: async (sco) => { await sco.click('#fail'); await quit(sco); } },
      { name: '2004 failed', v: 2004, exit: 'normal', steps: async (sco) => { await sco.click('#fail'); await quit(sco); } },
    ], async (c) => {
      const r = await session(browser, server, root, { ...c, how: 'frame' }, null, c.steps);
      assertOrder(r.calls, c.v);
      const s = sets(r.calls, c.v);
      assert.strictEqual(s[c.v === 12 ? 'cmi.core.exit' : 'cmi.exit'], c.exit);
    });

    // A relaunch after a suspended session: the LMS hands back location and suspend data.
    await runCases([
      { name: '1.2 relaunch with resume', v: 12, how: 'frame', resume: true },
      { name: '2004 relaunch with resume', v: 2004, how: 'frame', resume: true },
      { name: '1.2 relaunch without resume', v: 12, how: 'frame', resume: false },
      { name: '2004 relaunch in a window with resume', v: 2004, how: 'window', resume: true },
    ], async (c) => {
      const q = { resume: c.resume ? '1' : '0' };
      const first = await session(browser, server, root, { ...c, query: q }, null, passAndQuit);
      const initial = c.v === 12
        ? { 'cmi.core.entry': 'resume', 'cmi.core.lesson_location': first.cmi.core.lesson_location,
            'cmi.suspend_data': first.cmi.suspend_data, 'cmi.core.lesson_status': first.cmi.core.lesson_status }
        : { 'cmi.entry': 'resume', 'cmi.location': first.cmi.location, 'cmi.suspend_data': first.cmi.suspend_data };
      const second = await session(browser, server, root, { ...c, query: q }, initial, async (sco) => quit(sco));
      assert.strictEqual(second.shown.resumed, c.resume ? '3_1q|answers=80' : '');
      assertOrder(second.calls, c.v);
    });

    // A new attempt with resume allowed reads nothing the LMS has not initialised: no call leaves an
    // error, and there is nothing to resume.
    await runCases([
      { name: '1.2 new attempt with resume allowed', v: 12, how: 'frame', entry: { 'cmi.core.entry': 'ab-initio' } },
      { name: '2004 new attempt with resume allowed', v: 2004, how: 'frame', entry: { 'cmi.entry': 'ab-initio' } },
      { name: '2004 first launch, no entry, with resume allowed', v: 2004, how: 'window', entry: null },
    ], async (c) => {
      const r = await session(browser, server, root, { ...c, query: { resume: '1' } }, c.entry, passAndQuit);
      assert.deepStrictEqual(r.errors, []);
      assert.strictEqual(r.shown.resumed, '');
      assertOrder(r.calls, c.v);
    });

    // Protect-passed: a passed status stays after a later failed try, in a relaunch and in the
    // same session; without the option the failure is reported.
    await runCases([
      { name: '1.2 relaunch, protected', v: 12, protect: true, relaunch: true, want: 'passed' },
      { name: '1.2 relaunch, not protected', v: 12, protect: false, relaunch: true, want: 'failed' },
      { name: '2004 relaunch, protected', v: 2004, protect: true, relaunch: true, want: 'passed' },
      { name: '2004 relaunch, not protected', v: 2004, protect: false, relaunch: true, want: 'failed' },
      { name: '1.2 same session, protected', v: 12, protect: true, relaunch: false, want: 'passed' },
      { name: '2004 same session, protected', v: 2004, protect: true, relaunch: false, want: 'passed' },
    ], async (c) => {
      const cc = { ...c, how: 'frame', query: { protect: c.protect ? '1' : '0' } };
      let initial = null;
      let steps = async (sco) => { await sco.click('#pass'); await sco.click('#fail'); await quit(sco); };
      if (c.relaunch) {
        const first = await session(browser, server, root, cc, null, passAndQuit);
        initial = c.v === 12
          ? { 'cmi.core.lesson_status': first.cmi.core.lesson_status, 'cmi.core.score.raw': first.cmi.core.score.raw }
          : { 'cmi.success_status': first.cmi.success_status, 'cmi.completion_status': first.cmi.completion_status,
              'cmi.score.scaled': first.cmi.score.scaled, 'cmi.score.raw': first.cmi.score.raw };
        steps = async (sco) => { await sco.click('#fail'); await quit(sco); };
      }
      const r = await session(browser, server, root, cc, initial, steps);
      const status = c.v === 12 ? r.cmi.core.lesson_status : r.cmi.success_status;
      assert.strictEqual(status, c.want);
      const raw = c.v === 12 ? r.cmi.core.score.raw : r.cmi.score.raw;
      assert.strictEqual(String(raw), c.want === 'passed' ? '80' : '20', 'the score follows the status');
      assertOrder(r.calls, c.v);
    });

    // An LMS that refuses the session: the course runs with the notice and calls nothing more.
    await runCases([
      { name: '1.2 LMS refuses to initialise', v: 12, how: 'frame', refuse: true },
      { name: '2004 LMS refuses to initialise', v: 2004, how: 'window', refuse: true },
    ], async (c) => {
      const r = await session(browser, server, root, c, null, async (sco) => {
        await sco.click('#pass');
        assert.strictEqual(await sco.locator('#ksvLmsNotice').count(), 1, 'one notice');
        await quit(sco);
      });
      assert.strictEqual(r.shown.state, 'running');
      assert.deepStrictEqual(r.calls.map((x) => x[0]), [NAMES[c.v].init]);
    });

    // Without an API the course runs and says so once; from file:// and over http.
    await runCases([{ v: 12, name: 'no LMS (1.2)' }, { v: 2004, name: 'no LMS (2004)' }], async (c) => {
      await inEachMode(browser, root, 'sco/index.htm?v=' + c.v, async (s) => {
        const page = s.page;
        await page.waitForFunction(() => {
          const state = document.getElementById('state');
          return state !== null && state.textContent === 'running';
        });
        await page.click('#pass');
        await page.click('#fail');
        await page.click('#quit');
        assert.strictEqual(await page.textContent('#state'), 'quit', 'the course kept running');
        assert.strictEqual(await page.locator('#ksvLmsNotice').count(), 1, 'one notice');
        assert.match(await page.textContent('#ksvLmsNotice'), /No learning management system was found/);
      });
    });
  } finally {
    await closeSuite();
    fs.rmSync(root, { recursive: true, force: true });
  }
});
