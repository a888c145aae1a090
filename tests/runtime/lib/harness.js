// Entry points for a browser test file: tools checked first, one Chromium for the file, a work
// folder under the build tree, and the courses the file writes there.
//
//   const { launchBrowser, inEachMode, workFolder } = require('../lib/harness');
//   const browser = await launchBrowser();
//   await inEachMode(browser, courseFolder, 'content/ind.htm', async (s) => {
//     await s.page.click('#navnext');   // s.page: playwright page; s.errors, s.outside, s.url(rel)
//   });                                  // fails on a console error or a request outside the course
//
// Register a test folder with tests/runtime/lib/RuntimeTest.cmake:
//   include("${CMAKE_SOURCE_DIR}/tests/runtime/lib/RuntimeTest.cmake")
//   kv_runtime_test(runtime.name SCRIPT "${CMAKE_CURRENT_SOURCE_DIR}/run.js")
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

function workFolder(name) {
  const root = process.env.KV_WORK_DIR || path.join(os.tmpdir(), 'kv-runtime-' + process.pid);
  const dir = path.join(root, name);
  fs.mkdirSync(dir, { recursive: true });
  return dir;
}

module.exports = { launchBrowser, openCourse, inEachMode, MODES, startServer, workFolder };
