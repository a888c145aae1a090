// Runs a check once from file:// and once from a server on 127.0.0.1.
'use strict';
const { startServer } = require('./server');
const { openCourse } = require('./browser');

const MODES = ['file', 'http'];

// fn(session) runs with the course opened at `page`; the session is checked (no console error,
// no request outside the course) and closed after it, in each mode.
async function inEachMode(browser, root, page, fn, options = {}) {
  for (const mode of MODES) {
    const server = mode === 'http' ? await startServer(root) : null;
    try {
      const session = await openCourse(browser, { ...options, root, mode, server, page });
      try {
        await fn(session);
        session.check(page);
        if (server && server.outside.length) {
          throw new Error('server saw requests outside the course folder: ' + server.outside.join(', '));
        }
      } finally {
        await session.close();
      }
    } finally {
      if (server) {
        await server.close();
      }
    }
  }
}

module.exports = { MODES, inEachMode };
