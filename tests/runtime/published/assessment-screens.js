// The assessment course that kvcourse published with shuffled options and Back switched off for
// the assessment, from file:// and from a server: the options of a question are lettered A, B, C
// in the order they are shown, and Back is inactive on the assessment's questions, active after it.
// Usage: node assessment-screens.js PUBLISHED WORK   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const { openCourse } = require('../lib/harness');
const { screensByName, runnable, showScreen, runCheck } = require('./support');

const [published, work] = process.argv.slice(2);
const ids = screensByName(published);
const root = runnable(published, work);

const backInactive = (page) => page.evaluate(() => document.getElementById('navback').getAttribute('aria-disabled') === 'true');

runCheck(root, 'options lettered as shown; Back inactive on the assessment questions', async ({ browser, server, failures }) => {
  for (const mode of ['file', 'http']) {
    const s = await openCourse(browser, { root, mode, server, page: null });
    try {
      // A shuffle that always moves the options: Table, Blue, Chair come out Blue, Chair, Table.
      await s.context.addInitScript(() => { Math.random = () => 0; });
      await s.goto('content/ind.htm');
      await s.page.waitForFunction(() => window.ksv && ksv.current);
      await showScreen(s.page, ids.q1);
      const shown = await s.page.$$eval('#main .kv-option', (rows) => rows.map((r) =>
        r.querySelector('.kv-option-letter').textContent + ' ' + r.querySelector('.kv-option-text').textContent));
      if (JSON.stringify(shown) !== JSON.stringify(['A. Blue', 'B. Chair', 'C. Table'])) {
        failures.push(mode + ': the shuffled options read ' + JSON.stringify(shown));
      }
      for (const name of ['q1', 'q2']) {
        await showScreen(s.page, ids[name]);
        if (!(await backInactive(s.page))) {
          failures.push(mode + ': Back is active on the assessment question ' + name);
        }
      }
      await showScreen(s.page, ids['the end']);
      if (await backInactive(s.page)) {
        failures.push(mode + ': Back is inactive after the assessment');
      }
      s.check('the assessment screens');
    } finally {
      await s.close();
    }
  }
});
