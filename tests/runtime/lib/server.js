// A static file server on 127.0.0.1 for published courses. It serves one folder under a fixed
// path prefix, so a request that climbs out of the course folder is seen and recorded.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.htm': 'text/html; charset=utf-8', '.html': 'text/html; charset=utf-8', '.hta': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8', '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8', '.xml': 'application/xml', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.gif': 'image/gif', '.jpg': 'image/jpeg', '.jpeg': 'image/jpeg', '.ico': 'image/x-icon',
  '.mp3': 'audio/mpeg', '.ogg': 'audio/ogg', '.wav': 'audio/wav', '.mp4': 'video/mp4', '.webm': 'video/webm',
  '.pdf': 'application/pdf',
};

// Serves `root` at http://127.0.0.1:<free port>/<prefix>/. Resolves to
// { origin, base, port, outside: [urls requested outside the course], close() }.
function startServer(root, prefix = 'course') {
  const rootAbs = path.resolve(root);
  const outside = [];
  const server = http.createServer((req, res) => {
    let pathname;
    try {
      pathname = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    } catch (e) {
      pathname = req.url;
    }
    const head = '/' + prefix + '/';
    const rel = pathname.startsWith(head) ? pathname.slice(head.length) : null;
    const file = rel === null ? null : path.resolve(rootAbs, rel);
    if (file === null || (file !== rootAbs && !file.startsWith(rootAbs + path.sep))) {
      outside.push(req.url);
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('outside the course folder');
      return;
    }
    let target = file;
    try {
      if (fs.statSync(target).isDirectory()) {
        target = path.join(target, 'index.htm');
      }
      const body = fs.readFileSync(target);
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(target).toLowerCase()] || 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch (e) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const port = server.address().port;
      const origin = 'http://127.0.0.1:' + port;
      resolve({
        origin,
        port,
        base: origin + '/' + prefix + '/',
        outside,
        close: () => new Promise((done) => {
          server.close(() => done());
          server.closeAllConnections();
        }),
      });
    });
  });
}

module.exports = { startServer };
