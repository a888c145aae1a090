// Runs page files that kvcourse published under the published-course player in Chromium.
// Usage: node run-published.js PUBLISHED WORK REFERENCES SHOTS [TEXTS]
//   PUBLISHED  the folder kvcourse published into (course prefix "course")
//   WORK       where the runnable course is assembled
//   REFERENCES reference pictures, one PNG per shot; a missing one is written (and reported)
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
const { launchBrowser, inEachMode } = require(path.join(RUNTIME, 'lib', 'harness'));
const { describe, writeCourse } = require(path.join(RUNTIME, 'fixture', 'course'));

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

function copyTree(from, to) {
  if (!fs.existsSync(from)) {
    return;
  }
  for (const entry of fs.readdirSync(from, { withFileTypes: true })) {
    const a = path.join(from, entry.name);
    const b = path.join(to, entry.name);
    if (entry.isDirectory()) {
      copyTree(a, b);
    } else {
      fs.mkdirSync(to, { recursive: true });
      fs.copyFileSync(a, b);
    }
  }
}

// Share of pixels that differ by more than 48 in a channel, compared in the page.
async function difference(page, a, b) {
  return page.evaluate(async ([x, y]) => {
    const load = (data) => new Promise((resolve, reject) => {
      const img = new Image();
      img.onload = () => resolve(img);
      img.onerror = reject;
      img.src = 'data:image/png;base64,' + data;
    });
    const [p, q] = await Promise.all([load(x), load(y)]);
    if (p.width !== q.width || p.height !== q.height) {
      return 1;
    }
    const pixels = (img) => {
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height).data;
    };
    const u = pixels(p);
    const v = pixels(q);
    let off = 0;
    for (let i = 0; i < u.length; i += 4) {
      if (Math.abs(u[i] - v[i]) > 48 || Math.abs(u[i + 1] - v[i + 1]) > 48 || Math.abs(u[i + 2] - v[i + 2]) > 48) {
        off++;
      }
    }
    return off / (u.length / 4);
  }, [a.toString('base64'), b.toString('base64')]);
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
  copyTree(path.join(content, 'images'), path.join(work, 'content', 'images'));
  copyTree(path.join(content, 'media'), path.join(work, 'content', 'media'));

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
        const reference = path.join(references, shots[id] + '.png');
        if (!fs.existsSync(reference)) {
          fs.mkdirSync(references, { recursive: true });
          fs.writeFileSync(reference, picture);
          process.stdout.write('wrote the reference ' + reference + '\n');
          continue;
        }
        const off = await difference(s.page, picture, fs.readFileSync(reference));
        if (off > 0.02) {
          fs.writeFileSync(path.join(work, shots[id] + '.actual.png'), picture);
          failures.push(shots[id] + ': ' + (off * 100).toFixed(2) + '% of the pixels differ');
        }
      }
    });
  } catch (e) {
    failures.push(String(e && e.stack || e));
  } finally {
    await browser.close();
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
