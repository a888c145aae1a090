// The question and activity templates filled as the writers fill them: each page piece is a
// script expression of string literals giving balanced HTML, whatever quotes the texts hold; and
// everything the run-time ships stays small.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { kinds } = require('./fixture');
const { QUESTIONS } = require('./courses');
const { SOURCE } = require('../fixture/course');

const HOSTILE = '<p>Say "hi" \\ it\'s &amp; more</p>';

function balanced(html, what) {
  for (const tag of ['div', 'button', 'select', 'span', 'label']) {
    const opened = (html.match(new RegExp('<' + tag + '[\\s>]', 'g')) || []).length;
    const closed = (html.match(new RegExp('</' + tag + '>', 'g')) || []).length;
    assert.equal(opened, closed, what + ' <' + tag + '>: ' + html);
  }
}

test('every question kind gives one balanced HTML piece from its templates, with quotes in its texts', () => {
  const options = { label: 'Solve &quot;it&quot;', timer: 'on', mins: 5, sfx: 'off', button: 'on', res: 'on', score: 'on', clue: 'on',
    prev: 'on', vres: 3, hres: 3, inst: 'Turn%20the%20cards', num: 2 };
  const activity = { id: '1_9a', kind: 'activity', player: 'crossword', data: '', options };
  for (const q of [...QUESTIONS, activity, ...['Wordsearch', 'TicTacKnow', 'hangman', 'memory', 'memory2', 'jigsaw', 'jigsaw2', 'sliding', 'sliding2'].map((player) => ({ ...activity, player }))]) {
    const texts = JSON.parse(JSON.stringify(q, (k, v) => (typeof v === 'string' && /^<p>/.test(v) ? HOSTILE : v)));
    const built = kinds[q.kind](texts);
    let html;
    assert.doesNotThrow(() => { html = (new Function('return ' + built.contents))(); }, q.id || q.player);
    assert.equal(typeof html, 'string', q.id);
    assert.match(html, /^<div[\s>]/, q.id);
    balanced(html, q.id || q.player);
    if (q.stem) {
      assert.ok(html.includes(HOSTILE), q.id + ' keeps its text');
    }
    assert.doesNotMatch(html.replace(/<~text~>|<~left~>|<~top~>/g, ''), /<~/, q.id + ' has no unfilled placeholder');
  }
});

test('the remediation templates are statements of the pages script once filled', () => {
  const read = (n) => fs.readFileSync(path.join(SOURCE, 'PlaceHolderText', 'remediation', n), 'utf8');
  const instance = read('rem_instance.txt');
  const cases = [
    { topic: 'p[1][0]', start: '"1_3"', prev: '1_1', next: '1_5' },
    { topic: '""', start: '""', prev: '', next: '' },
  ];
  for (const c of cases) {
    const filled = Object.entries({ questions: '["1_1q","1_2q"]', num: 0, tree: 2, passmark: 75, trigger: '"1_2q"', ...c })
      .reduce((t, [k, v]) => t.split('<~' + k + '~>').join(String(v)), instance);
    const ksv = (new Function('p', 'var ksv = {};\n' + read('rem_utility.txt') + filled + read('rem_cleanup.txt') + '\nreturn ksv;'))(
      [[], [['1_2q', '1_3', '1_4']]]);
    assert.equal(ksv.remediation.length, 1);
    const r = ksv.remediation[0];
    assert.deepEqual([r.tree, r.passmark, r.trigger, r.prev, r.next], [2, 75, '1_2q', c.prev, c.next]);
    assert.deepEqual(r.topic, c.topic === '""' ? '' : ['1_2q', '1_3', '1_4']);
  }
});

test('the scripts and styles a course ships stay under 250 KB together', () => {
  const content = path.join(SOURCE, 'publish', 'content');
  let total = 0;
  const walk = (dir) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      const f = path.join(dir, e.name);
      if (e.isDirectory()) {
        walk(f);
      } else if (/\.(js|css)$/.test(e.name)) {
        total += fs.statSync(f).size;
      }
    }
  };
  walk(content);
  assert.ok(total < 250 * 1024, total + ' bytes');
});

test('every interface text the question and activity players show is in the international profile', () => {
  const profile = fs.readFileSync(path.join(SOURCE, '..', 'kv_profile.kvp'), 'utf8');
  const listed = {};
  const item = /<item\s+basevariable="ksvPrefs\.str"[^>]*>\s*<variable>([^<]*)<\/variable>[\s\S]*?<text><!\[CDATA\[([\s\S]*?)\]\]><\/text>/g;
  for (let m; (m = item.exec(profile));) {
    listed[m[1]] = m[2];
  }
  const content = path.join(SOURCE, 'publish', 'content');
  const files = [path.join(content, 'scripts', 'ksv_questions.js'), path.join(content, 'scripts', 'ksv_audio.js'),
    ...fs.readdirSync(path.join(content, 'media', 'activities')).filter((f) => f.endsWith('.js'))
      .map((f) => path.join(content, 'media', 'activities', f))];
  const call = /\btext\('([a-z0-9_]+)',\s*'((?:[^'\\]|\\.)*)'\)/g;
  let seen = 0;
  for (const file of files) {
    for (let m; (m = call.exec(fs.readFileSync(file, 'utf8')));) {
      seen++;
      const fallback = m[2].replace(/\\'/g, "'");
      assert.ok(m[1] in listed, m[1] + ' of ' + path.basename(file) + ' is not in the profile');
      assert.equal(listed[m[1]], fallback, m[1] + ': the profile text and the fallback of ' + path.basename(file));
    }
  }
  assert.ok(seen > 0);
});
