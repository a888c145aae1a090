// Real peers for the server tests, started by the test on 127.0.0.1: a private MariaDB server
// (data folder and socket in a temporary folder) and PHP's built-in web server.
'use strict';
const fs = require('fs');
const net = require('net');
const path = require('path');
const crypto = require('crypto');
const { spawn, execFileSync } = require('child_process');

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.once('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const port = s.address().port;
      s.close(() => resolve(port));
    });
  });
}

function which(tool) {
  for (const dir of (process.env.PATH || '').split(':').concat(['/usr/sbin', '/usr/bin'])) {
    const p = path.join(dir, tool);
    if (dir && fs.existsSync(p)) {
      return p;
    }
  }
  return null;
}

// Resolves when `ready(settle)` calls settle() (an event of the peer: its socket file made, its
// start line written); rejects when the child ends first or after `ms` (a guard, not a wait).
function whenReady(child, what, ready, ms = 30000) {
  return new Promise((resolve, reject) => {
    let done = false;
    const cleanups = [];
    const finish = (error) => {
      if (done) {
        return;
      }
      done = true;
      clearTimeout(guard);
      child.off('exit', exited);
      cleanups.forEach((f) => f());
      if (error) {
        reject(error);
      } else {
        resolve();
      }
    };
    const exited = (code, signal) => finish(new Error(what + ' ended before it was ready (' + (signal || code) + ')'));
    const guard = setTimeout(() => finish(new Error(what + ' did not start within ' + ms / 1000 + ' s')), ms);
    child.once('exit', exited);
    try {
      ready((error) => finish(error), (f) => cleanups.push(f));
    } catch (e) {
      finish(e);
    }
  });
}

function stop(child) {
  return new Promise((resolve) => {
    if (!child || child.exitCode !== null) {
      resolve();
      return;
    }
    child.once('exit', () => resolve());
    child.kill('SIGTERM');
    setTimeout(() => child.kill('SIGKILL'), 10000).unref();
  });
}

// A MariaDB server with one database and one user of its own (random password, or the given port
// and password when a course was published for them).
async function startMariaDb(dir, given = {}) {
  const data = path.join(dir, 'data');
  const socket = path.join(dir, 'mysqld.sock');
  fs.mkdirSync(data, { recursive: true });
  execFileSync(which('mariadb-install-db'), ['--no-defaults', '--user=' + require('os').userInfo().username,
    '--datadir=' + data, '--auth-root-authentication-method=socket', '--skip-test-db'], { stdio: 'pipe' });
  const port = given.port || await freePort();
  const log = path.join(dir, 'mariadb.log');
  const child = spawn(which('mariadbd'), ['--no-defaults', '--user=' + require('os').userInfo().username,
    '--datadir=' + data, '--socket=' + socket, '--port=' + port, '--bind-address=127.0.0.1',
    '--pid-file=' + path.join(dir, 'mariadb.pid'), '--log-error=' + log, '--skip-name-resolve'],
  { stdio: 'ignore' });
  const client = which('mariadb');
  const sql = (statement, database) => execFileSync(client, ['--no-defaults', '--socket=' + socket, '-uroot',
    '--batch', '--raw', '--skip-column-names'].concat(database ? [database] : []), { input: statement }).toString();
  try {
    // The server writes "ready for connections" to its log once it listens on its socket: the
    // folder is watched (inotify), not polled.
    await whenReady(child, 'MariaDB', (settle, cleanup) => {
      const check = () => {
        if (fs.existsSync(socket) && fs.existsSync(log) && fs.readFileSync(log, 'utf8').includes('ready for connections')) {
          try {
            settle(sql('SELECT 1') !== '' ? null : new Error('MariaDB answered nothing'));
          } catch (e) {
            settle(e);
          }
        }
      };
      const watcher = fs.watch(dir, check);
      cleanup(() => watcher.close());
      check();
    });
  } catch (e) {
    await stop(child);
    throw new Error(e.message + '\n' + (fs.existsSync(log) ? fs.readFileSync(log, 'utf8') : ''));
  }
  const password = given.password || crypto.randomBytes(12).toString('hex') + "'\"\\";
  const quoted = password.replace(/\\/g, '\\\\').replace(/'/g, "\\'");
  sql("CREATE DATABASE kvtest CHARACTER SET utf8mb4; CREATE USER 'kvcourse'@'127.0.0.1' IDENTIFIED BY '" + quoted +
      "'; GRANT SELECT, INSERT, UPDATE ON kvtest.* TO 'kvcourse'@'127.0.0.1';");
  return { port, socket, user: 'kvcourse', password, database: 'kvtest', sql, close: () => stop(child) };
}

// php -S on 127.0.0.1 over a folder.
async function startPhp(root) {
  const port = await freePort();
  const child = spawn(which('php'), ['-S', '127.0.0.1:' + port, '-t', root], { stdio: ['ignore', 'ignore', 'pipe'] });
  let log = '';
  // php -S writes its start line ("Development Server (http://...) started") once it listens.
  await whenReady(child, 'php -S', (settle, cleanup) => {
    const read = (d) => {
      log += d;
      if (/Development Server \(http:\/\/127\.0\.0\.1:\d+\) started/.test(log)) {
        settle();
      }
    };
    child.stderr.on('data', read);
    cleanup(() => child.stderr.off('data', read));
  });
  child.stderr.on('data', (d) => { log += d; });
  return { origin: 'http://127.0.0.1:' + port, log: () => log, close: () => stop(child) };
}

function missingServerTools() {
  return ['mariadb-install-db', 'mariadbd', 'mariadb', 'php'].filter((t) => !which(t))
    .map((t) => t + ' (Debian packages mariadb-server, php-cli, php-mysql)');
}

module.exports = { freePort, which, startMariaDb, startPhp, missingServerTools };
