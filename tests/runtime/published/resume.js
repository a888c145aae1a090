// Two LMS sessions of the assessment course that kvcourse published with resume allowed, under the
// test LMS (npm scorm-again): the learner judges two questions (one right, one wrong) and leaves
// on the third; the LMS starts the second session from what the first one stored, the learner
// resumes on the third question with both judgements kept, answers the last two right and the
// LMS holds 75. Neither session makes a call that leaves an error; each ends once. With random,
// the course shuffles its questions, each session otherwise than the other: the second presents
// them in the order of the first.
// Usage: node resume.js PUBLISHED WORK 12|2004 [random]   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const { layOutLms, startSession, lmsRecord, leave, ends } = require('./lms-frame');
const { screensByName, shows, showScreen, judge, runCheck } = require('./support');

const [published, work, version, random] = process.argv.slice(2);
const v = Number(version);
const ids = screensByName(published);
const root = layOutLms(published, work, 'resume' + v);
// Math.random in each session's pages: none (the course's own), or two that shuffle otherwise.
const RANDOM = random ? [0, 0.99] : [undefined, undefined];
// The questions of the assessment as the session presents them. Every question's right answer
// is its second option, the wrong one its first.
const presented = (frame) => frame.evaluate(() => ksv.order.filter((id) => ksv.quiz.inAssessment(id)));

async function next(frame, id) {
  await frame.click('#navnext');
  await shows(frame, id);
}

function sessionFaults(record, what, failures) {
  if (record.errors.length) {
    failures.push(what + ': calls that left an error: ' + JSON.stringify(record.errors));
  }
  const e = ends(record.calls, v);
  if (e.count !== 1 || e.after.length) {
    failures.push(what + ': ended ' + e.count + ' times, calls after the end: ' + e.after.join(', '));
  }
}

// A new attempt: welcome, the first question right, the second wrong, on to the third and away.
async function firstSession(browser, server, failures) {
  const fresh = v === 12 ? { 'cmi.core.entry': 'ab-initio' } : { 'cmi.entry': 'ab-initio' };
  const { s, frame } = await startSession(browser, server, root, v, fresh, RANDOM[0]);
  try {
    await shows(frame, ids.welcome);
    if (await frame.$('#ksvDialog')) {
      failures.push('a new attempt asks to resume');
    }
    const q = await presented(frame);
    await next(frame, q[0]);
    await judge(frame, q[0], '#mcOption1');   // right
    await next(frame, q[1]);
    await judge(frame, q[1], '#mcOption0');   // wrong
    await next(frame, q[2]);
    await leave(s);
    const record = await lmsRecord(s);
    s.check('the first session');
    return { record, q };
  } finally {
    await s.close();
  }
}

// Resumed: the questions in the first session's order, the two judgements kept, the third and
// fourth right, on to the end of the course.
async function secondSession(browser, server, initial, q, failures) {
  const { s, frame } = await startSession(browser, server, root, v, initial, RANDOM[1]);
  try {
    await frame.waitForSelector('#ksvDialog.ksvresume');
    await frame.click('#ksvDialog button:text-is("Resume")');
    await shows(frame, q[2]);
    const order = await presented(frame);
    if (JSON.stringify(order) !== JSON.stringify(q)) {
      failures.push('resumed with the questions in the order ' + JSON.stringify(order) + ', not ' + JSON.stringify(q));
    }
    const kept = await frame.evaluate((list) => list.map((id) => ksv.quiz.results[id] || null), q);
    const want = [{ correct: true }, { correct: false }, null, null];
    if (JSON.stringify(kept) !== JSON.stringify(want)) {
      failures.push('resumed with the judgements ' + JSON.stringify(kept) + ', not ' + JSON.stringify(want));
    }
    await judge(frame, q[2], '#mcOption1');
    await next(frame, q[3]);
    await judge(frame, q[3], '#mcOption1');
    await showScreen(frame, ids['the end']);
    await frame.click('#navnext');
    await frame.waitForURL(/done\.htm$/);
    const record = await lmsRecord(s);
    s.check('the second session');
    return record;
  } finally {
    await s.close();
  }
}

runCheck(root, 'SCORM ' + v + ': resumed on the third question with two judgements, passed with 75',
  async ({ browser, server, failures }) => {
    const { record: first, q } = await firstSession(browser, server, failures);
    sessionFaults(first, 'first session', failures);
    const cmi = first.cmi;
    const stored = v === 12
      ? { location: cmi.core.lesson_location, exit: cmi.core.exit, data: cmi.suspend_data }
      : { location: cmi.location, exit: cmi.exit, data: cmi.suspend_data };
    if (stored.location !== q[2] || stored.exit !== 'suspend' || !stored.data) {
      failures.push('the first session left ' + JSON.stringify(stored) + ', not the third question suspended with data');
    }
    // The LMS hands back what the first session stored.
    const initial = v === 12
      ? { 'cmi.core.entry': 'resume', 'cmi.core.lesson_location': stored.location, 'cmi.suspend_data': stored.data,
        'cmi.core.lesson_status': cmi.core.lesson_status }
      : { 'cmi.entry': 'resume', 'cmi.location': stored.location, 'cmi.suspend_data': stored.data,
        'cmi.completion_status': cmi.completion_status };
    const second = await secondSession(browser, server, initial, q, failures);
    sessionFaults(second, 'second session', failures);
    const got = v === 12
      ? { status: second.cmi.core.lesson_status, raw: String(second.cmi.core.score.raw) }
      : { status: second.cmi.success_status, raw: String(second.cmi.score.raw) };
    if (got.status !== 'passed' || got.raw !== '75') {
      failures.push('after the second session the LMS holds ' + JSON.stringify(got) + ', not passed with 75');
    }
    // The finished attempt exits normally: the LMS offers no resume of it.
    const exit = v === 12 ? second.cmi.core.exit : second.cmi.exit;
    if (exit !== (v === 12 ? '' : 'normal')) {
      failures.push('the passed second session exits with ' + JSON.stringify(exit));
    }
  });
