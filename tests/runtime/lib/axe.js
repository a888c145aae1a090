// axe-core in a page or frame: the script is put in inline, so it makes no request.
'use strict';
const fs = require('fs');

const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// Resolves to the violations of a page or frame, as "rule: target" texts.
async function violations(frame, context) {
  if (!(await frame.evaluate(() => !!window.axe))) {
    await frame.evaluate(AXE);
  }
  const result = await frame.evaluate(async (ctx) => {
    const r = await window.axe.run(ctx || document, { resultTypes: ['violations'], preload: false });
    return r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
  }, context || null);
  return result;
}

module.exports = { violations };
