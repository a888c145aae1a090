// The captions of a published course's navigation and sundry buttons (Back, Next, Print ...) as a
// learner sees them, in Chromium from file://: on every screen, each captioned button shown and
// then focused; the caption's colour against its button picture where the caption lies, read from
// a screenshot of that box with the caption hidden. The figure of a caption is the contrast with
// the picture's pixel at the 5th percentile (95 of every 100 pixels under the caption contrast
// more); each must reach 4.5:1. Prints every caption's figure in each state.
// Usage: node nav-contrast.js PUBLISHED WORK   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const { openCourse } = require('../lib/harness');
const { runnable, showScreen, runCheck } = require('./support');

const [published, work] = process.argv.slice(2);
const kLeast = 4.5;

// WCAG's relative luminance of an sRGB colour and the contrast of two luminances.
function luminance([r, g, b]) {
  const lin = (c) => {
    const v = c / 255;
    return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
function contrast(a, b) {
  const [hi, lo] = a > b ? [a, b] : [b, a];
  return (hi + 0.05) / (lo + 0.05);
}

// The RGB pixels of a PNG, decoded on a canvas of a blank page.
async function pixelsOf(context, png) {
  const page = await context.newPage();
  try {
    return await page.evaluate(async (src) => {
      const img = new Image();
      await new Promise((ok, fail) => {
        img.onload = ok;
        img.onerror = fail;
        img.src = src;
      });
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return Array.from(g.getImageData(0, 0, img.width, img.height).data);
    }, 'data:image/png;base64,' + png.toString('base64'));
  } finally {
    await page.close();
  }
}

// The captioned buttons shown on the screen: id, caption, the box of the caption's letters.
function captionedButtons() {
  const found = [];
  let n = 0;
  for (const a of document.querySelectorAll('a.nav, a.sundry')) {
    const span = a.querySelector('span');
    const s = getComputedStyle(a);
    // The box of the caption's letters, not of its element, which may be as wide as the button.
    let r = null;
    if (span) {
      const letters = document.createRange();
      letters.selectNodeContents(span);
      r = letters.getBoundingClientRect();
    }
    if (!span || !span.textContent.trim() || s.visibility === 'hidden' || s.display === 'none' || !r ||
        r.width < 1 || r.height < 1) {
      continue;
    }
    a.setAttribute('data-kv-probe', String(++n));
    found.push({ probe: String(n), id: a.id || a.className, caption: span.textContent.trim(), picture: s.backgroundImage,
      box: { x: r.left, y: r.top, width: r.width, height: r.height } });
  }
  return found;
}

// The caption's colour in the state, and a screenshot of its box with the caption hidden; null
// for a button that is inactive (no caption of an inactive control needs the contrast).
async function measure(page, button, focused) {
  const colour = await page.evaluate(([probe, focus]) => {
    const a = document.querySelector('[data-kv-probe="' + probe + '"]');
    if (a.classList.contains('inactive') || a.getAttribute('aria-disabled') === 'true') {
      return 'inactive';
    }
    if (focus) {
      a.focus();
    } else if (document.activeElement === a) {
      a.blur();
    }
    const m = /rgba?\((\d+), (\d+), (\d+)/.exec(getComputedStyle(a.querySelector('span')).color);
    a.querySelector('span').style.visibility = 'hidden';
    return m ? [Number(m[1]), Number(m[2]), Number(m[3])] : null;
  }, [button.probe, focused]);
  if (colour === 'inactive') {
    return null;
  }
  const png = await page.screenshot({ clip: button.box });
  await page.evaluate((probe) => {
    document.querySelector('[data-kv-probe="' + probe + '"] span').style.visibility = '';
  }, button.probe);
  return { colour, png };
}

const root = runnable(published, work);
runCheck(root, 'every navigation caption contrasts with its button picture', async ({ browser, failures }) => {
  const s = await openCourse(browser, { root, mode: 'file', page: 'content/ind.htm' });
  try {
    const page = s.page;
    await page.waitForFunction(() => window.ksv && ksv.current);
    const screens = await page.evaluate(() => ksv.order.slice());
    const seen = new Set();
    for (const id of screens) {
      await showScreen(page, id);
      await page.evaluate(() => document.fonts.ready);
      for (const button of await page.evaluate(captionedButtons)) {
        const key = button.id + '|' + button.caption + '|' + button.picture;
        if (seen.has(key)) {
          continue;
        }
        for (const focused of [false, true]) {
          const state = focused ? 'focused' : 'shown';
          const measured = await measure(page, button, focused);
          if (!measured) {
            break;
          }
          seen.add(key);
          const { colour, png } = measured;
          if (!colour) {
            failures.push(button.caption + ' (' + state + '): no caption colour');
            continue;
          }
          const text = luminance(colour);
          const data = await pixelsOf(s.context, png);
          const ratios = [];
          const sum = [0, 0, 0];
          for (let i = 0; i < data.length; i += 4) {
            ratios.push(contrast(text, luminance([data[i], data[i + 1], data[i + 2]])));
            for (let k = 0; k < 3; ++k) {
              sum[k] += data[i + k];
            }
          }
          const mean = sum.map((v) => Math.round(v / (data.length / 4)));
          ratios.sort((a, b) => a - b);
          const figure = ratios[Math.floor(ratios.length * 0.05)];
          const line = button.caption + ' (' + button.id + ', ' + state + '): ' + figure.toFixed(2) + ':1 (median ' +
            ratios[Math.floor(ratios.length / 2)].toFixed(2) + ':1), caption rgb(' + colour.join(',') + ') on rgb(' + mean.join(',') + ')';
          process.stdout.write(line + '\n');
          if (!(figure >= kLeast)) {
            failures.push(line + ' is below ' + kLeast + ':1');
          }
        }
      }
    }
    if (seen.size === 0) {
      failures.push('no captioned button on any screen');
    }
    s.check('the captions of the course');
  } finally {
    await s.close();
  }
});
