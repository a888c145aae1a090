// A suite's entry point (CTest's): the folder's *.test.js files run one after another in this
// node process, each as a describe block of its own, so that they share the suite's one Chromium,
// its courses and its servers (lib/suite.js), which are closed after the last file.
//   node run.js [name.test.js ...]     all files of the folder, or the ones named
'use strict';
const fs = require('fs');
const path = require('path');
const { requireTools } = require('./requirements');

function runSuite(dir, only = process.argv.slice(2)) {
  requireTools();
  const { describe, after } = require('node:test');
  const { closeSuite } = require('./suite');
  const files = fs.readdirSync(dir).filter((f) => f.endsWith('.test.js')).sort()
    .filter((f) => only.length === 0 || only.includes(f));
  if (files.length === 0) {
    process.stderr.write('no test file matches ' + only.join(' ') + '\n');
    process.exit(1);
  }
  for (const f of files) {
    describe(f, () => {
      require(path.join(dir, f));
    });
  }
  after(() => closeSuite());
}

module.exports = { runSuite };
