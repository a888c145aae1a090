// What the LMS and server tests share beyond tests/runtime/lib: paths, a temporary folder and
// tables of named cases.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

const REPO = path.resolve(__dirname, '..', '..', '..');
const DATA = path.join(REPO, 'data', 'source');

function tempDir(tag) {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'kv-' + tag + '-'));
}

// Ends the process when one of `missing` (texts) is not empty: a skip locally, a failure with CI=true.
function requireMore(missing) {
  if (missing.length === 0) {
    return;
  }
  const ci = process.env.CI === 'true';
  process.stderr.write((ci ? 'FAIL' : 'SKIP') + ' missing: ' + missing.join(', ') +
                       ' (scripts/install-deps.sh installs them)\n');
  process.exit(ci ? 1 : 77);
}

// Runs the named cases one after another; prints each result and sets the exit code.
async function runCases(cases, body) {
  let failed = 0;
  for (const c of cases) {
    try {
      await body(c);
      process.stdout.write('ok   ' + c.name + '\n');
    } catch (e) {
      failed += 1;
      process.stdout.write('FAIL ' + c.name + '\n' + String(e && e.stack || e) + '\n');
    }
  }
  if (failed) {
    process.exitCode = 1;
  }
}

function main(body) {
  body().catch((e) => {
    process.stderr.write(String(e && e.stack || e) + '\n');
    process.exit(1);
  });
}

module.exports = { REPO, DATA, tempDir, requireMore, runCases, main };
