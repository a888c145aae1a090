// A lint of our own for the ASP scripts, which cannot run here (no IIS on Linux): balanced
// <% %> blocks, strings closed on their line, no NUL, Option Explicit in every page, includes
// that exist, and no SQL text joined with & or + (values go through ADODB.Command parameters,
// tables through {t1} markers). The course's endpoints (pages that include kv_settings.asp) take
// requests from the course's pages only, act for a learner known by the token header (or sign one
// in), and read their required fields as required.
'use strict';

const SQL = /\b(SELECT\s|INSERT\s+INTO\b|UPDATE\s+\S+\s+SET\b|DELETE\s+FROM\b)/i;

// The code blocks of a file: [{ code, line }], or an error text when the blocks do not balance.
// As in ASP itself, a %> ends the block wherever it stands, in a string or a comment too.
function blocks(text) {
  const out = [];
  let i = 0;
  let open = -1;
  while (i < text.length) {
    if (text.startsWith('<%', i)) {
      if (open >= 0) {
        return { error: 'a <% inside a block at line ' + lineOf(text, i) };
      }
      open = i;
      i += 2;
    } else if (text.startsWith('%>', i)) {
      if (open < 0) {
        return { error: 'a %> without <% at line ' + lineOf(text, i) };
      }
      out.push({ code: text.slice(open + 2, i), line: lineOf(text, open) });
      open = -1;
      i += 2;
    } else {
      i += 1;
    }
  }
  if (open >= 0) {
    return { error: 'a <% not closed, opened at line ' + lineOf(text, open) };
  }
  return { blocks: out };
}

function lineOf(text, index) {
  return text.slice(0, index).split('\n').length;
}

// Logical lines of VBScript: continuations (" _") joined, comments removed.
function statements(code) {
  const raw = code.replace(/ _\r?\n\s*/g, ' ').split('\n');
  return raw.map((l) => stripComment(l)).filter((l) => l.trim() !== '');
}

function stripComment(line) {
  let inString = false;
  for (let i = 0; i < line.length; i += 1) {
    if (line[i] === '"') {
      inString = !inString;
    } else if (!inString && line[i] === "'") {
      return line.slice(0, i);
    } else if (!inString && /^rem\s/i.test(line.slice(i)) && line.slice(0, i).trim() === '') {
      return '';
    }
  }
  return line;
}

// True when a string is still open at the end of the line (a comment's quotes do not count).
function stringLeftOpen(line) {
  return stripComment(line).split('"').length % 2 === 0;
}

// The string literals of a statement with the text around each.
function literals(statement) {
  const out = [];
  const re = /"((?:[^"]|"")*)"/g;
  let m;
  while ((m = re.exec(statement)) !== null) {
    out.push({ text: m[1], before: statement.slice(0, m.index), after: statement.slice(m.index + m[0].length) });
  }
  return out;
}

// The fields each endpoint must have, by page name.
const REQUIRED_FIELDS = { 'recordtext.asp': ['qid'] };

function calls(code, name) {
  return new RegExp('(^|[^\\w.])' + name + '\\b', 'im').test(code);
}

// The rules of an endpoint's code (its blocks joined, comments removed).
function endpointProblems(name, code) {
  const problems = [];
  const statementsOf = code.split('\n');
  const post = statementsOf.findIndex((l) => /^\s*KvRequirePost\s*$/i.test(l));
  const page = statementsOf.findIndex((l) => /^\s*KvRequireCoursePage\s*$/i.test(l));
  if (page < 0 || (post >= 0 && page !== post + 1)) {
    problems.push(name + ': an endpoint must call KvRequireCoursePage right after KvRequirePost');
  }
  if (!calls(code, 'KvLearner') && !calls(code, 'KvIdentity')) {
    problems.push(name + ': an endpoint must act for the learner of the token (KvLearner) or sign one in (KvIdentity)');
  }
  const base = name.split('/').pop().toLowerCase();
  for (const field of REQUIRED_FIELDS[base] || []) {
    if (!new RegExp('KvRequiredField\\(\\s*"' + field + '"', 'i').test(code)) {
      problems.push(name + ': the field ' + field + ' must be read with KvRequiredField');
    }
  }
  return problems;
}

