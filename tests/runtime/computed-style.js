// Prints, as JSON, computed styles of elements of a page opened in Debian's Chromium.
// Usage: node computed-style.js PAGE.html PROFILE_DIR 'selector:prop,prop' ...
'use strict';
const { chromium } = require('playwright-core');
const path = require('path');

async function main() {
  const [page, profile, ...queries] = process.argv.slice(2);
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const tab = await context.newPage();
    await tab.goto('file://' + path.resolve(page));
    const result = await tab.evaluate((qs) => {
      const out = {};
      for (const q of qs) {
        const [selector, props] = q.split(':');
        const el = document.querySelector(selector);
        const style = el ? getComputedStyle(el) : null;
        for (const p of props.split(',')) {
          out[selector + ' ' + p] = style ? style.getPropertyValue(p) : null;
        }
      }
      return out;
    }, queries);
    process.stdout.write(JSON.stringify(result) + '\n');
  } finally {
    await context.close();
  }
}

main().catch((e) => {
  process.stderr.write(String(e && e.stack || e) + '\n');
  process.exit(1);
});
