// The run-time as the build lays it out (KV_RUNTIME_SOURCE): every script and style sheet of
// data/source has its minified copy, smaller than the source; each script parses at the sources'
// ECMAScript level and declares the same top-level names, the globals the run-time's files and the
// course's own scripts share. Exits 1 on any finding, 77 when a tool is missing (1 with CI=true).
'use strict';
const fs = require('fs');
const path = require('path');
const { SKIP } = require('../lib/requirements');
const { SOURCE, RUNTIME } = require('../lib/runtime-folder');

function filesUnder(folder) {
  const found = [];
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const full = path.join(folder, entry.name);
    if (entry.isDirectory()) found.push(...filesUnder(full));
    else if (/\.(js|css)$/i.test(entry.name)) found.push(full);
  }
  return found.sort();
}

function topLevelNames(espree, text) {
  const names = [];
  for (const node of espree.parse(text, { ecmaVersion: 2022, sourceType: 'script' }).body) {
    if (node.type === 'VariableDeclaration') {
      names.push(...node.declarations.filter((d) => d.id.type === 'Identifier').map((d) => d.id.name));
    } else if ((node.type === 'FunctionDeclaration' || node.type === 'ClassDeclaration') && node.id) {
      names.push(node.id.name);
    }
  }
  return names.sort().join(' ');
}

function problemsOf(espree, file) {
  const relative = path.relative(SOURCE, file);
  const built = path.join(RUNTIME, relative);
  if (!fs.existsSync(built)) return [relative + ': no built copy'];
  const source = fs.readFileSync(file, 'utf8');
  const minified = fs.readFileSync(built, 'utf8');
  const problems = [];
  if (minified.trim() === '' || Buffer.byteLength(minified) >= Buffer.byteLength(source)) {
    problems.push(relative + ': not minified (' + Buffer.byteLength(minified) + ' bytes, source ' +
                  Buffer.byteLength(source) + ')');
  }
  if (file.endsWith('.js')) {
    try {
      const want = topLevelNames(espree, source.replace(/^\uFEFF/, ''));
      const got = topLevelNames(espree, minified);
      if (got !== want) problems.push(relative + ': top-level names "' + got + '", source "' + want + '"');
    } catch (e) {
      problems.push(relative + ': ' + e.message);
    }
  }
  return problems;
}

function main() {
  if (RUNTIME === SOURCE) {
    console.error('KV_RUNTIME_SOURCE is not set: run this test through CTest in a build tree');
    process.exit(1);
  }
  let espree;
  try {
    espree = require('espree');
  } catch {
    const text = 'missing: espree (npm ci --prefix tests/runtime)';
    process.stderr.write((process.env.CI === 'true' ? 'FAIL ' : 'SKIP ') + text + '\n');
    process.exit(process.env.CI === 'true' ? 1 : SKIP);
  }
  const files = filesUnder(SOURCE);
  const problems = files.flatMap((f) => problemsOf(espree, f));
  for (const p of problems) console.log(p);
  console.log(`minified run-time: ${files.length} files, ${problems.length} problems`);
  process.exit(problems.length === 0 && files.length > 0 ? 0 : 1);
}

main();
