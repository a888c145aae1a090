// Benchmark: a PHP web-database course under Debian's Apache with mod_php on 127.0.0.1 against a
// private MariaDB server: LEARNERS learners sign in at once and each records RESULTS results, as
// the course's pages send them (session, sign-in, then one record after another). Afterwards every
// learner's row must hold the last result and every second sent, and no request may have failed;
// prints the median and 95th percentile response times in milliseconds.
// Usage: node bench/runtime/server-load.js [PUBLISHED] [LEARNERS] [RESULTS]
//   PUBLISHED: a folder that kvcourse published for the web target with PHP, sign-in and records
//   (its connection settings in content/include/kvconfig.php are pointed at the private server);
//   without it the course is laid out from the installed files as the run-time copy names them.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const lms = path.resolve(__dirname, '..', '..', 'tests', 'runtime', 'lms');
const { startMariaDb, startApache, missingServerTools, missingApacheTools } = require(path.join(lms, 'servers'));
const { layOutCourse, phpLiteral } = require(path.join(lms, 'course'));
const { CourseClient } = require(path.join(lms, 'client'));

const args = process.argv.slice(2);
const published = args[0] && !/^\d+$/.test(args[0]) ? args.shift() : null;
const LEARNERS = Number(args[0]) || 100;
const RESULTS = Number(args[1]) || 20;
const PASSWORD = 'tr0ub4dor';

// The connection settings of a published kvconfig.php pointed at the private server.
function pointAt(kvconfig, db) {
  const values = { dsn: null, type: 'mysql', host: '127.0.0.1:' + db.port, user: db.user, password: db.password,
    database: db.database, table1: 'Table1', table2: 'Table2' };
  let text = fs.readFileSync(kvconfig, 'utf8');
  for (const [key, value] of Object.entries(values)) {
    text = text.replace(new RegExp("^\\$kvConfig\\['" + key + "'\\] = .*;$", 'm'),
                        () => "$kvConfig['" + key + "'] = " + phpLiteral(value) + ';');
  }
  fs.writeFileSync(kvconfig, text);
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.ceil(p * sorted.length) - 1)];
}

async function timed(times, call) {
  const start = process.hrtime.bigint();
  const r = await call();
  times.push(Number(process.hrtime.bigint() - start) / 1e6);
  return r;
}

async function main() {
  const missing = missingServerTools().concat(missingApacheTools());
  if (missing.length) {
    throw new Error('missing: ' + missing.join(', ') + ' (scripts/install-deps.sh installs them)');
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kv-load-'));
  const db = await startMariaDb(path.join(dir, 'db'));
  let web = null;
  const failures = [];
  try {
    const root = path.join(dir, 'site');
    if (published) {
      fs.cpSync(published, root, { recursive: true });
      pointAt(path.join(root, 'content', 'include', 'kvconfig.php'), db);
    } else {
      layOutCourse(root, 'php', { signin: true, record: true, webDB: true }, {
        database_DSN: null, database_type: 'mysql', database_host: '127.0.0.1:' + db.port, database_user: db.user,
        database_password: db.password, database_database: db.database, database_persistent: 'false',
        table1: 'Table1', table2: 'Table2', name_required: 'true', id_required: 'true', pwd_required: 'true',
        course_code: 'LOAD-1', course_name: 'Load', DBERRORSIGNIN: 'No database', DBERRORREGISTER: 'No database',
      });
    }
    const schema = path.join(root, 'content', 'include', 'tables-mariadb.sql');
    db.sql(fs.readFileSync(fs.existsSync(schema) ? schema : path.join(lms, '..', '..', '..', 'data', 'source', 'schema',
      'tables-mariadb.sql'), 'utf8'), 'kvtest');
    web = await startApache(root, path.join(dir, 'apache'), { workers: 32 });
    const base = web.origin + '/content/';
    // A connection a request, as many at once as there are learners.
    const agent = new http.Agent({ keepAlive: false, maxSockets: Infinity });
    const learners = Array.from({ length: LEARNERS }, (_, i) => ({ name: 'Learner ' + i, id: String(1000 + i),
                                                                  pwd: PASSWORD, pwd2: PASSWORD }));
    // Registered beforehand, ten at a time (not measured).
    for (let i = 0; i < learners.length; i += 10) {
      await Promise.all(learners.slice(i, i + 10).map(async (l) => {
        const r = await new CourseClient(base, { agent }).signIn(l, 'checkregister');
        if (!r.json || !r.json.ok) {
          throw new Error('registration of ' + l.name + ' failed: ' + r.status + ' ' + r.text);
        }
      }));
    }
    const signIns = [];
    const records = [];
    const started = Date.now();
    await Promise.all(learners.map(async (l, i) => {
      const client = new CourseClient(base, { agent });
      const check = (what, r) => {
        if (r.status !== 200 || !r.json || !r.json.ok) {
          failures.push(l.name + ' ' + what + ': ' + r.status + ' ' + r.text.slice(0, 200));
          return false;
        }
        return true;
      };
      if (!check('session', await timed(signIns, () => client.call('session')))) {
        return;
      }
      if (!check('sign-in', await timed(signIns, () => client.call('checksignin', { name: l.name, id: l.id, pwd: l.pwd })))) {
        return;
      }
      for (let k = 1; k <= RESULTS; k++) {
        const fields = { status: k === RESULTS ? 'passed' : 'incomplete', score: String((i + k) % 101), time: '1',
                         bookmark: k + '_1q' };
        check('result ' + k, await timed(records, () => client.call('writedata', fields)));
      }
    }));
    const wall = Date.now() - started;
    const rows = db.sql('SELECT LearnerID, Score, Status, TimeSpent, Bookmark FROM Table1 ORDER BY LearnerID', 'kvtest')
      .split('\n').filter(Boolean).map((l) => l.split('\t'));
    const want = learners.map((l, i) => [l.id, String((i + RESULTS) % 101), 'passed', String(RESULTS), RESULTS + '_1q']);
    if (JSON.stringify(rows) !== JSON.stringify(want)) {
      failures.push('Table1 does not hold every result: ' + JSON.stringify(rows.filter((r, i) =>
        JSON.stringify(r) !== JSON.stringify(want[i])).slice(0, 5)));
    }
    const all = signIns.concat(records).sort((a, b) => a - b);
    const round = (x) => Math.round(x * 10) / 10;
    const stats = (t) => {
      const s = [...t].sort((a, b) => a - b);
      return { requests: s.length, median_ms: round(percentile(s, 0.5)), p95_ms: round(percentile(s, 0.95)) };
    };
    process.stdout.write(JSON.stringify({
      bench: LEARNERS + ' learners sign in at once and record ' + RESULTS + ' results each (Apache with mod_php, ' +
             'MariaDB, 127.0.0.1)',
      course: published ? 'published folder ' + published : 'laid out from the installed files',
      failed_requests: failures.length, rows_right: failures.every((f) => !f.startsWith('Table1')),
      wall_ms: wall, all: stats(all), sign_in: stats(signIns), records: stats(records),
      cpus: os.cpus().length,
    }) + '\n');
  } finally {
    if (web) {
      await web.close();
    }
    await db.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
  if (failures.length) {
    process.stderr.write(failures.slice(0, 20).join('\n') + '\n');
    process.exit(1);
  }
}

main().catch((e) => {
  process.stderr.write(String(e && e.stack || e) + '\n');
  process.exit(1);
});
