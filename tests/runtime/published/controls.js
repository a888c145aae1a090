// Every screen of a published course, in Chromium from file:// and over HTTP, as a learner's pointer
// meets it: each control (button, link, field, option, draggable item), scrolled to where its box
// scrolls (which then shows a scroll bar), is wholly visible and the top element all over its box
// (sampled on a 3-pixel grid): no control lies under another one or is cut off by its box;
// with "done=N", at least N screens show a reachable Done. With "axe", every screen also has no axe
// violation. With "size=WxH", the window is W by H (from file:// only) and the course page fills it
// exactly.
// Usage: node controls.js PUBLISHED WORK [axe] [done=N] [size=WxH]
//   (exit 0 passed, 1 failed, 77 a tool is missing)
'use strict';
const { openCourse } = require('../lib/harness');
const { violations } = require('../lib/axe');
const { runnable, showScreen, runCheck } = require('./support');

const [published, work, ...options] = process.argv.slice(2);
const withAxe = options.includes('axe');
const wantDone = Number((options.find((o) => /^done=\d+$/.test(o)) || 'done=0').slice(5));
const sized = /^size=(\d+)x(\d+)$/.exec(options.find((o) => o.startsWith('size=')) || '');
const viewport = sized ? { width: Number(sized[1]), height: Number(sized[2]) } : undefined;

// In the page: the controls shown, and for each the points of its box where the pointer would
// reach another control, or, at its centre, anything but the control.
function coveredControls() {
  const SELECTOR = 'a[href], button, input:not([type=hidden]), select, textarea, [role=button], [role=checkbox], ' +
    '[role=radio], [role=option], [draggable=true], [tabindex]:not([tabindex="-1"])';
  const shown = (el) => {
    const r = el.getBoundingClientRect();
    const s = getComputedStyle(el);
    return r.width > 2 && r.height > 2 && s.visibility !== 'hidden' && Number(s.opacity) > 0 && !el.closest('[hidden]') &&
      s.pointerEvents !== 'none';
  };
  const controls = Array.from(document.querySelectorAll(SELECTOR)).filter(shown);
  const controlOf = (node) => {
    for (let n = node; n && n !== document.body; n = n.parentElement) {
      if (n.matches(SELECTOR) && shown(n)) {
        return n;
      }
    }
    return null;
  };
  // A label stands for its field: the browser hands a click on it to the field.
  const sameControl = (el, hit) => {
    if (!hit) {
      return false;
    }
    if (hit === el || el.contains(hit) || hit.contains(el)) {
      return true;
    }
    const label = hit.closest('label');
    return !!label && (label.control === el || label.contains(el));
  };
  const name = (el) => el.id ? '#' + el.id : el.outerHTML.slice(0, 70);
  const faults = [];
  for (const el of controls) {
    // A control in a box that scrolls is seen once scrolled to; such a box shows its scroll bar.
    el.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    for (let box = el.parentElement; box && box !== document.body; box = box.parentElement) {
      const st = getComputedStyle(box);
      if (box.scrollHeight > box.clientHeight + 1 && /auto|scroll/.test(st.overflowY) &&
          box.offsetWidth - box.clientWidth - parseFloat(st.borderLeftWidth) - parseFloat(st.borderRightWidth) < 1) {
        faults.push(name(el) + ' lies in a box that scrolls without a scroll bar: ' + name(box));
      }
    }
    const r = el.getBoundingClientRect();
    const cx = r.left + r.width / 2;
    const cy = r.top + r.height / 2;
    if (cx < 0 || cy < 0 || cx >= innerWidth || cy >= innerHeight) {
      faults.push(name(el) + ' lies outside the window at ' + Math.round(cx) + ',' + Math.round(cy));
      continue;
    }
    const atCentre = document.elementFromPoint(cx, cy);
    if (!sameControl(el, atCentre)) {
      faults.push(name(el) + ' is covered at its centre by ' + (atCentre ? name(atCentre) : 'nothing'));
      continue;
    }
    let under = null;
    let samples = 0;
    let hidden = 0;
    let cut = 0;
    for (let y = Math.ceil(r.top) + 1; y < r.bottom - 1; y += 3) {
      for (let x = Math.ceil(r.left) + 1; x < r.right - 1; x += 3) {
        if (x >= innerWidth || y >= innerHeight) {
          continue;
        }
        ++samples;
        const hit = document.elementFromPoint(x, y);
        const other = hit && controlOf(hit);
        if (other && !sameControl(el, hit) && !sameControl(other, el)) {
          ++hidden;
          under = under || other;
        } else if (!sameControl(el, hit)) {
          ++cut;
        }
      }
    }
    if (hidden) {
      faults.push(name(el) + ' lies under ' + name(under) + ' at ' + hidden + ' of ' + samples + ' points');
    }
    if (cut) {
      faults.push(name(el) + ' is cut off or covered at ' + cut + ' of ' + samples + ' points');
    }
  }
  return { faults, count: controls.length, done: !!document.getElementById('ksvDone') };
}

const root = runnable(published, work);
runCheck(root, 'every control of every screen is on top' + (withAxe ? ', no axe violation' : ''),
  async ({ browser, server, failures }) => {
    for (const mode of withAxe || viewport ? ['file'] : ['file', 'http']) {
      const s = await openCourse(browser, { root, mode, server, page: 'content/ind.htm', viewport });
      try {
        const page = s.page;
        await page.waitForFunction(() => window.ksv && ksv.current);
        if (viewport) {
          const box = await page.evaluate(() => {
            const r = document.getElementById('player').getBoundingClientRect();
            return [r.left, r.top, r.width, r.height].map(Math.round).join(',');
          });
          if (box !== '0,0,' + viewport.width + ',' + viewport.height) {
            failures.push(mode + ': the course page lies at ' + box + ', not over the ' + viewport.width + ' by ' +
              viewport.height + ' window');
          }
        }
        const screens = await page.evaluate(() => ksv.order.map((id) => [id, ksv.pageFile(id)]));
        let doneScreens = 0;
        const withoutDone = [];
        for (const [id] of screens) {
          await showScreen(page, id);
          await page.evaluate(() => document.fonts.ready);
          const found = await page.evaluate(coveredControls);
          const named = await page.evaluate(() => (ksv.current && ksv.current.pagename) || '');
          for (const fault of found.faults) {
            failures.push(mode + ', screen ' + named + ' (' + id + '): ' + fault);
          }
          if (found.done && !found.faults.some((f) => f.startsWith('#ksvDone'))) {
            ++doneScreens;
          } else {
            withoutDone.push(named);
          }
          if (withAxe) {
            for (const v of await violations(page)) {
              failures.push('screen ' + named + ' (' + id + '): axe ' + v);
            }
          }
        }
        if (doneScreens < wantDone) {
          failures.push(mode + ': Done shown and reachable on ' + doneScreens + ' screens, not ' + wantDone +
            '; not on ' + withoutDone.join(', '));
        }
        s.check('the screens of the course');
      } finally {
        await s.close();
      }
    }
  }, { showScrollBars: true });
