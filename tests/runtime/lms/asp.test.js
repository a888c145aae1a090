// The ASP scripts pass our lint (they are checked, not run: no IIS on Linux); the lint itself
// catches the faults it is for; the copies that serve several folders stay identical.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { DATA, runCases, main } = require('./support');
const { lintFile } = require('./asp-lint');

const ASP = path.join(DATA, 'publishAsp');
// Configuration files the publisher writes from templates, by folder.
const GENERATED = {
  include: { 'kv_config.asp': 'kv_config_asp.txt' },
  tracking: { 'kv_appconfig.asp': 'kv_appconfig_asp.txt' },
  ksv_ipn: { 'ksv_ipn_config.asp': 'ksv_ipn_config_asp.txt' },
};

function folders() {
  return [['include', path.join(ASP, 'content', 'include')], ['tracking', path.join(ASP, 'content', 'tracking')],
          ['ksv_ipn', path.join(ASP, 'ksv_ipn')]];
}

// A small endpoint as the course's are written.
const ENDPOINT = '<%@ Language="VBScript" %>\n<% Option Explicit %>\n<!--#include file="kv_settings.asp"-->\n' +
  '<!--#include file="kv_core.asp"-->\n<%\nDim learner, qid\nKvRequirePost\nKvRequireCoursePage\n' +
  'learner = KvLearner()\nqid = KvRequiredField("qid", 50)\n' +
  'KvExecute "UPDATE {t1} SET Status = ? WHERE RecordID = ?", Array(qid, CLng(learner(0)))\n%>';

