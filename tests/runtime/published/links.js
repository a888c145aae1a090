// A course that kvcourse opened from its file and published, from file:// and from a server: the
// link on the screen named "links" leads to the screen named "the end".
// Usage: node links.js PUBLISHED WORK   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const { openCourse } = require('../lib/harness');
const { screensByName, runnable, shows, showScreen, runCheck } = require('./support');

const [published, work] = process.argv.slice(2);
const ids = screensByName(published);
const root = runnable(published, work);

runCheck(root, 'the link leads to its screen', async ({ browser, server, failures }) => {
  for (const mode of ['file', 'http']) {
    const s = await openCourse(browser, { root, mode, server, page: 'content/ind.htm' });
    try {
      await s.page.waitForFunction(() => window.ksv && ksv.current);
      await showScreen(s.page, ids.links);
      const link = s.page.locator('#main a:text-is("To the end")');
      await link.click();
      await shows(s.page, ids['the end']).catch(async () => {
        failures.push(mode + ': the link shows ' + await s.page.evaluate(() => ksv.current.pagename) + ', its anchor ' +
          await link.evaluate((a) => a.outerHTML));
      });
      s.check('the link to a screen');
    } finally {
      await s.close();
    }
  }
});
