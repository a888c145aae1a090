// The PHP web-database course that kvcourse published for a database server that is not running,
// served by php -S on 127.0.0.1: a learner who signs in is told that the course database cannot
// be reached, in the words of the course's profile, never that the details are wrong.
// Usage: node php-down.js PUBLISHED WORK   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const { launchBrowser, openCourse } = require('../lib/harness');
const { requireMore } = require('../lms/support');
const { startPhp, missingServerTools } = require('../lms/servers');
const { runnable, check } = require('./support');

requireMore(missingServerTools());

const [published, work] = process.argv.slice(2);

async function main() {
  const root = runnable(published, work);
  const failures = [];
  let php = null;
  let browser = null;
  try {
    php = await startPhp(root);
    browser = await launchBrowser();
    // The failed sign-in answers 503, which the browser reports on its console.
    const s = await openCourse(browser, { mode: 'http', server: { base: php.origin + '/content/' }, page: 'ind.htm',
      allowErrors: /503|Service Unavailable/ });
    try {
      const page = s.page;
      await page.waitForURL(/signin\.htm$/);
      await page.waitForSelector('#name');
      await page.fill('#name', 'Ann');
      if (await page.isVisible('#id')) {
        await page.fill('#id', '7');
      }
      await page.click('#ksvSubmit');
      await page.waitForFunction(() => document.getElementById('ksvMessage').textContent !== '');
      const said = await page.textContent('#ksvMessage');
      if (!/course database cannot be reached/.test(said)) {
        failures.push('with the database down the sign-in page says ' + JSON.stringify(said) + '\n' + php.log());
      }
      s.check('the sign-in page');
    } finally {
      await s.close();
    }
  } catch (e) {
    failures.push(String(e && e.stack || e) + (php ? '\n' + php.log() : ''));
  } finally {
    if (browser) {
      await browser.close();
    }
    if (php) {
      await php.close();
    }
  }
  check(failures, 'the sign-in page names the unreachable database');
}

main().catch((e) => {
  process.stdout.write(String(e && e.stack || e) + '\n');
  process.exit(1);
});
