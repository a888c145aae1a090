// Entry points for a browser test file: tools checked first, one Chromium for the whole suite
// (lib/suite.js: every test file of a run.js shares it), a work folder under the build tree, and
// the courses the suite writes there, each once.
//
//   const { suiteBrowser, inEachMode, workFolder } = require('../lib/harness');
//   const browser = await suiteBrowser();
//   await inEachMode(browser, courseFolder, 'content/ind.htm', async (s) => {
//     await s.page.click('#navnext');   // s.page: playwright page; s.errors, s.outside, s.url(rel)
//   });                                  // fails on a console error or a request outside the course
//
// Register a test folder with tests/runtime/lib/RuntimeTest.cmake:
//   include("${CMAKE_SOURCE_DIR}/tests/runtime/lib/RuntimeTest.cmake")
//   kv_runtime_test(runtime.name SCRIPT "${CMAKE_CURRENT_SOURCE_DIR}/run.js")
// where run.js is lib/run-suite.js's runSuite(__dirname): the folder's *.test.js files in one
// process, the suite's browser and servers closed after the last.
// The script exits 77 (skip) when Chromium or the npm packages are missing, 1 with CI=true.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { requireTools } = require('./requirements');

requireTools();

const { launchBrowser, openCourse } = require('./browser');
const { inEachMode, MODES } = require('./modes');
const { startServer } = require('./server');
const { suiteBrowser, publishOnce, courseServer, closeSuite } = require('./suite');

function workFolder(name) {
  const root = process.env.KV_WORK_DIR || path.join(os.tmpdir(), 'kv-runtime-' + process.pid);
  const dir = path.join(root, name);
  fs.mkdirSync(dir, { recursive: true });
  return dir;
}

module.exports = { launchBrowser, openCourse, inEachMode, MODES, startServer, workFolder, suiteBrowser, publishOnce,
  courseServer, closeSuite };
