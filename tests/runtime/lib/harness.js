// Entry points for a browser test file: tools checked first, one Chromium for the file, a work
// folder under the build tree, and the courses the file writes there.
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
