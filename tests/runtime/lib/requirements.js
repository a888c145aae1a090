// The tools the browser tests need. Missing ones skip a local run (exit 77, CTest's skip code)
// and fail a CI run: a check that skips itself checks nothing.
'use strict';
const fs = require('fs');
const path = require('path');

const CHROMIUM = process.env.KV_CHROMIUM || '/usr/bin/chromium';
const SKIP = 77;

function missingTools() {
  const missing = [];
  if (!fs.existsSync(CHROMIUM)) {
    missing.push(CHROMIUM + ' (Debian package chromium)');
  }
  for (const pkg of ['playwright-core', 'axe-core', 'scorm-again']) {
    if (!fs.existsSync(path.join(__dirname, '..', 'node_modules', pkg))) {
      missing.push(pkg + ' (npm ci --prefix tests/runtime)');
    }
  }
  return missing;
}

// Ends the process when a tool is missing: skip locally, failure with CI=true.
function requireTools() {
  const missing = missingTools();
  if (missing.length === 0) {
    return;
  }
  const text = 'missing: ' + missing.join(', ') + ' (scripts/install-deps.sh installs them)';
  if (process.env.CI === 'true') {
    process.stderr.write('FAIL ' + text + '\n');
    process.exit(1);
  }
  process.stderr.write('SKIP ' + text + '\n');
  process.exit(SKIP);
}

module.exports = { CHROMIUM, SKIP, missingTools, requireTools };
