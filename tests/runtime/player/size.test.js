// The player's scripts and style sheets, the expanded theme sheet included, stay within their
// share of the run-time's size budget.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { expandStyleSheet } = require('../fixture/templates');

const SOURCE = path.resolve(__dirname, '..', '..', '..', 'data', 'source', 'publish', 'content');
const THEMES = path.resolve(__dirname, '..', '..', '..', 'data', 'Themes');
const BUDGET = 150 * 1024;
// Scripts of the sign-in, server and database run-time, which have their own budget.
const OTHERS = new Set(['ksv_ajax.js', 'ksv_credentials.js', 'ksv_loc.js', 'ksv_scorm.js', 'signin.js', 'register.js']);

function files(folder, pattern) {
  return fs.readdirSync(folder).filter((f) => pattern.test(f) && !OTHERS.has(f)).map((f) => path.join(folder, f));
}

test('the player scripts and style sheets with the largest expanded theme sheet stay under 150 KB', () => {
  const shipped = [
    ...files(path.join(SOURCE, 'scripts'), /\.(js|css)$/),
    ...files(path.join(SOURCE, 'media'), /\.js$/),
    ...files(path.join(SOURCE, 'glossary'), /\.css$/),
  ];
  const own = shipped.reduce((sum, f) => sum + fs.statSync(f).size, 0);
  const theme = Math.max(...fs.readdirSync(THEMES).filter((t) => fs.existsSync(path.join(THEMES, t, t + '.css')))
    .map((t) => Buffer.byteLength(expandStyleSheet(fs.readFileSync(path.join(THEMES, t, t + '.css'), 'utf8')))));
  const total = own + theme;
  assert.ok(total < BUDGET, 'player ' + own + ' + theme ' + theme + ' = ' + total + ' bytes, budget ' + BUDGET);
});
