// Benchmark: opening a published course's index.htm from file:// until its first screen is
// usable (shown, Next active), in Debian's Chromium; prints the median of 5 runs in milliseconds.
// Usage: node bench/runtime/open-course.js [runs]
'use strict';
const os = require('os');
const path = require('path');
const fs = require('fs');
const runtime = path.resolve(__dirname, '..', '..', 'tests', 'runtime');
const { launchBrowser, openCourse } = require(path.join(runtime, 'lib', 'harness'));
const { describe, writeCourse } = require(path.join(runtime, 'fixture', 'course'));

async function main() {
  const runs = Number(process.argv[2]) || 5;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kv-bench-'));
  const course = writeCourse(path.join(dir, 'course'), describe('linear', { prefs: { 'ksvPrefs.autoLaunch': true } }));
  const browser = await launchBrowser();
  const times = [];
  try {
    for (let i = 0; i < runs; i++) {
      const s = await openCourse(browser, { root: course, page: null });
      const start = Date.now();
      await s.goto('index.htm', { waitUntil: 'commit' });
      await s.page.waitForFunction(() => {
        const main = document.getElementById('main');
        const next = document.getElementById('navnext');
        return main && main.getAttribute('data-page') && next && next.getAttribute('aria-disabled') === 'false';
      }, null, { timeout: 20000, polling: 'raf' });
      times.push(Date.now() - start);
      s.check('bench');
      await s.close();
    }
  } finally {
    await browser.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
  times.sort((a, b) => a - b);
  process.stdout.write(JSON.stringify({ bench: 'open index.htm from file:// to the first usable screen',
    runs: times, median_ms: times[Math.floor(times.length / 2)] }) + '\n');
}

main().catch((e) => {
  process.stderr.write(String(e && e.stack || e) + '\n');
  process.exit(1);
});
