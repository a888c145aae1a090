// Debian's Chromium through playwright-core, with a watch on every request and the console's
// errors collected: a course page may reach nothing outside its own folder and log no error.
// The browser resolves no host name but 127.0.0.1, so nothing reaches the network; requests are
// watched, not intercepted (an interception costs a round trip per request).
'use strict';
const path = require('path');
const { pathToFileURL } = require('url');
const { chromium } = require('playwright-core');
const { CHROMIUM } = require('./requirements');

const ARGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-sync',
  '--disable-background-networking', '--disable-component-update', '--disable-default-apps',
  '--use-fake-device-for-media-stream', '--mute-audio', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'];

// With showScrollBars, boxes that scroll show their scroll bars as a learner's Chromium does (the
// headless default hides them).
function launchBrowser(options = {}) {
  return chromium.launch({ executablePath: CHROMIUM, headless: true, args: ARGS.concat(options.args || []),
    ignoreDefaultArgs: options.showScrollBars ? ['--hide-scrollbars'] : undefined });
}

// The address prefix a course may load from in one mode: 'file' or 'http' (with a server of
// ./server.js that serves the course folder).
function courseBase(root, mode, server) {
  if (mode === 'http') {
    if (!server) {
      throw new Error('http mode needs a server');
    }
    return server.base;
  }
  let base = pathToFileURL(path.resolve(root)).href;
  return base.endsWith('/') ? base : base + '/';
}

function isInside(url, base) {
  if (/^(data|blob|about):/i.test(url)) {
    return true;
  }
  return url.startsWith(base) && !/\/\.\.(\/|$)/.test(url.slice(base.length));
}

// Opens a page of a course. Resolves to a session:
//   page       the playwright page
//   base       the course folder's address in this mode
//   errors     console errors, uncaught exceptions and failed loads, as texts (those matching
//              the option allowErrors, a regular expression, are left out)
//   outside    requests outside the course folder (any is a fault; none reaches the network)
//   url(rel)   the address of a course file
//   goto(rel)  loads a course file in the page
//   check()    throws when errors or outside requests were seen
//   close()
// With the option clock: 'paused', the pages run on Playwright's fake clock, stopped from their
// first script on: the run-time's own timers (setTimeout, setInterval, requestAnimationFrame,
// Date) move only when the check says so (session.page.clock.runFor(ms)), for checks that would
// otherwise wait for them in real time. axe-core (lib/axe.js) runs on the page's timers: resume
// the clock (page.clock.resume()) before it.
async function openCourse(browser, { root, mode = 'file', server = null, page = 'index.htm', viewport, allowErrors, clock } = {}) {
  const base = courseBase(root, mode, server);
  const context = await browser.newContext({ viewport: viewport || { width: 1100, height: 800 } });
  if (clock === 'paused') {
    const start = Date.now();
    await context.clock.install({ time: start });
    await context.clock.pauseAt(start + 1000);
  } else if (clock) {
    throw new Error('clock: \'paused\' is the one clock option');
  }
  const errors = [];
  const outside = [];
  context.on('request', (r) => {
    const url = r.url();
    if (!isInside(url, base)) {
      outside.push(url);
    }
  });
  const fault = (text) => {
    if (!(allowErrors && allowErrors.test(text))) {
      errors.push(text);
    }
  };
  const watch = (p) => {
    p.on('console', (m) => {
      if (m.type() === 'error') {
        fault('console: ' + m.text() + ' (' + (m.location().url || p.url()) + ')');
      }
    });
    p.on('pageerror', (e) => fault('exception: ' + (e && e.stack || e)));
    p.on('requestfailed', (r) => {
      const failure = r.failure() ? r.failure().errorText : '';
      // Aborted outside requests are reported under outside; media range aborts are not faults.
      if (!/blockedbyclient|ERR_ABORTED/i.test(failure)) {
        fault('request failed: ' + r.url() + ' ' + failure);
      }
    });
    p.on('response', (r) => {
      if (r.status() >= 400) {
        fault('HTTP ' + r.status() + ': ' + r.url());
      }
    });
  };
  context.on('page', watch);
  const tab = await context.newPage();
  const session = {
    page: tab,
    context,
    base,
    mode,
    errors,
    outside,
    url: (rel) => base + rel,
    goto: (rel, opts) => tab.goto(base + rel, opts),
    check(what = '') {
      const faults = [];
      if (errors.length) {
        faults.push('errors:\n  ' + errors.join('\n  '));
      }
      if (outside.length) {
        faults.push('requests outside the course folder:\n  ' + outside.join('\n  '));
      }
      if (faults.length) {
        throw new Error((what ? what + ' (' + mode + '): ' : '(' + mode + '): ') + faults.join('\n'));
      }
    },
    close: () => context.close(),
  };
  if (page) {
    await session.goto(page);
  }
  return session;
}

module.exports = { launchBrowser, openCourse, courseBase, isInside };
