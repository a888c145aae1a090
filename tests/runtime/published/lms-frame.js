// The test LMS of the LMS run-time's tests (npm scorm-again's LMS-side API) on 127.0.0.1 with a
// published package as its SCO folder, and the sessions of a learner in its frame.
'use strict';
const fs = require('fs');
const path = require('path');
const { openCourse } = require('../lib/harness');

// The test LMS at the root, the published package as its SCO folder.
function layOutLms(published, work, tag) {
  const root = path.join(work, 'lms' + tag);
  fs.rmSync(root, { recursive: true, force: true });
  fs.mkdirSync(root, { recursive: true });
  const lms = path.join(__dirname, '..', 'lms', 'fixture');
  fs.copyFileSync(path.join(lms, 'lms.htm'), path.join(root, 'lms.htm'));
  fs.copyFileSync(path.join(__dirname, '..', 'node_modules', 'scorm-again', 'dist', 'scorm-again.js'),
    path.join(root, 'scorm-again.js'));
  fs.cpSync(published, path.join(root, 'sco'), { recursive: true });
  return root;
}

// Opens the test LMS holding `initial` (flattened data model values, or null), launches the
// package in its frame and resolves to { s, frame } once the player has found the LMS: s is the
// session of lib/browser.js, frame the course's frame. The start page leads on to the player.
// random: the value Math.random gives in the course's pages (their shuffles), when set.
async function startSession(browser, server, root, v, initial, random) {
  const s = await openCourse(browser, { root, mode: 'http', server, page: 'lms.htm' });
  if (random !== undefined) {
    await s.context.addInitScript((r) => { Math.random = () => r; }, random);
  }
  await s.page.evaluate(([version, values]) => startLms(version, 'frame', values, '', false), [v, initial || null]);
  const frame = await (await s.page.waitForSelector('#sco')).contentFrame();
  await frame.waitForLoadState();
  if (!/content\/ind\.htm/.test(frame.url())) {
    await frame.click('a[href*="ind.htm"]');
  }
  await frame.waitForFunction(() => window.ksv && window.ksvScorm && ksvScorm.connected() &&
    (ksv.current || document.getElementById('ksvDialog')));
  return { s, frame };
}

// The calls the LMS answered, those that set an error ([call, args..., 'error', code]) and its data model.
function lmsRecord(s) {
  return s.page.evaluate(() => ({ calls: window.calls, errors: window.errors, cmi: cmiJson() }));
}

// The learner leaves: the LMS takes the course's frame away.
function leave(s) {
  return s.page.evaluate(() => document.getElementById('sco').remove());
}

const CALLS = {
  12: { init: 'LMSInitialize', set: 'LMSSetValue', end: 'LMSFinish' },
  2004: { init: 'Initialize', set: 'SetValue', end: 'Terminate' },
};

// How often the session was ended, and the names of the calls after the first end.
function ends(calls, v) {
  const names = calls.map((c) => c[0]);
  const first = names.indexOf(CALLS[v].end);
  return { count: names.filter((n) => n === CALLS[v].end).length, after: first < 0 ? [] : names.slice(first + 1) };
}

module.exports = { layOutLms, startSession, lmsRecord, leave, ends, CALLS };
