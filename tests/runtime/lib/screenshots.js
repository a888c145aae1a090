// Compares a screenshot with a committed reference picture, in the browser: both are drawn on a
// canvas and a pixel counts as changed when a colour channel differs by more than `channel`.
'use strict';
const fs = require('fs');

// Resolves to { width, height, changed, total } for two PNG buffers.
async function difference(context, actual, reference, channel = 40) {
  const page = await context.newPage();
  try {
    return await page.evaluate(async ([a, b, limit]) => {
      const load = (src) => new Promise((ok, fail) => {
        const img = new Image();
        img.onload = () => ok(img);
        img.onerror = fail;
        img.src = src;
      });
      const [x, y] = await Promise.all([load(a), load(b)]);
      if (x.width !== y.width || x.height !== y.height) {
        return { width: x.width, height: x.height, changed: -1, total: x.width * x.height,
          size: [y.width, y.height] };
      }
      const pixels = (img) => {
        const c = document.createElement('canvas');
        c.width = img.width;
        c.height = img.height;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        return g.getImageData(0, 0, img.width, img.height).data;
      };
      const p = pixels(x);
      const q = pixels(y);
      let changed = 0;
      for (let i = 0; i < p.length; i += 4) {
        if (Math.abs(p[i] - q[i]) > limit || Math.abs(p[i + 1] - q[i + 1]) > limit || Math.abs(p[i + 2] - q[i + 2]) > limit) {
          changed++;
        }
      }
      return { width: x.width, height: x.height, changed, total: p.length / 4 };
    }, ['data:image/png;base64,' + actual.toString('base64'), 'data:image/png;base64,' + reference.toString('base64'), channel]);
  } finally {
    await page.close();
  }
}

// Checks `actual` against the reference file; with KV_UPDATE_REFERENCES=1 writes it instead.
async function matchesReference(context, actual, file, share = 0.01) {
  if (process.env.KV_UPDATE_REFERENCES === '1') {
    fs.writeFileSync(file, actual);
    return { updated: true };
  }
  if (!fs.existsSync(file)) {
    throw new Error('no reference picture ' + file + ' (KV_UPDATE_REFERENCES=1 writes it)');
  }
  const d = await difference(context, actual, fs.readFileSync(file));
  if (d.changed < 0 || d.changed > d.total * share) {
    const out = file.replace(/\.png$/, '.actual.png');
    throw new Error('screenshot differs from ' + file + ': ' + JSON.stringify(d));
  }
  return d;
}

module.exports = { difference, matchesReference };
