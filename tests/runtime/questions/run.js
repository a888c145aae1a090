// Runs the question test files one after another in this process's node (CTest's entry point).
'use strict';
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { requireTools } = require('../lib/requirements');

requireTools();
const files = fs.readdirSync(__dirname).filter((f) => f.endsWith('.test.js')).sort()
  .map((f) => path.join(__dirname, f));
const r = spawnSync(process.execPath, ['--test', '--test-concurrency=1', ...files], { stdio: 'inherit' });
process.exit(r.status === null ? 1 : r.status);
