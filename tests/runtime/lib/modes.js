// Runs a check once from file:// and once from a server on 127.0.0.1, in the same Chromium.
'use strict';
const { openCourse } = require('./browser');
const { courseServer } = require('./suite');

const MODES = ['file', 'http'];

// fn(session) runs with the course opened at `page`; the session is checked (no console error,
// no request outside the course) and closed after it, in each mode. The server of a course
// folder is started once for the suite (lib/suite.js) and closed with it.
async function inEachMode(browser, root, page, fn, options = {}) {
  for (const mode of MODES) {
    const server = mode === 'http' ? await courseServer(root) : null;
    const mark = server ? server.outside.length : 0;
    const session = await openCourse(browser, { ...options, root, mode, server, page });
    try {
      await fn(session);
      session.check(page);
      if (server && server.outside.length > mark) {
        throw new Error('server saw requests outside the course folder: ' + server.outside.slice(mark).join(', '));
      }
    } finally {
      await session.close();
    }
  }
}

module.exports = { MODES, inEachMode };
