// Lints the installed run-time: ESLint over every JavaScript file under data/source and `php -l`
// over every PHP file. Exits 1 on any finding, 77 when a tool is missing (1 with CI=true).
'use strict';
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { SKIP } = require('../lib/requirements');

const PHP = process.env.KV_PHP || '/usr/bin/php';

const source = path.join(process.env.KV_SOURCE_DIR || path.join(__dirname, '..', '..', '..'), 'data', 'source');

function filesUnder(folder, extension) {
  const found = [];
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const full = path.join(folder, entry.name);
    if (entry.isDirectory()) found.push(...filesUnder(full, extension));
    else if (entry.name.toLowerCase().endsWith(extension)) found.push(full);
  }
  return found.sort();
}

// Classic browser scripts share their globals across files: those the run-time shares are listed
// once (globals.js), and a top-level declaration is such a global, not a local left unused.
async function lintJavaScript() {
  const { ESLint } = require('eslint');
  const js = require('@eslint/js');
  const globals = require('globals');
  const eslint = new ESLint({
    cwd: source,
    overrideConfigFile: true,
    overrideConfig: [
      {
        files: ['**/*.js'],
        languageOptions: {
          ecmaVersion: 2022,
          sourceType: 'script',
          globals: { ...globals.browser, ...require('./globals') },
        },
        linterOptions: { reportUnusedDisableDirectives: 'error' },
        rules: {
          ...js.configs.recommended.rules,
          'no-undef': 'error',
          'no-unused-vars': ['error', { vars: 'local' }],
          'no-redeclare': ['error', { builtinGlobals: false }],
        },
      },
    ],
  });
  const results = await eslint.lintFiles(['**/*.js']);
  const formatter = await eslint.loadFormatter('stylish');
  const text = formatter.format(results);
  if (text) process.stdout.write(text);
  const problems = results.reduce((n, r) => n + r.errorCount + r.warningCount, 0);
  console.log(`eslint: ${results.length} files, ${problems} problems`);
  return problems === 0 && results.length > 0;
}

// Ends the process when a tool is missing: skip locally, failure with CI=true.
function requireLintTools() {
  const missing = [];
  if (!fs.existsSync(PHP)) missing.push(PHP + ' (Debian package php-cli)');
  for (const pkg of ['eslint', '@eslint/js', 'globals']) {
    if (!fs.existsSync(path.join(__dirname, '..', 'node_modules', pkg))) {
      missing.push(pkg + ' (npm ci --prefix tests/runtime)');
    }
  }
  if (missing.length === 0) return;
  const text = 'missing: ' + missing.join(', ') + ' (scripts/install-deps.sh installs them)';
  if (process.env.CI === 'true') {
    process.stderr.write('FAIL ' + text + '\n');
    process.exit(1);
  }
  process.stderr.write('SKIP ' + text + '\n');
  process.exit(SKIP);
}

function lintPhp() {
  const php = PHP;
  const files = filesUnder(source, '.php');
  let failed = 0;
  const filled = fs.mkdtempSync(path.join(require('os').tmpdir(), 'kv-php-lint-'));
  for (const file of files) {
    // A template's tokens ({name}) stand where the publisher writes a PHP literal.
    const text = fs.readFileSync(file, 'latin1');
    let checked = file;
    if (/\{[A-Za-z0-9_]+\}/.test(text)) {
      checked = path.join(filled, path.basename(file));
      fs.writeFileSync(checked, text.replace(/\{[A-Za-z0-9_]+\}/g, 'NULL'), 'latin1');
    }
    const run = spawnSync(php, ['-l', checked], { encoding: 'utf8' });
    if (run.status !== 0) {
      failed++;
      process.stdout.write(run.stdout + run.stderr);
    }
  }
  fs.rmSync(filled, { recursive: true, force: true });
  console.log(`php -l: ${files.length} files, ${failed} failed`);
  return failed === 0 && files.length > 0;
}

(async () => {
  requireLintTools();
  const js = await lintJavaScript();
  const php = lintPhp();
  process.exit(js && php ? 0 : 1);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
