// Lays out a published fixture course of the server or LAN target from the installed run-time
// files, as the run-time copy names them, with the sign-in pages expanded and the configuration
// filled the way the publisher fills it.
'use strict';
const fs = require('fs');
const path = require('path');
const { DATA } = require('./support');
const { RUNTIME } = require('../lib/runtime-folder');

const PREFIX = 'course';

// The token lines of the sign-in pages, written as the publisher's token writers write them.
function expand(template, mode) {
  const tokens = {
    charset: '<meta http-equiv="Content-Type" content="text/html;charset=utf-8">',
    title: '<title>Fixture course</title>',
    css: '',
    viewport: '',
    scripts: '<script type="text/javascript" src="scripts/' + PREFIX + '_prefs.js"></script>',
    ajaxjs: mode === 'lan' ? '' : '<script type="text/javascript" src="scripts/ksv_ajax.js"></script>',
    lanjs: mode === 'lan' ? '<script type="text/javascript" src="scripts/ksv_loc.js"></script>' : '',
  };
  return template.split('\n').map((line) => {
    const m = /^:::(\w+)(?:\s+default:\s?(.*))?$/.exec(line);
    if (!m) {
      return line;
    }
    if (m[1] === 'html') {
      return '<html lang="en">';
    }
    if (!(m[1] in tokens)) {
      throw new Error('no writer for the token ' + m[1]);
    }
    return tokens[m[1]];
  }).join('\n');
}

// A single-quoted PHP literal, or NULL.
function phpLiteral(value) {
  if (value === null) {
    return 'NULL';
  }
  return "'" + String(value).replace(/\\/g, '\\\\').replace(/'/g, "\\'") + "'";
}

function fillKvConfig(template, values) {
  return template.split('\n').map((line) => {
    const m = /\{(\w+)\}/.exec(line);
    return m && m[1] in values ? line.split('{' + m[1] + '}').join(phpLiteral(values[m[1]])) : line;
  }).join('\n');
}

function copy(from, to) {
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.copyFileSync(from, to);
}

function copyFolder(from, to) {
  fs.mkdirSync(to, { recursive: true });
  for (const name of fs.readdirSync(from)) {
    if (fs.statSync(path.join(from, name)).isFile()) {
      fs.copyFileSync(path.join(from, name), path.join(to, name.toLowerCase()));
    }
  }
}

const PROJECT = {
  lan: { projectSuf: '.htm', projectType: 'lan' },
  php: { projectSuf: '.php', projectType: 'webdb' },
  app: { projectSuf: '.asp', projectType: 'app' },
};

function prefsScript(mode, prefs) {
  const obj = PROJECT[mode];
  return 'var ksv = {};\nvar ksvObj = ' + JSON.stringify({ ...obj, ksvname: '', ksvID: '', ksvpwd: '' }) +
    ';\nvar ksvPrefs = ' + JSON.stringify(prefs) + ';\n';
}

// mode 'php', 'lan' or 'app' (pages only: the tracking server is elsewhere); config: the
// kvconfig.php values (php only).
function layOutCourse(root, mode, prefs, config) {
  const content = path.join(root, 'content');
  const pub = path.join(RUNTIME, 'publish', 'content');
  const fixture = path.join(__dirname, 'fixture', 'course');
  fs.mkdirSync(path.join(content, 'scripts'), { recursive: true });
  copy(path.join(DATA, 'publish', 'ksv.ico'), path.join(content, 'scripts', 'pics', 'ksv.ico'));
  fs.writeFileSync(path.join(content, 'scripts', PREFIX + '_prefs.js'), prefsScript(mode, prefs));
  for (const f of ['ksv_ajax.js', 'ksv_credentials.js']) {
    copy(path.join(pub, 'scripts', f), path.join(content, 'scripts', f));
  }
  if (mode === 'lan') {
    copy(path.join(pub, 'scripts', 'ksv_loc.js'), path.join(content, 'scripts', 'ksv_loc.js'));
  }
  for (const page of ['signin', 'register']) {
    fs.writeFileSync(path.join(content, page + '.htm'),
                     expand(fs.readFileSync(path.join(pub, page + '.htm'), 'utf8'), mode));
    copy(path.join(pub, page + '.js'), path.join(content, page + '.js'));
  }
  const ind = fs.readFileSync(path.join(fixture, 'ind.htm'), 'utf8')
    .replace('scripts/TRACKING', 'scripts/' + (mode === 'lan' ? 'ksv_loc.js' : 'ksv_ajax.js'));
  fs.writeFileSync(path.join(content, 'ind.htm'), ind);
  copy(path.join(fixture, 'course.js'), path.join(content, 'course.js'));
  if (mode === 'php') {
    const php = path.join(DATA, 'publishPhp', 'content');
    const inc = path.join(content, 'include');
    for (const [from, to] of [['kvdb.php', 'kvdb.php'], ['kvinc.php', 'kvinc.php'], ['writeData.php', 'writedata.php'],
      ['recordText.php', 'recordtext.php'], ['emailText.php', 'emailtext.php'], ['common.php', 'common.php'], ['checksignin.php', 'checksignin.php'],
      ['checkregister.php', 'checkregister.php'], ['session.php', 'session.php'], ['.htaccess', '.htaccess']]) {
      copy(path.join(php, 'include', from), path.join(inc, to));
    }
    copy(path.join(DATA, 'PlaceHolderText', 'msg.txt'), path.join(inc, 'msg.php'));
    fs.writeFileSync(path.join(inc, 'kvconfig.php'),
                     fillKvConfig(fs.readFileSync(path.join(php, 'include', 'kvconfig.php'), 'utf8'), config));
    for (const sub of ['adodb', 'adodb/drivers', 'adodb/lang']) {
      copyFolder(path.join(php, sub), path.join(content, sub));
    }
  }
  return content;
}

module.exports = { PREFIX, layOutCourse, phpLiteral, fillKvConfig };
