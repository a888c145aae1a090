// Evaluates a page file with a stub ksv.updatePage and prints what it passed, one field a line:
// keys, then contents and scripts as JSON strings.
'use strict';
const fs = require('fs');
const vm = require('vm');
let page = null;
try {
  const text = fs.readFileSync(process.argv[2], 'utf8');
  vm.runInNewContext(text, { ksv: { updatePage(o) { page = o; } } });
} catch (e) {
  process.stdout.write('error\n' + JSON.stringify(String(e)) + '\n');
  process.exit(0);
}
process.stdout.write(Object.keys(page).join(',') + '\n');
process.stdout.write(JSON.stringify(page.contents) + '\n');
process.stdout.write(JSON.stringify((page.scriptstorun || []).join('\n')) + '\n');
