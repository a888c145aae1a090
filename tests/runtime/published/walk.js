// A published course walked by Enter on Next from its first screen to its end, every question
// answered right or wrong: the names of the screens shown are the ones expected, in their order
// ("a+b": those screens in any order), the result screen holds the final text, no screen shows a
// placeholder in braces, and each screen is announced (the page title and the main region name it,
// the polite live region of Chromium's accessibility tree says it) while the focus stays on Next.
// Standalone courses are walked from file:// and over HTTP, LMS courses in the test LMS's frame,
// whose learner's name the result screen then shows.
// Usage: node walk.js PUBLISHED WORK EXPECTED right|wrong FINALTEXT [lms]
//   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const fs = require('fs');
const path = require('path');
const { openCourse } = require('../lib/harness');
const { runnable, runCheck } = require('./support');
const { layOutLms, startSession } = require('./lms-frame');

const [published, work, expected, answers, finalText, where] = process.argv.slice(2);
const LEARNER = 'Lovelace, Ada';

// Whether the names shown are the expected ones; "a+b" takes those screens in any order.
function matches(shown, want) {
  let at = 0;
  for (const part of want.split('|')) {
    const names = part.split('+');
    const got = shown.slice(at, at + names.length);
    if (JSON.stringify(got.slice().sort()) !== JSON.stringify(names.slice().sort())) {
      return false;
    }
    at += names.length;
  }
  return at === shown.length;
}

// The first of the promises to resolve to a value other than null, or null when all do.
function firstOf(promises) {
  return new Promise((resolve) => {
    let left = promises.length;
    for (const p of promises) {
      p.then((v) => {
        if (v !== null) {
          resolve(v);
        } else if (--left === 0) {
          resolve(null);
        }
      });
    }
  });
}

// The polite live regions' texts and the main region's name in the accessibility tree.
async function announced(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const text = (n) => (n.role && n.role.value === 'StaticText' ? n.name.value :
      (n.childIds || []).map((c) => (byId.has(c) ? text(byId.get(c)) : '')).join(''));
    const polite = (n) => (n.properties || []).some((p) => p.name === 'live' && p.value.value === 'polite');
    const role = (n, r) => n.role && n.role.value === r && !n.ignored;
    return {
      live: nodes.filter((n) => role(n, 'status') && polite(n)).map(text),
      main: nodes.filter((n) => role(n, 'main')).map((n) => (n.name ? n.name.value : '')),
    };
  } finally {
    await cdp.detach();
  }
}

// Answers the question shown, right or wrong, and closes its feedback.
async function answer(frame, right) {
  await frame.evaluate((r) => {
    const flags = String(ksv.answer(ksv.current.currentpage)).split(',').map((x) => x === '01');
    // In the order written, whatever order the options are shown in.
    const inputs = Array.from(document.querySelectorAll('#main input[name^="mcOption"]'))
      .sort((a, b) => Number(a.value) - Number(b.value));
    const pick = r ? inputs.filter((el, i) => flags[i]) : [inputs.find((el, i) => !flags[i])];
    pick.forEach((el) => el.click());
  }, right);
  await frame.click('#ksvDone');
  await frame.waitForFunction(() => ksv.quiz.results[ksv.current.currentpage]);
  if (await frame.isVisible('#ksvFeedback')) {
    await frame.click('#ksvFeedbackOk');
  }
}

// Walks the course shown in frame (page: its tab, for the accessibility tree, or null).
async function walk(frame, page, failures, tag) {
  await frame.waitForFunction(() => window.ksv && ksv.current);
  const shown = [];
  let result = '';
  for (let step = 0; step < 100; step++) {
    const s = await frame.evaluate(() => ({
      id: String(ksv.current.currentpage),
      name: String(ksv.current.pagename || '').replace(/\s+/g, ' ').trim(),
      text: document.getElementById('main').innerText,
      title: document.title,
      focus: document.activeElement && document.activeElement.id,
      question: !!(ksv.quiz.current && !ksv.quiz.current.finished),
      result: !!(ksvPrefs.fps || []).includes(String(ksv.current.currentpage)),
    }));
    shown.push(s.name);
    result = s.result ? s.text : result;
    const token = /\{[a-z]+\}/i.exec(s.text);
    if (token) {
      failures.push(tag + ': ' + s.name + ' shows ' + token[0]);
    }
    if (s.title.indexOf(s.name) !== 0) {
      failures.push(tag + ': the page title of ' + s.name + ' is ' + JSON.stringify(s.title));
    }
    if (step > 0 && s.focus !== 'navnext') {
      failures.push(tag + ': after Next the focus is on ' + s.focus + ', not on Next');
    }
    if (page) {
      const a = await announced(page);
      if (!a.live.includes(s.name)) {
        failures.push(tag + ': ' + s.name + ' is not announced; live regions say ' + JSON.stringify(a.live));
      }
      if (!a.main.includes(s.name)) {
        failures.push(tag + ': the main region is named ' + JSON.stringify(a.main) + ', not ' + s.name);
      }
    }
    if (s.question) {
      await answer(frame, answers === 'right');
    }
    await frame.focus('#navnext');
    const ended = frame.waitForURL(/done\.htm/, { timeout: 5000 }).then(() => 'ended', () => null);
    await frame.press('#navnext', 'Enter');
    const moved = frame.waitForFunction((was) => window.ksv && ksv.current && String(ksv.current.currentpage) !== was,
      s.id, { timeout: 5000 }).then(() => 'moved', () => null);
    const outcome = await firstOf([ended, moved]);
    if (outcome !== 'moved') {
      if (outcome !== 'ended') {
        failures.push(tag + ': Next on ' + s.name + ' neither shows a screen nor ends the course');
      }
      break;
    }
  }
  if (!matches(shown, expected)) {
    failures.push(tag + ': the screens shown were ' + shown.join('|') + ', expected ' + expected);
  }
  if (result.indexOf(finalText) < 0) {
    failures.push(tag + ': the result screen does not say "' + finalText + '": ' + JSON.stringify(result));
  }
  return result;
}

if (where === 'lms') {
  const prefs = fs.readdirSync(path.join(published, 'content', 'scripts')).find((f) => /_prefs\.js$/.test(f));
  const version = /LMSversion = 2004/.test(fs.readFileSync(path.join(published, 'content', 'scripts', prefs), 'utf8')) ? 2004 : 12;
  const root = layOutLms(published, work, 'walk');
  runCheck(root, 'walked in the LMS frame in order', async ({ browser, server, failures }) => {
    const name = version === 2004 ? 'cmi.learner_name' : 'cmi.core.student_name';
    const { s, frame } = await startSession(browser, server, root, version, { [name]: LEARNER });
    try {
      const result = await walk(frame, null, failures, 'LMS ' + version);
      if (result.indexOf(LEARNER) < 0) {
        failures.push('the result screen does not name the learner: ' + JSON.stringify(result));
      }
      s.check('the walk in the LMS');
    } finally {
      await s.close();
    }
  });
} else {
  const root = runnable(published, work);
  runCheck(root, 'walked in order from file:// and over HTTP', async ({ browser, server, failures }) => {
    for (const mode of ['file', 'http']) {
      const s = await openCourse(browser, { root, mode, server, page: 'content/ind.htm' });
      try {
        await walk(s.page, s.page, failures, mode);
        s.check('the walk');
      } finally {
        await s.close();
      }
    }
  });
}
