// Real peers for the server tests, started by the test on 127.0.0.1: a private MariaDB server
// (data folder and socket in a temporary folder), PHP's built-in web server, and Debian's Apache
// with mod_php as a private instance (its own configuration, logs and sessions).
'use strict';
const fs = require('fs');
const net = require('net');
const path = require('path');
const crypto = require('crypto');
const os = require('os');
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
  // A temporary folder of its own: servers set up side by side in /tmp can clash over their
  // temporary table files.
  const tmp = path.join(dir, 'tmp');
  fs.mkdirSync(data, { recursive: true });
  fs.mkdirSync(tmp, { recursive: true });
  execFileSync(which('mariadb-install-db'), ['--no-defaults', '--user=' + require('os').userInfo().username,
    '--datadir=' + data, '--tmpdir=' + tmp, '--auth-root-authentication-method=socket', '--skip-test-db'],
  { stdio: 'pipe' });
  const port = given.port || await freePort();
  const log = path.join(dir, 'mariadb.log');
  const child = spawn(which('mariadbd'), ['--no-defaults', '--user=' + require('os').userInfo().username,
    '--datadir=' + data, '--tmpdir=' + tmp, '--socket=' + socket, '--port=' + port, '--bind-address=127.0.0.1',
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

// php -S on 127.0.0.1 over a folder; ini: settings given with -d (name: value).
async function startPhp(root, ini = {}) {
  const port = await freePort();
  const settings = Object.entries(ini).flatMap(([k, v]) => ['-d', k + '=' + v]);
  const child = spawn(which('php'), settings.concat(['-S', '127.0.0.1:' + port, '-t', root]),
    { stdio: ['ignore', 'ignore', 'pipe'] });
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

const APACHE = '/usr/sbin/apache2';
const APACHE_MODULES = '/usr/lib/apache2/modules';

function phpModule() {
  return fs.existsSync(APACHE_MODULES) ? fs.readdirSync(APACHE_MODULES).find((f) => /^libphp[\d.]*\.so$/.test(f)) : null;
}

function missingApacheTools() {
  return fs.existsSync(APACHE) && phpModule() ? [] : ['apache2 with mod_php (Debian packages apache2, libapache2-mod-php)'];
}

// Folders the server's user must read when the test runs as root (Apache's children never do).
function openToServer(folders) {
  for (const f of folders) {
    for (let d = f; d.startsWith(os.tmpdir() + path.sep); d = path.dirname(d)) {
      fs.chmodSync(d, 0o755);
    }
  }
}

// Apache over root on 127.0.0.1 of a free port, configured in dir; .htaccess files hold what
// AuthConfig allows, as a host that honours the course's deny rules sets it.
async function startApache(root, dir, { workers = 16 } = {}) {
  const port = await freePort();
  const sessions = path.join(dir, 'sessions');
  fs.mkdirSync(sessions, { recursive: true });
  let user = '';
  if (process.getuid && process.getuid() === 0) {
    const id = (flag) => Number(execFileSync('id', [flag, 'www-data']).toString().trim());
    openToServer([root, dir]);
    fs.chownSync(sessions, id('-u'), id('-g'));
    user = 'User www-data\nGroup www-data\n';
  }
  const log = path.join(dir, 'error.log');
  const mod = (name) => 'LoadModule ' + name + '_module ' + path.join(APACHE_MODULES, 'mod_' + name + '.so') + '\n';
  const conf = path.join(dir, 'apache.conf');
  fs.writeFileSync(conf, 'ServerRoot "' + dir + '"\nListen 127.0.0.1:' + port + '\nServerName 127.0.0.1\n' + user +
    'PidFile "' + path.join(dir, 'apache.pid') + '"\nErrorLog "' + log + '"\nLogLevel warn\n' +
    mod('mpm_prefork') + mod('authz_core') + mod('mime') + mod('dir') +
    'LoadModule php_module ' + path.join(APACHE_MODULES, phpModule()) + '\n' +
    'TypesConfig /etc/mime.types\nStartServers 4\nMinSpareServers 2\nMaxSpareServers ' + workers + '\n' +
    'MaxRequestWorkers ' + workers + '\nListenBacklog 511\nKeepAlive On\nKeepAliveTimeout 2\n' +
    'DocumentRoot "' + root + '"\nDirectoryIndex index.htm\n' +
    '<Directory />\n  AllowOverride None\n  Require all denied\n</Directory>\n' +
    '<Directory "' + root + '">\n  AllowOverride AuthConfig\n  Require all granted\n</Directory>\n' +
    '<FilesMatch "^\\.ht">\n  Require all denied\n</FilesMatch>\n' +
    '<FilesMatch "\\.php$">\n  SetHandler application/x-httpd-php\n</FilesMatch>\n' +
    'php_admin_value session.save_path "' + sessions + '"\nphp_admin_flag display_errors off\n');
  // A group of its own: Apache signals its whole process group when it stops.
  const child = spawn(APACHE, ['-f', conf, '-DFOREGROUND'], { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  const orphan = () => {
    try {
      process.kill(-child.pid, 'SIGKILL');
    } catch (e) {
      // ended already
    }
  };
  process.once('exit', orphan);
  child.once('exit', () => process.off('exit', orphan));
  let out = '';
  child.stderr.on('data', (d) => { out += d; });
  const logText = () => (fs.existsSync(log) ? fs.readFileSync(log, 'utf8') : '') + out;
  try {
    // Apache logs "resuming normal operations" once it listens: the folder is watched.
    await whenReady(child, 'Apache', (settle, cleanup) => {
      const check = () => {
        if (fs.existsSync(log) && fs.readFileSync(log, 'utf8').includes('resuming normal operations')) {
          settle();
        }
      };
      const watcher = fs.watch(dir, check);
      cleanup(() => watcher.close());
      check();
    });
  } catch (e) {
    await stop(child);
    throw new Error(e.message + '\n' + logText());
  }
  return { origin: 'http://127.0.0.1:' + port, log: logText, close: () => stop(child) };
}

function missingServerTools() {
  return ['mariadb-install-db', 'mariadbd', 'mariadb', 'php'].filter((t) => !which(t))
    .map((t) => t + ' (Debian packages mariadb-server, php-cli, php-mysql)');
}

module.exports = { freePort, which, startMariaDb, startPhp, startApache, missingServerTools, missingApacheTools };
