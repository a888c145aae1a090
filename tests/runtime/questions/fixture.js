// Builds question screens from the installed templates as the question writers fill them (panel
// boxes, option chunks, blank paragraphs, script entries, answer lines), on top of the player's
// fixture course. Usage: node fixture.js OUTPUT_FOLDER
'use strict';
const fs = require('fs');
const path = require('path');
const { describe, writeCourse, encodeAnswer, PREFIX, SOURCE, RUNTIME } = require('../fixture/course');
const { textbox } = require('../fixture/screens');

const TEMPLATES = path.join(SOURCE, 'PlaceHolderText');
const BOX = { qb: [0, 0, 1008, 40], tp: [20, 50, 968, 150], bp: [20, 210, 968, 340], done: [880, 570, 100, 40],
  print: [760, 570, 100, 40] };
const QBAR_HEIGHT = 30;

function template(name) {
  return fs.readFileSync(path.join(TEMPLATES, name), 'utf8').replace(/\r\n/g, '\n');
}
function fill(text, values) {
  let out = text;
  for (const [k, v] of Object.entries(values)) {
    out = out.split('<~' + k + '~>').join(String(v));
  }
  return out;
}
function noLf(text) {
  return text.replace(/\n/g, '');
}
// Converted rich text as it goes into a double-quoted script string.
function html(text) {
  return text.replace(/\\/g, '\\\\').replace(/"/g, '\\"');
}
function panels(values, box = BOX) {
  const out = { ...values };
  for (const part of ['tp', 'bp']) {
    const [l, t, w, h] = box[part];
    Object.assign(out, { ['left_' + part]: l, ['top_' + part]: t, ['width_' + part]: w, ['height_' + part]: h });
  }
  return out;
}
function qbar(name) {
  const [l, t, w, h] = BOX.qb;
  return fill(noLf(template('questions/qbar.txt')),
    { left_qb: l, top_qb: t + h - QBAR_HEIGHT, width_qb: w, questionlogotitle: name });
}
function doneButton(label = 'Done', box = BOX) {
  const [l, t, w, h] = box.done;
  return fill(noLf(template('questions/done_btn.txt')),
    { left_done: l, top_done: t, width_done: w, height_done: h, donebtnlabel: label, donelook: '' });
}
// box: the question's panel and Done boxes (BOX unless the question gives its own).
function common(name, values, box = BOX) {
  return panels({ qbar: qbar(name), donebtn: doneButton('Done', box), ...values }, box);
}
function optionChunks(file, texts) {
  return texts.map((t, i) => fill(template(file), { num: i, optiontext: html(t) })).join('');
}
function flags(n, correct) {
  return Array.from({ length: n }, (_, i) => (correct.includes(i) ? '01' : '00')).join(',');
}

// Each kind returns { contents, scripts, answer?, keywords?, extra? } for its screen.
const kinds = {
  mc(q) {
    const tf = q.tf;
    const opts = tf ? { radio: true, tf: true } : q.indi ? { radio: true, tf: false, indi: true } : { radio: !!q.radio };
    const entry = q.tree ? "mcObj.question({'tree':" + q.tree + '})' :
      'mcObj.question(' + JSON.stringify(opts).replace(/"/g, "'").replace(/,/g, ', ') + ')';
    const main = fill(template(tf ? 'questions/question_tf.txt' : 'questions/question_mc.txt'), common(q.name, {
      options: optionChunks(tf ? 'questions/question_tf_option.txt' : 'questions/question_mc_option.txt', q.options),
      stem: html(q.stem), stemtf: html(q.statement || ''),
    }));
    return { contents: main, scripts: [entry], answer: flags(q.options.length, q.tree ? [0] : q.correct) };
  },
  fb(q) {
    let text = q.text;
    for (let i = 0; text.includes('****'); i++) {
      text = text.replace('****', fill(noLf(template('questions/question_fb_option.txt')), { num: i }));
    }
    text = text.replace(/\r/g, '<br>').replace(/\n/g, '').replace(/\\/g, '\\\\').replace(/"/g, '\\"');
    return {
      contents: fill(template('questions/question_fb.txt'), common(q.name, { options: text, stem: html(q.stem) })),
      scripts: ['fbObj.question([' + (q.caseSensitive ? 'true' : 'false') + '])'],
      answer: q.words.join(','),
    };
  },
  dd(q) {
    const selects = q.lists.map((list, i) => {
      const sorted = list.split(';').map((w) => w.trim()).filter(Boolean)
        .sort((a, b) => a.toLowerCase().localeCompare(b.toLowerCase()));
      const lines = sorted.map((w) => "\"<option value='" + w + "'>" + w + '</option>" +\n').join('');
      return fill(template('questions/question_dd_select.txt'), { num: i, options: lines });
    });
    let text = q.text.replace(/\r/g, '<br>').replace(/\n/g, '').replace(/\\/g, '\\\\').replace(/"/g, '\\"');
    for (let i = 0; text.includes('****'); i++) {
      text = text.replace('****', '" + \n' + (selects[i] || '') + '\n"');
    }
    return {
      contents: fill(template('questions/question_dd.txt'), common(q.name, { selects: text, stem: html(q.stem) })),
      scripts: ['ksvObj.ddQ = new DDobj()'],
      answer: q.lists.map((l) => l.split(';')[0].trim()).join(','),
    };
  },
  cp(q) {
    let text = html(q.text);
    for (let i = 0; text.includes('****'); i++) {
      text = text.replace('****', fill(noLf(template('questions/question_cp_droppable.txt')), { num: i }));
    }
    const chips = q.words.map((w, k) => (q.places[k] ? fill(template('questions/question_cp_draggable.txt'),
      { num: k, left: q.places[k][0], top: q.places[k][1], text: w.replace(/"/g, '\\"') }) :
      template('questions/question_cp_draggable.txt'))).join('');
    return {
      contents: fill(template('questions/question_cp.txt'),
        common(q.name, { droppables: text, draggables: chips, stem: html(q.stem) })),
      scripts: ['ksvObj.cpQ = new cpObj()'],
    };
  },
  mp(q) {
    const image = (name) => (name ? fill(template('questions/question_mp_image.txt'), { imagefilename: name }) : '');
    const chunk = (file, key, pair, side) => (pair[side] || pair[side + 'Image'] ?
      fill(template(file), { num: pair.k, [key]: html(pair[side] || ''), image: image(pair[side + 'Image']) }) : '');
    const pairs = q.pairs.map((p, k) => ({ ...p, k }));
    const box = { ...BOX, ...q.box };
    const [l, t, w, h] = box.bp;
    return {
      contents: fill(template('questions/question_mp.txt'), common(q.name, {
        options: pairs.map((p) => chunk('questions/question_mp_option.txt', 'optiontext', p, 'left')).join(''),
        targets: pairs.map((p) => chunk('questions/question_mp_target.txt', 'targettext', p, 'right')).join(''),
        zoom: fill(noLf(template('questions/question_mp_zoom.txt')), { left: l + w / 2 - 93, top: t + h / 2 - 93 }),
        stem: html(q.stem),
      }, box)),
      scripts: ['mpObj.question(true)'],
    };
  },
  pi(q) {
    const options = q.targets.map(([l, t, w, h], i) => fill(noLf(template('questions/question_pi_option.txt')),
      { num: i, left: l, top: t, width: w, height: h })).join('');
    return {
      contents: fill(template('questions/question_pi.txt'), common(q.name, {
        options, image: q.image, imagewidth: 300, imageheight: 200, stem: html(q.stem),
      })),
      scripts: ["piObj.question(" + q.count + ", '" + q.colour + "')"],
    };
  },
  sr(q) {
    const p = q.decimals;
    const f = (v) => (q.words ? '0' : v.toFixed(p));
    const extra = '"argues": {\n\t"start": ' + f(q.start) + ',\n\t"end" : ' + f(q.end) + ',\n\t"range" : ' + f(q.range) +
      ',\n\t"labels" : ["' + q.labels[0] + '", "' + q.labels[1] + '"],\n\t"words" : ' +
      (q.words ? '[' + q.words.map((w) => '"' + w + '"').join(',') + ']' : '[]') + ',\n\t"numMarkers" : ' + q.markers + '\n},\n';
    return {
      contents: fill(template('questions/question_sr.txt'), common(q.name, { stem: html(q.stem) })),
      extra,
      scripts: ['ksvObj.sliderQ = new srObj(true,true,true,true,' + (!q.words && q.snap ? 'true' : 'false') + ',' + p + ')',
        'ksvObj.sliderQ.start = o.argues.start', 'ksvObj.sliderQ.end = o.argues.end',
        'ksvObj.sliderQ.range = o.argues.range', 'ksvObj.sliderQ.labels = o.argues.labels',
        'ksvObj.sliderQ.words = o.argues.words', 'ksvObj.sliderQ.numMarkers = o.argues.numMarkers',
        'ksvObj.sliderQ.init()'],
      answer: q.words ? String(q.correct) : q.correct.toFixed(p),
    };
  },
  ft(q) {
    const [l, t, w, h] = BOX.print;
    const print = fill(noLf(template('questions/question_ft_print.txt')),
      { left_done: l, top_done: t, width_done: w, height_done: h, printbutton: 'Print the answer', printbtnlabel: 'Print' });
    const b = (v) => (v ? 'true' : 'false');
    const num = q.num >= 1 && q.num <= q.keywords.length ? q.num : 0;
    const extra = '"argues": {\n"num": ' + num + ',\n"rec": ' + b(q.rec) + ',\n"lim": 500,\n"ev": true,\n"whole": ' + b(q.whole) +
      ',\n"caseSen": ' + b(q.caseSensitive) + ',\n"mem": false,\n"prnt": true,\n"qnum": \'' + q.qnum + '\',\n"eml": false\n},\n';
    return {
      contents: fill(template('questions/question_ft.txt'), common(q.name, {
        heightft: BOX.bp[3] - 67, print, stem: html(q.stem),
      })),
      extra,
      scripts: ["o.argues.obj = document.getElementById('optionFT')",
        'ksvObj.ftQ = new ftObj(o.argues.obj,o.argues.num,o.argues.rec,o.argues.lim,o.argues.ev,o.argues.whole,o.argues.caseSen,o.argues.mem,o.argues.prnt,o.argues.qnum);',
        'ksvObj.ftQ.email = o.argues.eml || false', "ksvObj.ftQ.tableName = ksvPrefs.table2 || 'Table2'"],
      keywords: q.keywords,
    };
  },
  // An activity: its template filled, its data file and the data file's script beside it.
  activity(q) {
    const data = q.picture || PREFIX + q.id + '_' + q.player;
    const file = { tictacknow: 'TicTacKnow.txt', wordsearch: 'Wordsearch.txt' }[q.player] || q.player + '.txt';
    return {
      contents: fill(template('Media/activities/' + file), { left: 20, top: 60, width: 900, height: 500, data, ...q.options }),
      scripts: [],
      texts: q.picture ? {} : { ['media/activities/' + data + '.txt']: '\uFEFF' + q.data,
        ['media/activities/' + data + '.js']: 'ksv.activityData[' + JSON.stringify(data) + '] = ' + JSON.stringify('\uFEFF' + q.data) + ';\n' },
    };
  },
  flash(q) {
    return {
      contents: fill(template('questions/question_flash.txt'),
        { left: 20, top: 60, width: 600, height: 400, src: 'media/quiz.swf', bgColour: 'FFFFFF', ver: 9, vars: '', wmode: 'opaque' }),
      scripts: ["ksvObj.swfQ = new CustomObj('swf')"],
    };
  },
};

function pageFile(sc) {
  return '\uFEFFksv.updatePage({\n' + (sc.fps ? '"fps": true,\n' : '"nonordinary": false,\n') +
    '"currentpage": "' + sc.id + '",\n"pagename": "' + sc.name + '",\n' + (sc.extra || '') +
    '"scriptstorun": [' + (sc.scripts || []).map((s) => JSON.stringify(s)).join(', ') + '],\n' +
    '"contents":\t' + sc.contents + '\n});\n';
}
function keywordLine(id, keywords) {
  const q = (w) => '"' + encodeAnswer(w, id) + '"';
  return 'quest["' + id + '"] = [' + keywords.map((k) => (k.includes(';') ? '[' + k.split(';').map(q).join(',') + ']' : q(k))).join(',') + '];\n';
}

// The installed activity players, which the run-time copy puts in media/activities.
function playerFiles() {
  const dir = path.join(RUNTIME, 'publish', 'content', 'media', 'activities');
  return Object.fromEntries(fs.readdirSync(dir).filter((f) => /\.js$/.test(f))
    .map((f) => ['media/activities/' + f, path.join(dir, f)]));
}

// screens: [{ id, name, kind, ...question } | { id, name, html, fps }]; paths as the pages script.
function writeQuestionCourse(out, { screens, paths, prefs = {}, branches, remediation = [], files = {}, texts = {} }) {
  const built = screens.map((sc) => {
    if (!sc.kind) {
      return { ...sc, contents: JSON.stringify(textbox(1, 40, 90, 800, sc.html || '<p>' + sc.name + '</p>')) };
    }
    return { ...sc, ...kinds[sc.kind](sc) };
  });
  const answers = {};
  built.forEach((sc) => {
    if (sc.answer !== undefined) {
      answers[sc.id] = sc.answer;
    }
  });
  const course = describe('linear', {
    screens: [{ bg: true, contents: [] }, ...built.map((sc) => ({ id: sc.id, name: sc.name, contents: [] }))],
    paths, answers, branches,
    prefs: { 'ksvPrefs.fps': built.filter((s) => s.fps).map((s) => s.id), ...prefs },
    files: { ...playerFiles(), ...files },
    texts: Object.assign({}, texts, ...built.map((sc) => sc.texts || {})),
  });
  writeCourse(out, course);
  const content = path.join(out, 'content');
  for (const sc of built) {
    fs.writeFileSync(path.join(content, PREFIX + '_' + sc.id + '.js'), pageFile(sc));
  }
  let extra = '';
  for (const sc of built) {
    if (sc.keywords) {
      extra += keywordLine(sc.id, sc.keywords);
    }
  }
  if (remediation.length) {
    extra += template('remediation/rem_utility.txt');
    remediation.forEach((r, n) => {
      extra += fill(template('remediation/rem_instance.txt'), {
        questions: '[' + r.questions.map((q) => '"' + q + '"').join(',') + ']', num: n, tree: r.tree,
        topic: r.topic ? 'p[' + r.topic[0] + '][' + r.topic[1] + ']' : '""', passmark: r.passmark,
        trigger: '"' + r.trigger + '"', start: r.start ? '"' + r.start + '"' : '""', prev: r.prev || '', next: r.next || '',
      });
    });
    extra += template('remediation/rem_cleanup.txt');
  }
  fs.appendFileSync(path.join(content, 'scripts', PREFIX + '_pages.js'), extra);
  return out;
}

// The question course `name`, written once per suite under the suite's work folder from the
// description that make() gives (called on the first use only).
function questionCourse(name, make) {
  const { publishOnce, workFolder } = require('../lib/harness');
  return publishOnce('questions:' + name, () => writeQuestionCourse(path.join(workFolder('questions'), name), make()));
}

module.exports = { writeQuestionCourse, questionCourse, kinds, template, fill };

if (require.main === module) {
  const out = process.argv[2];
  if (!out) {
    process.stderr.write('usage: node fixture.js OUTPUT_FOLDER\n');
    process.exit(2);
  }
  const { kindsCourse } = require('./courses');
  writeQuestionCourse(path.resolve(out), kindsCourse());
}
