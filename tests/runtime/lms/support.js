// What the LMS and server tests share: a private Chromium, a temporary folder, case tables.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');
const { CHROMIUM } = require('../lib/requirements');

const REPO = path.resolve(__dirname, '..', '..', '..');
const DATA = path.join(REPO, 'data', 'source');

function tempDir(tag) {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'kv-' + tag + '-'));
}

async function launch() {
  return chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--allow-file-access-from-files'],
  });
}

// A page whose script errors and console errors are collected in page.errors.
async function newPage(context) {
  const page = await context.newPage();
  watch(page);
  return page;
}

function watch(page) {
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') {
      page.errors.push(m.text());
    }
  });
  return page;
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

module.exports = { REPO, DATA, tempDir, launch, newPage, watch, runCases };