main(async () => {
  await runCases([{ name: 'every ASP script and template passes the lint' }], async () => {
    const problems = [];
    let pages = 0;
    for (const [key, dir] of folders()) {
      const names = fs.readdirSync(dir);
      const known = new Set(names.map((n) => n.toLowerCase()).concat(Object.keys(GENERATED[key])));
      for (const n of names.filter((x) => x.endsWith('.asp'))) {
        const text = fs.readFileSync(path.join(dir, n), 'utf8');
        pages += /^\s*<%@/.test(text) ? 1 : 0;
        problems.push(...lintFile(key + '/' + n, text, known));
      }
      for (const t of Object.values(GENERATED[key])) {
        problems.push(...lintFile(t, fs.readFileSync(path.join(DATA, 'PlaceHolderText', t), 'utf8'), null));
      }
    }
    assert.deepStrictEqual(problems, []);
    assert.ok(pages > 0);
  });

  await runCases([
    { name: 'lint: SQL joined with &', text: '<%@ Language="VBScript" %>\n<% Option Explicit %>\n<%\nKvQuery("SELECT * FROM T WHERE A = \'" & x & "\'", Array())\n%>', want: /joined/ },
    { name: 'lint: SQL on a continuation line', text: '<%@ Language="VBScript" %>\n<% Option Explicit %>\n<%\nKvExecute "DELETE FROM T WHERE A = " _\n  & x, Array()\n%>', want: /joined/ },
    { name: 'lint: SQL run by the connection', text: '<%@ Language="VBScript" %>\n<% Option Explicit %>\n<%\nconn.Execute "UPDATE T SET A = 1"\n%>', want: /without parameters|not run through/ },
    { name: 'lint: page without Option Explicit', text: '<%@ Language="VBScript" %>\n<%\nDim a\n%>', want: /Option Explicit/ },
    { name: 'lint: block not closed', text: '<% Option Explicit\nDim a\n', want: /not closed/ },
    { name: 'lint: nested block', text: '<% Option Explicit <% %>', want: /inside a block/ },
    { name: 'lint: include outside the folder', text: '<!--#include file="../x.asp"-->\n<% Dim a %>', want: /same folder/ },
    { name: 'lint: a %> in a string ends the block', text: '<%@ Language="VBScript" %>\n<% Option Explicit\nDim a: a = "50%>"\n%>', want: /without <%/ },
    { name: 'lint: a line break in a string', text: '<%\nConst A = "one\ntwo"\n%>', want: /string not closed at line 2/ },
    { name: 'lint: a NUL in a string', text: '<%\nConst A = "a\0b"\n%>', want: /NUL character at line 2/ },
    { name: 'lint: quotes doubled, and in a comment', text: '<%\nConst A = "say ""hi""" \' it\'s "open\n%>', want: null },
    { name: 'lint: an endpoint without the course-page check', text: ENDPOINT.replace('KvRequireCoursePage\n', ''), want: /KvRequireCoursePage/ },
    { name: 'lint: an endpoint that checks the course page late', text: ENDPOINT.replace('KvRequireCoursePage\n', '').replace('learner = KvLearner()', 'learner = KvLearner()\nKvRequireCoursePage'), want: /right after KvRequirePost/ },
    { name: 'lint: an endpoint that acts for nobody', text: ENDPOINT.replace('learner = KvLearner()', 'learner = Empty'), want: /KvLearner/ },
    { name: 'lint: the token read from the form', text: ENDPOINT.replace('learner = KvLearner()', 'learner = KvField("token", 64)'), want: /X-KV-Token header/ },
    { name: 'lint: a required field read as optional', text: ENDPOINT.replace('KvRequiredField("qid", 50)', 'KvField("qid", 50)'), want: /qid must be read with KvRequiredField/ },
    { name: 'lint: a clean endpoint', text: ENDPOINT, want: null },
    { name: 'lint: a clean page', text: '<%@ Language="VBScript" %>\n<% Option Explicit %>\n<%\nKvExecute "UPDATE {t1} SET A = ? WHERE B = ?", Array(1, 2)\n%>', want: null },
  ], async (c) => {
    const problems = lintFile(c.text === ENDPOINT || c.text.includes('kv_settings.asp') ? 'include/recordtext.asp' : 'sample.asp',
                              c.text, new Set(['kv_settings.asp', 'kv_core.asp']));
    if (c.want) {
      assert.ok(problems.some((p) => c.want.test(p)), 'expected ' + c.want + ' in ' + JSON.stringify(problems));
    } else {
      assert.deepStrictEqual(problems, []);
    }
  });

  await runCases([{ name: 'shared files are the same in every folder' }], async () => {
    const inc = path.join(ASP, 'content', 'include');
    const trk = path.join(ASP, 'content', 'tracking');
    for (const n of ['kv_core.asp', 'checksignin.asp', 'checkregister.asp', 'writedata.asp', 'recordtext.asp', 'web.config']) {
      assert.strictEqual(fs.readFileSync(path.join(trk, n), 'utf8'), fs.readFileSync(path.join(inc, n), 'utf8'), n);
    }
    assert.strictEqual(fs.readFileSync(path.join(ASP, 'ksv_ipn', 'ksv_ipn_inc.asp'), 'utf8'),
                       fs.readFileSync(path.join(inc, 'kv_core.asp'), 'utf8'), 'ksv_ipn_inc.asp');
  });

  // The publisher fills the ASP placeholders inside double quotes (the letter is an expression).
  await runCases([
    { name: 'kv_config_asp.txt', names: ['name_required', 'id_required', 'pwd_required', 'course', 'code', 'table1', 'table2', 'table3', 'table4', 'signin', 'namerequired', 'idrequired', 'pwdrequired', 'database_relative', 'database_provider', 'database_path', 'database_sundry', 'dberrorsignin', 'dberrorregister'] },
    { name: 'kv_appconfig_asp.txt', names: ['name_required', 'id_required', 'pwd_required', 'course', 'code', 'table1', 'table2', 'table3', 'table4', 'signin', 'namerequired', 'idrequired', 'pwdrequired', 'database_relative', 'database_provider', 'database_path', 'database_sundry', 'dberrorsignin', 'dberrorregister'] },
    { name: 'ksv_ipn_config_asp.txt', names: ['table1', 'table2', 'database_relative', 'database_provider', 'database_path', 'database_sundry', 'email_send', 'email_server', 'email_port', 'email_mechanism', 'email_ssl', 'email_authentication', 'email_username', 'email_password', 'email_authentype', 'email_address', 'email_reply', 'email_subject', 'email_URL'], expression: ['email_email_text'] },
  ], async (c) => {
    const text = fs.readFileSync(path.join(DATA, 'PlaceHolderText', c.name), 'utf8');
    const found = [...text.matchAll(/<~(\w+)~>/g)].map((m) => m[1]);
    assert.deepStrictEqual([...new Set(found)].sort(), [...c.names, ...(c.expression || [])].sort());
    for (const n of c.names) {
      assert.ok(text.includes('"<~' + n + '~>"'), n + ' stands inside double quotes');
    }
    for (const n of c.expression || []) {
      assert.match(text, new RegExp('= <~' + n + '~>\\n'), n + ' stands as an expression');
    }
  });
});
