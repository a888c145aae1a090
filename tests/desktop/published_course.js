// A SCORM 2004 package a desktop test made, launched by the test LMS in Debian's Chromium: each
// screen asked for is shown by one of the course's screens, and the course logs no error and loads
// nothing from outside its folder.
// Usage: node published_course.js PACKAGE WORK SCREENS   (exit 0 shown, 1 not, 77 a tool is missing;
//        without arguments, exit 0 when the tools are there)
// SCREENS: a JSON list of {texts: [...], selector, count, picture} (see matches()).
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const runtime = path.join(__dirname, '..', 'runtime');
require(path.join(runtime, 'lib', 'requirements')).requireTools();
if (process.argv.length === 2) {
  process.exit(0); // without arguments: whether the tools are there
}
const { layOutLms, startSession } = require(path.join(runtime, 'published', 'lms-frame'));
const { showScreen, runCheck } = require(path.join(runtime, 'published', 'support'));

const [published, work, screens] = process.argv.slice(2);
const wanted = JSON.parse(screens);
const ids = screenIds(published);
const root = layOutLms(published, work, 2004);

// The publish ids of the screens, from the page files of the content folder (screens may share a name).
function screenIds(folder) {
  const content = path.join(folder, 'content');
  const ids = [];
  for (const file of fs.readdirSync(content).filter((f) => /\.js$/.test(f)).sort()) {
    const page = { ksv: { updatePage(o) { ids.push(String(o.currentpage)); } } };
    try {
      vm.runInNewContext(fs.readFileSync(path.join(content, file), 'utf8'), page);
    } catch (e) {
      // not a page file
    }
  }
  return ids.filter((id) => id !== 'bg');
}

// The screen's activities started: their players and data load after the screen is shown. One
// that never starts is left to the checks, which then say what the screen shows.
async function activitiesStarted(frame) {
  await frame.waitForFunction(() => [...document.querySelectorAll('#main .kv-activity[data-player]')]
    .every((box) => box.hasAttribute('data-started')), null, { timeout: 5000 }).catch(() => {});
}

// Whether the screen shown in the frame is what want names: every text of want.texts in its
// text, want.count elements (1 when not given) matching want.selector, and a loaded picture
// want.picture (a file name) when given.
async function matches(frame, want) {
  const text = (await frame.innerText('#main')).replace(/\s+/g, ' ');
  if (!(want.texts || []).every((t) => text.includes(t))) {
    return false;
  }
  if (want.selector && (await frame.locator(want.selector).count()) !== (want.count || 1)) {
    return false;
  }
  return !want.picture || frame.evaluate((name) => [...document.querySelectorAll('#main img')].some((img) =>
    img.complete && img.naturalWidth > 0 && img.getAttribute('src').split('/').pop() === name), want.picture);
}

runCheck(root, 'the published course shows every screen asked for', async ({ browser, server, failures }) => {
  const { s, frame } = await startSession(browser, server, root, 2004, null);
  try {
    const found = wanted.map(() => false);
    const seen = {};
    for (const id of ids) {
      await showScreen(frame, id);
      await activitiesStarted(frame);
      seen[id] = (await frame.innerText('#main')).replace(/\s+/g, ' ');
      for (let i = 0; i < wanted.length; ++i) {
        found[i] = found[i] || await matches(frame, wanted[i]);
      }
    }
    wanted.forEach((want, i) => {
      if (!found[i]) {
        failures.push('no screen shows ' + JSON.stringify(want) + '; the screens show ' + JSON.stringify(seen));
      }
    });
    s.check('the published course');
  } finally {
    await s.close();
  }
});
