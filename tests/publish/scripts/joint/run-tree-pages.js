// Runs the outline and search pages that the engine wrote under the published-course player in
// Chromium: a click on an outline node and on a search hit brings the course to that screen.
// Usage: node run-tree-pages.js PUBLISHED WORK CHECKS
//   PUBLISHED  the target folder of the run (course prefix "course")
//   WORK       where the runnable course is assembled
//   CHECKS     JSON: { screens: [{id, words}], nodes: [names the outline lists, in order],
//              outline: {name, id}, search: {words, names, id} }
// The course scripts and page files come from the hand-made fixture course with the published
// screen ids; outline.htm, search.htm and the tree pictures are the published ones.
// Exit codes: 0 passed, 1 failed, 77 a tool is missing (not with CI=true).
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const RUNTIME = path.join(__dirname, '..', '..', '..', 'runtime');
const { launchBrowser, inEachMode, closeSuite } = require(path.join(RUNTIME, 'lib', 'harness'));
const { shown, dialogFrame } = require(path.join(RUNTIME, 'lib', 'course-page'));
const { describe, writeCourse } = require(path.join(RUNTIME, 'fixture', 'course'));

const [published, work, checkList] = process.argv.slice(2);
const checks = JSON.parse(checkList);

async function main() {
  const ids = checks.screens.map((s) => s.id);
  writeCourse(work, describe('linear', {
    // The fixture writes names into its page files as they are: plain ones here, the published
    // pages carry the real names.
    screens: [{ bg: true, contents: [] }].concat(checks.screens.map((s) => ({ id: s.id, name: 'Screen ' + s.id,
      words: s.words, contents: ['<p>' + s.id + '</p>'] }))),
    paths: [[ids]],
  }));
  for (const page of ['outline.htm', 'search.htm']) {
    fs.copyFileSync(path.join(published, 'content', page), path.join(work, 'content', page));
  }
  fs.cpSync(path.join(published, 'content', 'scripts', 'pics', 'tree'), path.join(work, 'content', 'scripts', 'pics', 'tree'),
    { recursive: true });

  const browser = await launchBrowser();
  try {
    await inEachMode(browser, work, 'content/ind.htm', async ({ page }) => {
      await shown(page, ids[0], 10000);
      await page.click('#navline');
      let frame = await dialogFrame(page);
      const nodes = await frame.$$eval('#ksvTree .ksvTreeLabel', (ls) => ls.map((l) => l.textContent));
      assert.deepEqual(nodes, checks.nodes);
      const icons = await frame.$$eval('#ksvTree .ksvTreeLabel img', (is) => is.map((i) => i.naturalWidth > 0));
      assert.ok(icons.length > 0 && icons.every(Boolean), 'tree pictures load: ' + JSON.stringify(icons));
      const links = await frame.$$('#ksvTree a.ksvTreeLabel');
      const names = await Promise.all(links.map((l) => l.textContent()));
      assert.ok(names.includes(checks.outline.name), 'a link for ' + checks.outline.name + ' among ' + JSON.stringify(names));
      await links[names.indexOf(checks.outline.name)].click();
      await shown(page, checks.outline.id);
      await page.keyboard.press('Escape');
      await page.waitForSelector('#ksvDialog', { state: 'detached' });

      await page.click('#navfind');
      frame = await dialogFrame(page);
      await frame.fill('#ksvSearchWords', checks.search.words);
      await frame.press('#ksvSearchWords', 'Enter');
      const found = await frame.$$eval('#ksvSearchResults li', (lis) => lis.map((l) => l.textContent));
      assert.deepEqual(found, checks.search.names);
      await frame.click('#ksvSearchResults a');
      await shown(page, checks.search.id);
    });
  } finally {
    await browser.close();
    await closeSuite(); // the servers inEachMode started
  }
  process.stdout.write('outline and search pages ran\n');
}

main().catch((e) => {
  process.stdout.write(String(e && e.stack || e) + '\n');
  process.exit(1);
});
