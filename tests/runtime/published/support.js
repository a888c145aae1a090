// Helpers of the checks on courses that kvcourse published: the screens by name, a copy to run
// from, and the report and exit status.
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

// Screen name -> publish id, read from the page files of the published content folder.
function screensByName(published) {
  const content = path.join(published, 'content');
  const ids = {};
  for (const file of fs.readdirSync(content).filter((f) => /\.js$/.test(f))) {
    let name = null;
    try {
      vm.runInNewContext(fs.readFileSync(path.join(content, file), 'utf8'), { ksv: { updatePage(o) { name = o.pagename; ids[name] = String(o.currentpage); } } });
    } catch (e) {
      // not a page file
    }
  }
  return ids;
}

// A fresh copy of the published folder under work (the browser checks write nothing into it).
function runnable(published, work) {
  const root = path.join(work, path.basename(published));
  fs.rmSync(root, { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  fs.cpSync(published, root, { recursive: true });
  return root;
}

// Shows the question screen in the page or frame, picks the option, Done; the feedback, when the
// course shows one (assessments show none unless asked), is closed.
async function answer(page, id, option) {
  await page.evaluate((want) => ksv.gotoNewPage(want), id);
  await page.waitForFunction((want) => document.getElementById('main').getAttribute('data-page') === want, id);
  await page.check(option);
  await page.click('#ksvDone');
  await page.waitForFunction((q) => ksv.quiz.results[q], id);
  if (await page.isVisible('#ksvFeedback')) {
    await page.click('#ksvFeedbackOk');
  }
}

function check(failures, what) {
  if (failures.length) {
    process.stdout.write(failures.join('\n') + '\n');
    process.exit(1);
  }
  process.stdout.write(what + '\n');
}

module.exports = { screensByName, runnable, answer, check };
