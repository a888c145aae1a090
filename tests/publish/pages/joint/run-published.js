// Runs page files that kvcourse published under the published-course player in Chromium.
// Usage: node run-published.js PUBLISHED WORK REFERENCES SHOTS [TEXTS]
//   PUBLISHED  the folder kvcourse published into (course prefix "course")
//   WORK       where the runnable course is assembled
//   REFERENCES reference pictures, one PNG per shot (KV_UPDATE_REFERENCES=1 writes them)
//   SHOTS      comma-separated "screen name=picture name" pairs: the screens to photograph
//   TEXTS      JSON object: screen name -> a text its screen must show exactly (textContent)
// The course scripts the engine does not write yet (preferences, pages, keys, interface texts)
// come from the hand-made fixture course, with a path through the published screens; the page
// files, pictures and media are the published ones. Every screen is shown from file:// and from
// a server; no console error and no request outside the course folder may happen.
// Exit codes: 0 passed, 1 failed, 77 a tool is missing (not with CI=true).
'use strict';
const fs = require('fs');
const path = require('path');
const RUNTIME = path.join(__dirname, '..', '..', '..', 'runtime');
const { launchBrowser, inEachMode, closeSuite } = require(path.join(RUNTIME, 'lib', 'harness'));
const { describe, writeCourse } = require(path.join(RUNTIME, 'fixture', 'course'));
const { matchesReference } = require(path.join(RUNTIME, 'lib', 'screenshots'));

const [published, work, references, shotList, textList] = process.argv.slice(2);
const textsByName = JSON.parse(textList || '{}');
const shotsByName = Object.fromEntries((shotList || '').split(',').filter(Boolean).map((s) => s.split('=')));
const vm = require('vm');

// The screen name a page file gives.
function pageName(file) {
  let name = null;
  vm.runInNewContext(fs.readFileSync(file, 'utf8'), { ksv: { updatePage(o) { name = o.pagename; } } });
  return name;
}

async function main() {
  const content = path.join(published, 'content');
  const pages = fs.readdirSync(content).filter((f) => /^course_.*\.js$/.test(f));
  const ids = pages.map((f) => f.slice(7, -3)).filter((id) => id !== 'bg').sort();
  const shots = {};
  const texts = {};
  for (const id of ids) {
    const screen = pageName(path.join(content, 'course_' + id + '.js'));
    if (shotsByName[screen]) {
      shots[id] = shotsByName[screen];
    }
    if (textsByName[screen]) {
      texts[id] = textsByName[screen];
    }
  }
  if (Object.keys(shots).length !== Object.keys(shotsByName).length) {
    throw new Error('screens to photograph not found: ' + shotList);
  }
  const course = describe('linear', {
    screens: [{ bg: true, contents: [] }].concat(ids.map((id) => ({ id, name: id, contents: [] }))),
    paths: [[ids]],
  });
  writeCourse(work, course);
  for (const f of pages) {
    fs.copyFileSync(path.join(content, f), path.join(work, 'content', f));
  }
  for (const folder of ['images', 'media']) {
    if (fs.existsSync(path.join(content, folder))) {
      fs.cpSync(path.join(content, folder), path.join(work, 'content', folder), { recursive: true });
    }
  }

  const browser = await launchBrowser();
  const failures = [];
  try {
    await inEachMode(browser, work, 'content/ind.htm', async (s) => {
      await s.page.waitForFunction(() => document.getElementById('main') &&
        document.getElementById('main').getAttribute('data-page'), null, { timeout: 10000 });
      for (const id of ids) {
        await s.page.evaluate((want) => ksv.gotoNewPage(want), id);
        await s.page.waitForFunction((want) => document.getElementById('main').getAttribute('data-page') === want,
          id, { timeout: 10000 });
        if (texts[id]) {
          const shown = await s.page.textContent('#main');
          if (!shown.includes(texts[id])) {
            failures.push(id + ' shows ' + JSON.stringify(shown) + ', not ' + JSON.stringify(texts[id]));
          }
        }
        // Effects and fades settle before a picture is taken.
        await s.page.waitForTimeout(shots[id] ? 1500 : 100);
        if (!shots[id] || !s.base.startsWith('file:')) {
          continue;
        }
        const picture = await s.page.locator('#main').screenshot({ animations: 'disabled' });
        try {
          await matchesReference(s.page.context(), picture, path.join(references, shots[id] + '.png'), 0.02);
        } catch (e) {
          fs.writeFileSync(path.join(work, shots[id] + '.actual.png'), picture);
          failures.push(String(e.message || e));
        }
      }
    });
  } catch (e) {
    failures.push(String(e && e.stack || e));
  } finally {
    await browser.close();
    await closeSuite(); // the servers inEachMode started
  }
  if (failures.length) {
    process.stdout.write(failures.join('\n') + '\n');
    process.exit(1);
  }
  process.stdout.write('ran ' + ids.length + ' published screens\n');
}

main().catch((e) => {
  process.stdout.write(String(e && e.stack || e) + '\n');
  process.exit(1);
});
