// The LMS course that kvcourse published, under the test LMS of the LMS run-time's tests (npm
// scorm-again's LMS-side API) on 127.0.0.1: started from its start page in the LMS's frame, its
// assessment answered right, the LMS holds passed with the score 100.
// Usage: node lms.js PUBLISHED WORK 12|2004   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const { layOutLms, startSession, lmsRecord } = require('./lms-frame');
const { screensByName, answer, runCheck } = require('./support');

const [published, work, version] = process.argv.slice(2);
const v = Number(version);
const ids = screensByName(published);
const root = layOutLms(published, work, v);

runCheck(root, 'SCORM ' + v + ': passed with 100', async ({ browser, server, failures }) => {
  const { s, frame } = await startSession(browser, server, root, v, null);
  try {
    await answer(frame, ids.q1, '#mcOption1');
    await answer(frame, ids.q2, '#mcOption1');
    const { cmi } = await lmsRecord(s);
    const got = v === 12
      ? { status: cmi.core.lesson_status, raw: String(cmi.core.score.raw) }
      : { status: cmi.success_status, raw: String(cmi.score.raw), completion: cmi.completion_status,
        scaled: String(cmi.score.scaled) };
    const want = v === 12 ? { status: 'passed', raw: '100' } : { status: 'passed', raw: '100', completion: 'completed', scaled: '1' };
    if (JSON.stringify(got) !== JSON.stringify(want)) {
      failures.push('SCORM ' + v + ': the LMS holds ' + JSON.stringify(got) + ', not ' + JSON.stringify(want));
    }
    s.check('the LMS course');
  } finally {
    await s.close();
  }
});
