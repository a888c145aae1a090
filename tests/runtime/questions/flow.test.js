// Assessment, branching and reviews in Chromium: the score and its result screen, the pool,
// the time limit per question, the branch a choice opens and the screens a review adds.
'use strict';
const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const { suiteBrowser, inEachMode } = require('../lib/harness');
const { violations } = require('../lib/axe');
const { questionCourse } = require('./fixture');
const { assessmentCourse, branchingCourse, remediationCourse } = require('./courses');

let browser;
before(async () => {
  browser = await suiteBrowser();
});

function build(name, make) {
  return questionCourse(name, make);
}
async function at(page, id) {
  await page.waitForFunction((want) => document.getElementById('main').getAttribute('data-page') === want, id);
}
async function shownId(page) {
  await page.waitForFunction(() => window.ksv && ksv.current);
  return page.evaluate(() => ksv.current.currentpage);
}
async function next(page) {
  const before = await shownId(page);
  await page.click('#navnext');
  await page.waitForFunction((was) => ksv.current && ksv.current.currentpage !== was, before);
  return shownId(page);
}

// Walks the assessment from its first screen, answering question n with `pick(n)`.
async function takeAssessment(page, pick) {
  await at(page, '1_1');
  assert.equal(await next(page), '2_0');
  const seen = [];
  let id = await next(page);
  while (/q$/.test(id)) {
    seen.push(id);
    await page.check('#mcOption' + pick(Number(id.slice(2, 3))));
    await page.click('#ksvDone');
    id = await next(page);
  }
  return { seen, final: id };
}

test('five questions, pass mark 80: four right give 80 and the filled Pass screen; three give the Fail screen', async () => {
  const course = build('assessment', () => assessmentCourse());
  const table = [
    { wrong: [3], final: '2_7', score: 80, text: /^Well done\. .+ In Fixture Course, you attempted 5 of 5 questions\. You answered 4 correctly\. Your final result is 80%\.$/ },
    { wrong: [1, 5], final: '2_8', score: 60, text: /you attempted 5 of 5 questions\. You answered 3 correctly\. Your final result is 60%\. The pass mark is 80%\.$/ },
  ];
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    for (const c of table) {
      await s.page.evaluate(() => ksv.gotoNewPage('1_1'));
      await s.page.evaluate(() => { ksv.quiz.results = {}; });
      const r = await takeAssessment(s.page, (n) => (c.wrong.includes(n) ? 0 : 1));
      assert.equal(r.final, c.final);
      assert.equal(await s.page.evaluate(() => ksvAssessScore.score), c.score);
      const text = await s.page.textContent('#result');
      assert.match(text, c.text);
      assert.doesNotMatch(text, /\{/);
      assert.ok(text.includes(new Date().toLocaleDateString('en-US')) || /\d/.test(text.slice(0, 12)), text);
      assert.deepEqual(await violations(s.page), []);
    }
  });
});

test('a pool of three presents three of the five questions, each once', async () => {
  const course = build('pool', () => assessmentCourse({ 'ksvPrefs.assessNumQuestions': 3, 'ksvPrefs.assessRandom': true }));
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    const r = await takeAssessment(s.page, () => 1);
    assert.equal(new Set(r.seen).size, 3, r.seen.join());
    assert.equal(r.seen.length, 3, r.seen.join());
    assert.equal(r.final, '2_7');
    assert.equal(await s.page.evaluate(() => ksvAssessScore.total), 3);
  });
});

test('a time limit per question closes the question when it runs out', async () => {
  const course = build('timed', () => assessmentCourse({ 'ksvPrefs.assessTimeLimit': true, 'ksvPrefs.assessTimeEach': 1 }));
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    const p = s.page;
    await at(p, '1_1');
    await next(p);
    assert.equal(await next(p), '2_1q');
    await p.check('#mcOption1');
    // The page's clock is stopped: the question's second runs out when told.
    await p.clock.runFor(900);
    assert.equal(await p.evaluate(() => !ksv.quiz.results['2_1q']), true, 'open until its time is up');
    await p.clock.runFor(100);
    await p.waitForFunction(() => ksv.quiz.results['2_1q']);
    assert.equal(await p.isDisabled('#mcOption0'), true);
    assert.equal(await p.isDisabled('#ksvDone'), true);
    assert.equal(await p.evaluate(() => ksv.quiz.results['2_1q'].correct), true, 'judged as it stood');
    assert.match(await p.textContent('#ksvQuizLive'), /Time is up/);
    // The next question starts its own time; left alone it ends unanswered and wrong.
    assert.equal(await next(p), '2_2q');
    await p.clock.runFor(1000);
    await p.waitForFunction(() => ksv.quiz.results['2_2q']);
    assert.equal(await p.evaluate(() => ksv.quiz.results['2_2q'].correct), false);
  }, { clock: 'paused' });
});

test('a branching choice opens its branch and passes over the other', async () => {
  const course = build('branching', () => branchingCourse());
  const table = [
    { pick: '#mcOption0', path: ['1_3', '1_5'] },
    { pick: '#mcOption1', path: ['1_4', '1_5'] },
  ];
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    const p = s.page;
    for (const c of table) {
      await p.evaluate(() => ksv.gotoNewPage('1_1'));
      await at(p, '1_1');
      assert.equal(await next(p), '1_2q');
      await p.check(c.pick);
      await p.click('#ksvDone');
      await p.waitForSelector('#ksvFeedback:not([hidden])');
      assert.equal(await p.textContent('#ksvFeedbackText'), 'Off you go.');
      await p.click('#ksvFeedbackOk');
      const walked = [await next(p), await next(p)];
      assert.deepEqual(walked, c.path, c.pick);
      assert.equal(await p.evaluate(() => ksvPrefs.branching.key[0]), c.pick === '#mcOption0' ? 0 : 1);
    }
  });
});

test('a failed review leads through the review screens and its failed branch, a passed one past them', async () => {
  const course = build('review', () => remediationCourse());
  const table = [
    { pick: '#mcOption0', verdict: 'failed', key: 1, path: ['1_3', '1_4', '1_6', '1_5'] },
    { pick: '#mcOption1', verdict: 'passed', key: 0, path: ['1_5'] },
  ];
  await inEachMode(browser, course, 'content/ind.htm', async (s) => {
    const p = s.page;
    for (const c of table) {
      await p.evaluate(() => ksv.gotoNewPage('1_1q'));
      await at(p, '1_1q');
      await p.check(c.pick);
      await p.click('#ksvDone');
      await p.click('#ksvFeedbackOk');
      // The verdict's branch number, which ksv.branches lines record for the tree.
      assert.equal(await p.evaluate(() => ksvPrefs.branching.key[0]), c.key, c.verdict);
      const walked = [];
      for (let i = 0; i < c.path.length; i++) {
        walked.push(await next(p));
      }
      assert.deepEqual(walked, c.path, c.verdict);
    }
  });
});
