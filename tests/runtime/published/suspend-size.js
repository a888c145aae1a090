// The suspend data of a long course that kvcourse published for the LMS: the learner sees every
// screen and judges every question, and the LMS is left with suspend data under the version's
// limit (4,096 characters for SCORM 1.2) from which a second session resumes with every screen
// seen and every judgement.
// Usage: node suspend-size.js PUBLISHED WORK 12|2004   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const { layOutLms, startSession, lmsRecord, leave } = require('./lms-frame');
const { showScreen, shows, judge, runCheck } = require('./support');

const [published, work, version] = process.argv.slice(2);
const v = Number(version);
const LIMIT = v === 12 ? 4096 : 64000;
const root = layOutLms(published, work, 'long' + v);

// Every screen of the order shown, every question on the way answered; what the LMS was left with.
async function seeEverything(browser, server, failures) {
  const { s, frame } = await startSession(browser, server, root, v, null);
  try {
    const order = await frame.evaluate(() => ksv.order.slice());
    for (const id of order) {
      await showScreen(frame, id);
      if (await frame.$('#main #ksvDone')) {
        await judge(frame, id, '#mcOption1');
      }
    }
    const questions = await frame.evaluate(() => Object.keys(ksv.quiz.results).sort());
    await leave(s);
    const record = await lmsRecord(s);
    if (record.errors.length) {
      failures.push('calls that left an error: ' + JSON.stringify(record.errors));
    }
    s.check('the first session');
    return { order, questions, data: record.cmi.suspend_data,
      location: v === 12 ? record.cmi.core.lesson_location : record.cmi.location };
  } finally {
    await s.close();
  }
}

runCheck(root, 'SCORM ' + v + ': suspend data under ' + LIMIT + ' characters for the whole course',
  async ({ browser, server, failures }) => {
    const { order, questions, data, location } = await seeEverything(browser, server, failures);
    if (order.length < 200 || questions.length === 0) {
      failures.push('the course has ' + order.length + ' screens in its order and ' + questions.length + ' questions');
    }
    process.stdout.write('suspend data: ' + (data || '').length + ' characters for ' + order.length + ' screens\n');
    if (!data || data.length >= LIMIT) {
      failures.push('suspend data of ' + (data || '').length + ' characters for ' + order.length + ' screens');
    }
    const initial = v === 12
      ? { 'cmi.core.entry': 'resume', 'cmi.core.lesson_location': location, 'cmi.suspend_data': data }
      : { 'cmi.entry': 'resume', 'cmi.location': location, 'cmi.suspend_data': data };
    const { s, frame } = await startSession(browser, server, root, v, initial);
    try {
      await frame.waitForSelector('#ksvDialog.ksvresume');
      await frame.click('#ksvDialog button:text-is("Resume")');
      await shows(frame, order[order.length - 1]);
      const back = await frame.evaluate(() => ({ seen: Object.keys(ksv.visited).length,
        judged: Object.keys(ksv.quiz.results).sort() }));
      if (back.seen < order.length || JSON.stringify(back.judged) !== JSON.stringify(questions)) {
        failures.push('resumed with ' + back.seen + ' of ' + order.length + ' screens seen and the judged questions ' +
          JSON.stringify(back.judged) + ', not ' + JSON.stringify(questions));
      }
      s.check('the second session');
    } finally {
      await s.close();
    }
  });
