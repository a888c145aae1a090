// The tracking tables: ksv.mdb as the build makes it (SQLite 3) holds the four tables of the
// MariaDB schema with the same columns, and refuses a second course with the same code.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { REPO, DATA, tempDir, requireMore, runCases, main } = require('./support');
const { which } = require('./servers');

requireMore(which('python3') ? [] : ['python3']);

function columnsOf(sql) {
  const tables = {};
  for (const m of sql.matchAll(/CREATE TABLE IF NOT EXISTS (\w+) \(([\s\S]*?)\n\)/g)) {
    tables[m[1]] = m[2].split('\n').map((l) => l.trim()).filter((l) => /^[A-Z]\w* /.test(l) && !/^UNIQUE/.test(l))
      .map((l) => l.split(' ')[0]);
  }
  return tables;
}

function python(code, ...args) {
  return execFileSync(which('python3'), ['-c', code, ...args]).toString();
}

main(async () => {
  const dir = tempDir('schema');
  const mdb = path.join(dir, 'ksv.mdb');
  try {
    execFileSync(which('python3'), [path.join(REPO, 'scripts', 'make-ksv-mdb.py'), mdb]);
    await runCases([{ name: 'ksv.mdb holds the tables of the MariaDB schema' }], async () => {
      const maria = columnsOf(fs.readFileSync(path.join(DATA, 'schema', 'tables-mariadb.sql'), 'utf8'));
      const lite = columnsOf(fs.readFileSync(path.join(DATA, 'schema', 'tables-sqlite.sql'), 'utf8'));
      assert.deepStrictEqual(Object.keys(maria), ['Table1', 'Table2', 'Table3', 'Table4']);
      assert.deepStrictEqual(lite, maria);
      const inFile = JSON.parse(python(
        'import json,sqlite3,sys\ndb=sqlite3.connect(sys.argv[1])\n' +
        'print(json.dumps({t: [r[1] for r in db.execute("PRAGMA table_info(%s)" % t)] for t in ' +
        '["Table1","Table2","Table3","Table4"]}))', mdb));
      assert.deepStrictEqual(inFile, maria);
      assert.strictEqual(fs.readFileSync(mdb).subarray(0, 16).toString('latin1'), 'SQLite format 3\0');
    });
    await runCases([
      { name: 'a course code twice in Table4 is refused', sql: "INSERT INTO Table4 (CourseCode, CourseName) VALUES ('FS-101', 'a')", refused: true },
      { name: 'a learner twice in Table1 is refused', sql: "INSERT INTO Table1 (CourseCode, LearnerName, LearnerID) VALUES ('FS-101', 'x', '1')", refused: true },
      { name: 'a free-text answer twice is kept twice', sql: "INSERT INTO Table2 (CourseCode, Question, Answer) VALUES ('FS-101', 'q', 'a')", refused: false },
    ], async (c) => {
      const out = python('import sqlite3,sys,shutil\nshutil.copy(sys.argv[1], sys.argv[1] + ".t")\n' +
        'db=sqlite3.connect(sys.argv[1] + ".t")\ndb.execute(sys.argv[2])\n' +
        'try:\n  db.execute(sys.argv[2])\n  print("kept")\nexcept sqlite3.IntegrityError as e:\n  print("refused")\n',
      mdb, c.sql).trim();
      assert.strictEqual(out, c.refused ? 'refused' : 'kept');
    });
    // The notes of the published folder name the files the publisher writes (RuntimeCopy.cpp, ServerConfig.cpp).
    await runCases([
      { name: 'the PHP setup note', note: 'publishPhp/database-setup.txt', files: ['content/include/tables-mariadb.sql', 'content/include/kvconfig.php'] },
      { name: 'the ASP setup note', note: 'publishAsp/database-setup.txt', files: ['content/include/kv_config.asp', 'Tracking/kv_appconfig.asp', 'tables-sqlite.sql'] },
    ], async (c) => {
      const note = fs.readFileSync(path.join(DATA, c.note), 'utf8');
      const writers = ['RuntimeCopy.cpp', 'ServerConfig.cpp'].map((f) => fs.readFileSync(path.join(REPO, 'src', 'publish',
        f === 'RuntimeCopy.cpp' ? 'engine' : 'targets', f), 'utf8')).join('\n');
      for (const f of c.files) {
        assert.ok(note.includes(f), c.note + ' names ' + f);
        assert.ok(writers.includes('/' + f.replace(/^content\//, '') + '"'), 'the publisher writes ' + f);
      }
      assert.ok(note.split('\n').every((l) => l.length <= 100), 'short lines');
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