// Problems of one file; isPage: it is requested (has the <%@ %> directive).
function lintFile(name, text, knownFiles) {
  const problems = [];
  const b = blocks(text);
  if (b.error) {
    return [name + ': ' + b.error];
  }
  if (text.includes('\0')) {
    problems.push(name + ': a NUL character at line ' + lineOf(text, text.indexOf('\0')));
  }
  for (const x of b.blocks) {
    x.code.split('\n').forEach((l, n) => {
      if (stringLeftOpen(l.replace(/\r$/, ''))) {
        problems.push(name + ': a string not closed at line ' + (x.line + n));
      }
    });
  }
  const isPage = /^\s*<%@/.test(text);
  const code = b.blocks.filter((x) => !x.code.startsWith('@'));
  const first = code.length ? statements(code[0].code)[0] : '';
  const explicitCount = code.reduce((n, x) => n + statements(x.code).filter((s) => /^\s*Option\s+Explicit\s*$/i.test(s)).length, 0);
  if (isPage && !(first && /^\s*Option\s+Explicit\s*$/i.test(first))) {
    problems.push(name + ': a page must begin with Option Explicit');
  }
  if (!isPage && explicitCount > 0) {
    problems.push(name + ': Option Explicit belongs to the page, not to an included file');
  }
  for (const m of text.matchAll(/<!--\s*#include\s+(file|virtual)\s*=\s*"([^"]+)"\s*-->/gi)) {
    if (m[1].toLowerCase() !== 'file' || m[2].includes('..') || m[2].includes('/') || m[2].includes('\\')) {
      problems.push(name + ': include ' + m[2] + ' must name a file of the same folder');
    } else if (knownFiles && !knownFiles.has(m[2].toLowerCase())) {
      problems.push(name + ': include ' + m[2] + ' does not exist');
    }
  }
  const logical = code.map((x) => statements(x.code).join('\n')).join('\n');
  if (/\b(KvField|Request\.Form|Request)\s*\(\s*"token"/i.test(logical)) {
    problems.push(name + ': the token comes in the X-KV-Token header, never in a form field');
  }
  if (isPage && /<!--\s*#include\s+file\s*=\s*"kv_settings\.asp"/i.test(text)) {
    problems.push(...endpointProblems(name, logical));
  }
  for (const x of code) {
    for (const s of statements(x.code)) {
      for (const lit of literals(s)) {
        if (!SQL.test(lit.text)) {
          continue;
        }
        if (/[&+]\s*$/.test(lit.before) || /^\s*[&+]/.test(lit.after)) {
          problems.push(name + ': SQL text joined with & or +: ' + s.trim());
        }
        if (!/\b(KvExecute|KvQuery|KvStatement)\s*\(?\s*$/.test(lit.before)) {
          problems.push(name + ': SQL text not run through KvExecute, KvQuery or KvStatement: ' + s.trim());
        }
      }
      if (/\.Execute\s*\(?\s*"/i.test(s) || /\.Open\s+"[^"]*\b(SELECT|INSERT|UPDATE|DELETE)\b/i.test(s)) {
        problems.push(name + ': SQL text run without parameters: ' + s.trim());
      }
    }
  }
  return problems;
}

module.exports = { lintFile, blocks };

// node asp-lint.js FILE...: the problems of each file, one a line; exit status 1 when there are any.
if (require.main === module) {
  const fs = require('fs');
  const problems = process.argv.slice(2).flatMap((f) => lintFile(f, fs.readFileSync(f, 'utf8'), null));
  problems.forEach((p) => console.log(p));
  process.exitCode = problems.length ? 1 : 0;
}
