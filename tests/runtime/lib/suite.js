// What one browser suite (one CTest test) shares across its cases: one Chromium, each course
// folder written once, and one server on 127.0.0.1 per course folder. Every case still opens its
// own browser context and page (see ./browser.js), so the cases stay apart.
//
//   const { suiteBrowser, publishOnce, courseServer, closeSuite } = require('../lib/suite');
//   const browser = await suiteBrowser();          // the same Chromium on every call
//   const root = publishOnce('linear', () => writeCourse(folder, describe('linear')));
//   await closeSuite();                             // once, when the suite ends (run.js does it)
'use strict';
const { launchBrowser } = require('./browser');
const { startServer } = require('./server');

let browser = null;
const courses = new Map();
const servers = new Map();

// The suite's Chromium, started on the first call.
function suiteBrowser() {
  if (!browser) {
    browser = launchBrowser();
  }
  return browser;
}

// The folder that make() writes, made on the first call with this key and kept for the run.
function publishOnce(key, make) {
  if (!courses.has(key)) {
    courses.set(key, make());
  }
  return courses.get(key);
}

// A server for the course folder, started on the first call and kept for the suite; a user
// takes server.outside.length before its case and reads the requests outside from there on.
function courseServer(root) {
  if (!servers.has(root)) {
    servers.set(root, startServer(root));
  }
  return servers.get(root);
}

async function closeSuite() {
  const all = [...servers.values()];
  servers.clear();
  courses.clear();
  for (const s of all) {
    await (await s).close();
  }
  if (browser) {
    const b = browser;
    browser = null;
    await (await b).close();
  }
}

module.exports = { suiteBrowser, publishOnce, courseServer, closeSuite };
