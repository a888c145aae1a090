/* Question run-time: the question kinds of the screens (created by their page-file scripts),
   tries, feedback and sounds, the Done button, assessment with its timer and result screens,
   branching and reviews. Answers come from `quest` (pages script), options from ksvPrefs. */
(function (K) {
  'use strict';
  var P = window.ksvPrefs || {};
  var Q = K.quiz = { results: {}, lastSound: '', lastFeedback: '', current: null };
  var DEFAULT_INT = ['No, the correct answer is now shown.', 'Yes, that is the correct answer.', 'No, try again'];
  var DEFAULT_ASS = ['No, that is not correct.', 'Yes, that is the correct answer.', 'No, try again'];
  var AUDIO = 'media/questions/audio/';

  function byId(id) {
    return K.byId ? K.byId(id) : document.getElementById(id);
  }
  function all(sel, root) {
    return Array.prototype.slice.call((root || document.getElementById('main')).querySelectorAll(sel));
  }
  function text(key, fallback) {
    return K.text ? K.text(key, fallback) : fallback;
  }
  function pageId() {
    return K.current ? String(K.current.currentpage) : '';
  }
  function answerOf(id) {
    return K.answer ? K.answer(id) : undefined;
  }
  function shuffle(list) {
    for (var i = list.length - 1; i > 0; i--) {
      var j = Math.floor(Math.random() * (i + 1));
      var t = list[i];
      list[i] = list[j];
      list[j] = t;
    }
    return list;
  }
  Q.shuffle = shuffle;

  // ---- Assessments: an entry of the path table holding result screens (ksvPrefs.fps) and questions.
  // Result screens without questions beside them score the course: its last topic's (or the linear
  // course's) questions when that is the assessment, else every assessable one (id ending in "q").
  var fpsSet = {};
  (P.fps || []).forEach(function (id) { fpsSet[id] = true; });
  var groups = [];      // { questions: [...presented ids], finals: [...fps ids after them] }
  var groupOf = {};     // publish id -> group
  function isQuestionId(id) {
    return window.quest && Object.prototype.hasOwnProperty.call(window.quest, id);
  }
  function courseGroup(order, finals) {
    var q = order.filter(function (id) { return /q$/.test(id) && isQuestionId(id); });
    var t = Math.max.apply(null, [0].concat(q.map(function (id) { return K.topicOf[id] || 0; })));
    q = q.filter(function (id) { return !P.assessment || !t || K.topicOf[id] === t; });
    return { questions: q, finals: finals, all: q.slice(), scoredOnly: !P.assessment };
  }
  function findGroups(order) {
    groups = [];
    groupOf = {};
    var p = window.p || [];
    for (var i = 0; i < p.length; i++) {
      for (var j = 0; p[i] && j < p[i].length; j++) {
        var e = p[i][j] || [];
        if (!e.some(function (id) { return fpsSet[id]; })) {
          continue;
        }
        var g = { questions: [], finals: [], all: [] };
        var lastQ = -1;
        e.forEach(function (id, k) {
          if (isQuestionId(id)) {
            g.questions.push(id);
            lastQ = k;
          }
        });
        e.forEach(function (id, k) {
          if (fpsSet[id] && k > lastQ && lastQ >= 0) {
            g.finals.push(id);
          }
        });
        if (!g.questions.length) {
          continue;
        }
        g.all = g.questions.slice();
        groups.push(g);
        e.forEach(function (id) { groupOf[id] = g; });
      }
    }
    var alone = (order || []).filter(function (id) { return fpsSet[id] && !groupOf[id]; });
    if (alone.length) {
      var c = courseGroup(order, alone);
      groups.push(c);
      c.all.concat(alone).forEach(function (id) { groupOf[id] = groupOf[id] || c; });
    }
  }
  var keptOrders = {};  // first question id -> presented ids, from a resumed session
  // Random order and pool: the group's question screens change places in the reading order.
  function arrange(order) {
    findGroups(order);
    groups.forEach(function (g) {
      if (g.scoredOnly) {
        return;
      }
      var slots = [];
      order.forEach(function (id, k) {
        if (g.all.indexOf(id) >= 0) {
          slots.push(k);
        }
      });
      var ids = slots.map(function (k) { return order[k]; });
      var n = Number(P.assessNumQuestions);
      var keep = n > 0 && n < ids.length ? n : ids.length;
      var kept = keptOrders[g.all[0]];
      if (kept && kept.length <= ids.length && kept.every(function (id) { return ids.indexOf(id) >= 0; })) {
        // The order a resumed session was presented in.
        ids = kept.concat(ids.filter(function (id) { return kept.indexOf(id) < 0; }));
        keep = kept.length;
      } else if (P.assessRandom) {
        shuffle(ids);
      }
      for (var s = slots.length - 1; s >= 0; s--) {
        if (s < keep) {
          order[slots[s]] = ids[s];
        } else {
          order.splice(slots[s], 1);
        }
      }
      g.questions = ids.slice(0, keep);
      window.ksvRandom = window.ksvRandom || {};
      window.ksvRandom[g.all[0]] = g.questions.slice();
    });
    return order;
  }
  if (K.buildOrder) {
    var build = K.buildOrder;
    K.buildOrder = function () {
      build.apply(K, arguments);
      arrange(K.order);
      return K.order;
    };
  }
  Q.inAssessment = function (id) {
    var g = groupOf[id];
    return !!(g && !g.scoredOnly && g.questions.indexOf(id) >= 0);
  };
  Q.score = function (g) {
    var correct = 0;
    var judged = 0;
    g.questions.forEach(function (id) {
      var r = Q.results[id];
      if (r) {
        judged++;
        correct += r.correct ? 1 : 0;
      }
    });
    var total = g.questions.length;
    return { judged: judged, total: total, correct: correct, score: total ? Math.round(correct * 100 / total) : 0 };
  };
  function recordScore(g, quiet) {
    var s = Q.score(g);
    var S = window.ksvAssessScore = window.ksvAssessScore || {};
    S.score = s.score;
    S.correct = s.correct;
    S.judged = s.judged;
    S.total = s.total;
    S.passed = s.score >= (Number(P.assessPassMark) || 0);
    S.questions = S.questions || {};
    g.questions.forEach(function (id) {
      if (Q.results[id]) {
        S.questions[id] = Q.results[id].correct;
      }
    });
    // Once every question is judged the result goes to the LMS or the course's server (a resumed
    // session's result went there already).
    if (s.total && s.judged === s.total && g.reported !== s.score + ':' + S.passed && K.reportAssessment) {
      g.reported = s.score + ':' + S.passed;
      if (!quiet) {
        K.reportAssessment(s.score, S.passed);
      }
    }
  }
  // A resumed session: the judgements of the earlier one, its assessments in the order it had.
  Q.restore = function (results, orders) {
    keptOrders = orders || {};
    if (Object.keys(keptOrders).length && K.buildOrder) {
      K.buildOrder();
    }
    Object.keys(results || {}).forEach(function (id) {
      Q.results[id] = { correct: !!results[id].correct };
    });
    decideReviews();
    groups.forEach(function (g) { recordScore(g, true); });
  };
  // Result screens: result, pass, fail; or pass, fail; or one. With a pass mark only the pass or
  // the fail one shows, without one the first.
  function finalAllowed(id) {
    var g = groupOf[id];
    var k = g ? g.finals.indexOf(id) : -1;
    var n = k < 0 ? 0 : g.finals.length;
    var mark = Number(P.assessPassMark) || 0;
    return n < 2 || k === (n === 3 && !mark ? 0 : n - 2 + (Q.score(g).score >= mark ? 0 : 1));
  }
  // Fills the placeholders of a result screen; a value the course lacks is left blank.
  function fillResult(id) {
    if (!fpsSet[id]) {
      return;
    }
    var g = groupOf[id];
    var s = Q.score(g || { questions: [] });
    if (g) {
      recordScore(g);
    }
    var title = document.getElementById('coursetitle');
    var values = {
      date: new Date().toLocaleDateString(),
      name: K.learnerName || (window.ksvObj || {}).ksvname || (window.ksvScorm ? ksvScorm.learnerName() : '') ||
        P.learnerName || '',
      coursename: P.courseName || (title && title.textContent.replace(/^\s+|\s+$/g, '')) || K.courseTitle || '',
      judgedquestions: s.judged, totalquestions: s.total, totalcorrect: s.correct, totalscore: s.score,
      passmark: Number(P.assessPassMark) || 0
    };
    var walker = document.createTreeWalker(document.getElementById('main'), NodeFilter.SHOW_TEXT, null);
    for (var n = walker.nextNode(); n; n = walker.nextNode()) {
      if (n.nodeValue.indexOf('{') >= 0) {
        n.nodeValue = n.nodeValue.replace(/\{(date|name|coursename|judgedquestions|totalquestions|totalcorrect|totalscore|passmark)\}/gi,
          function (m, key) { return String(values[key.toLowerCase()]); });
      }
    }
  }

  // ---- Branching and reviews: screens allowed by the branch keys and the reviews' verdicts.
  function branching() {
    P.branching = P.branching || {};
    P.branching.key = P.branching.key || [];
    return P.branching;
  }
  function reviewOf(id) {
    var list = K.remediation || [];
    for (var i = 0; i < list.length; i++) {
      var topic = list[i].topic;
      if (topic && topic.length && topic.indexOf(id) > 0) {
        return list[i];
      }
    }
    return null;
  }
  function decideReviews() {
    (K.remediation || []).forEach(function (r) {
      var qs = r.questions || [];
      if (!qs.length || !qs.every(function (id) { return Q.results[id]; })) {
        return;
      }
      var right = qs.filter(function (id) { return Q.results[id].correct; }).length;
      // The verdict's branch number, as ksv.branches records them: 0 "passed", 1 "failed".
      branching().key[r.tree] = right * 100 / qs.length >= (Number(r.passmark) || 0) ? 0 : 1;
    });
  }
  var ownCheck = P.checkBranching;
  P.checkBranching = function (id) {
    if (!finalAllowed(id)) {
      return false;
    }
    var r = reviewOf(id);
    if (r) {
      return branching().key[r.tree] === 1;
    }
    return typeof ownCheck === 'function' ? ownCheck(id) !== false : true;
  };

  // ---- Feedback: one dialog for the page, its text also in a live region.
  function dialog() {
    var d = document.getElementById('ksvFeedback');
    if (d) {
      return d;
    }
    d = document.createElement('div');
    d.id = 'ksvFeedback';
    d.className = 'kv-feedback';
    d.setAttribute('role', 'alertdialog');
    d.setAttribute('aria-modal', 'true');
    d.setAttribute('aria-labelledby', 'ksvFeedbackText');
    d.hidden = true;
    d.innerHTML = '<div id="ksvFeedbackText" class="kv-feedback-text"></div><button type="button" id="ksvFeedbackOk"></button>';
    (document.getElementById('main') || document.body).appendChild(d);
    var ok = d.querySelector('button');
    ok.textContent = text('feedbackok', 'OK');
    ok.onclick = function () { Q.closeFeedback(); };
    d.addEventListener('keydown', function (e) {
      if (e.key === 'Escape') {
        Q.closeFeedback();
      } else if (e.key === 'Tab') {
        e.preventDefault();
        ok.focus();
      }
    });
    var live = document.createElement('div');
    live.id = 'ksvQuizLive';
    live.className = 'kv-sr-only';
    live.setAttribute('aria-live', 'assertive');
    (document.getElementById('main') || document.body).appendChild(live);
    return d;
  }
  var afterClose = null;
  Q.announce = function (html) {
    dialog();
    var live = document.getElementById('ksvQuizLive');
    var tmp = document.createElement('div');
    tmp.innerHTML = html;
    live.textContent = tmp.textContent;
  };
  Q.showFeedback = function (html, then) {
    var d = dialog();
    Q.lastFeedback = html;
    document.getElementById('ksvFeedbackText').innerHTML = html;
    d.hidden = false;
    afterClose = then;
    Q.announce(html);
    document.getElementById('ksvFeedbackOk').focus();
  };
  Q.closeFeedback = function () {
    var d = document.getElementById('ksvFeedback');
    if (!d || d.hidden) {
      return;
    }
    d.hidden = true;
    var then = afterClose;
    afterClose = null;
    if (then) {
      then();
    }
  };
  Q.play = function (name) {
    if (!name) {
      return;
    }
    Q.lastSound = name;
    try {
      var a = new Audio(AUDIO + name);
      var started = a.play();
      if (started && started.catch) {
        started.catch(function () {});
      }
    } catch {
      // no audio in this browser
    }
  };

  // ---- The shared frame of every kind.
  function options(assess) {
    return assess ? {
      tries: P.assessAllowQuestTries, showCorrect: P.assessShowCorrect, feedback: P.assessFeedback,
      texts: P.assDefaultFdbck || DEFAULT_ASS, again: 1, done: P.assessDoneVisible !== false,
      disableDone: P.disableDoneUntilUserAttemptTest, next: P.assessNextEnabled !== false
    } : {
      tries: P.allowQuestTries, showCorrect: P.showCorrect, feedback: P.showFeedback !== false,
      texts: P.intDefaultFdbck || DEFAULT_INT, again: 0, done: P.doneVisible !== false,
      disableDone: P.disableDoneUntilUserAttempt, next: P.nextEnabled !== false
    };
  }
  function setNext(active) {
    if (K.setActive) {
      K.setActive('navnext', active);
    }
  }
  function doneButton() {
    return byId('ksvDone');
  }
  function focusQuestion(q) {
    var done = doneButton();
    var next = document.getElementById('navnext');
    if (done && !done.hidden && !done.disabled) {
      done.focus();
      return;
    }
    if (q.finished && next && next.getAttribute('aria-disabled') !== 'true' && !next.hidden) {
      next.focus();
      return;
    }
    var first = q.root && q.root.querySelector('input:not([disabled]),select:not([disabled]),textarea:not([disabled]),button:not([disabled]),[tabindex="0"]');
    (first || document.getElementById('main')).focus();
  }

  // q: { kind, root, evaluate() -> { correct, attempted, choice }, reveal(), lock() }
  Q.begin = function (q) {
    var id = pageId();
    var assess = Q.inAssessment(id);
    var o = options(assess);
    q.id = id;
    q.assess = assess;
    q.opts = o;
    q.tries = 0;
    q.finished = false;
    q.attempted = false;
    Q.current = q;
    var done = doneButton();
    if (done) {
      if (!done.textContent.replace(/\s+/g, '')) {
        done.setAttribute('aria-label', text('donebtntitle', 'Done'));
      }
      done.onclick = function () { Q.done(); };
      done.hidden = !o.done;
      done.disabled = !!o.disableDone;
    }
    if (q.root) {
      var touched = function () { Q.touch(q); };
      q.root.addEventListener('input', touched);
      q.root.addEventListener('change', touched);
    }
    if (!o.next && !q.neverBlocks) {
      q.blockNext = true;
    }
    return q;
  };
  Q.touch = function (q) {
    if (q !== Q.current || q.finished) {
      return;
    }
    q.attempted = true;
    var done = doneButton();
    if (done) {
      done.disabled = false;
    }
    if (!q.opts.done) {
      // Without a Done button every change is judged silently; the last one counts.
      var r = q.evaluate();
      Q.results[q.id] = { correct: !!r.correct };
      finishSideEffects(q, false);
      if (q.blockNext) {
        setNext(true);
      }
    }
  };
  function feedbackTexts(q, r, outcome) {
    var custom = window.ksvFdbck && window.ksvFdbck[q.id];
    var t = q.opts.texts;
    if (q.perOption && custom && custom.length === 6 && r.choice >= 0 && custom[r.choice]) {
      return custom[r.choice];
    }
    if (outcome === 'correct') {
      return (custom && custom[1]) || t[1] || DEFAULT_INT[1];
    }
    if (outcome === 'again') {
      return t[2] || DEFAULT_INT[2];
    }
    return (custom && (custom.length === 6 ? custom[5] : custom[0])) || t[0] || DEFAULT_INT[0];
  }
  function sound(q, r, outcome) {
    var audio = window.ksvFdbck && window.ksvFdbck.audio;
    var own = audio && audio[q.id];
    if (own && own.length === 5) {
      return r.choice >= 0 ? own[r.choice] : '';
    }
    if (outcome === 'again') {
      var again = audio && audio.again;
      return again ? again[q.opts.again] : 'ksv_again.mp3';
    }
    if (own) {
      return own[outcome === 'correct' ? 1 : 0];
    }
    return outcome === 'correct' ? 'ksv_caf.mp3' : 'ksv_waf.mp3';
  }
  // final: the question is closed (a judgement made while typing is not committed to the LMS).
  function finishSideEffects(q, final) {
    decideReviews();
    var g = groupOf[q.id];
    if (g) {
      recordScore(g);
    }
    if (K.saveState) {
      K.saveState(final);
    }
  }
  function finish(q, correct) {
    q.finished = true;
    Q.results[q.id] = { correct: !!correct };
    if (q.lock) {
      q.lock();
    }
    var done = doneButton();
    if (done) {
      done.disabled = true;
    }
    if (q.blockNext) {
      setNext(true);
    }
    finishSideEffects(q, true);
  }
  Q.done = function () {
    var q = Q.current;
    if (!q || q.finished) {
      return;
    }
    var r = q.evaluate();
    q.tries++;
    var limit = Number(q.opts.tries);
    var outcome = r.correct ? 'correct' : (limit > 0 && q.tries >= limit) ? 'wrong' : 'again';
    if (q.judgeless) {
      outcome = 'correct';
    }
    if (outcome !== 'again') {
      finish(q, outcome === 'correct');
      if (outcome === 'wrong' && q.opts.showCorrect && q.reveal) {
        q.reveal();
      }
      if (q.decided) {
        q.decided(r);
      }
    }
    var after = function () {
      focusQuestion(q);
      if (outcome !== 'again') {
        progress(q, K.afterFeedback, 'autoProgress');
      }
    };
    if (q.opts.feedback) {
      Q.play(sound(q, r, outcome));
      Q.showFeedback(feedbackTexts(q, r, outcome), after);
    } else if (outcome !== 'again') {
      progress(q, K.afterEvaluate, 'autoProgressOnDone');
    } else {
      Q.announce(feedbackTexts(q, r, outcome));
    }
  };
  function progress(q, hook, pref) {
    if (q !== Q.current) {
      return;
    }
    if (hook) {
      hook(q.assess);
    } else if (q.assess ? P[pref + 'Test'] : P[pref]) {
      K.next();
    }
  }
  // Time ran out: the question is judged as it stands and closed.
  Q.expire = function () {
    var q = Q.current;
    if (!q || q.finished) {
      return;
    }
    var r = q.evaluate();
    finish(q, r.correct && r.attempted !== false);
    Q.announce(text('timeup', 'Time is up.'));
  };

  // ---- Timers of the assessment: per question, or for all its questions.
  var timer = { id: null, end: 0, all: null };
  function showTime(seconds) {
    var box = document.getElementById('timer');
    if (!box) {
      return;
    }
    if (P.showTimeRemaining === false) {
      box.hidden = true;
      return;
    }
    var m = Math.floor(seconds / 60);
    var s = seconds % 60;
    var digits = [Math.floor(m / 10) % 10, m % 10, Math.floor(s / 10), s % 10];
    for (var i = 0; i < 4; i++) {
      var span = document.getElementById('timer' + (i + 1));
      if (span) {
        span.textContent = String(digits[i]);
      }
    }
    box.setAttribute('role', 'timer');
    box.setAttribute('aria-label', text('timeremaining', 'Time remaining'));
  }
  function startTimer(seconds, onEnd) {
    clearInterval(timer.id);
    timer.end = Date.now() + seconds * 1000;
    var tick = function () {
      var left = Math.max(0, Math.ceil((timer.end - Date.now()) / 1000));
      showTime(left);
      if (left <= 0) {
        clearInterval(timer.id);
        timer.id = null;
        onEnd();
      }
    };
    tick();
    timer.id = setInterval(tick, 200);
  }
  function timeForPage(id) {
    var g = groupOf[id];
    if (!g || g.scoredOnly || !P.assessTimeLimit) {
      clearInterval(timer.id);
      return;
    }
    if (Number(P.assessTimeEach) > 0 && g.questions.indexOf(id) >= 0) {
      startTimer(Number(P.assessTimeEach), Q.expire);
    } else if (Number(P.assessTimeAll) > 0 && g.questions.indexOf(id) >= 0 && timer.all !== g) {
      timer.all = g;
      startTimer(Number(P.assessTimeAll), function () {
        g.questions.forEach(function (qid) {
          if (!Q.results[qid]) {
            Q.results[qid] = { correct: false };
          }
        });
        Q.expire();
        recordScore(g);
        var last = g.finals.filter(finalAllowed)[0];
        if (last) {
          K.show(last, 0);
        }
      });
    } else if (g.questions.indexOf(id) < 0) {
      clearInterval(timer.id);
    }
  }

  // ---- The question bar's text stays readable (WCAG AA, 4.5:1) on the theme's or the author's
  // colour: a shade that fails is darkened under light text, lightened under dark text.
  function rgbOf(text) {
    var m = /rgba?\(\s*([\d.]+)[,\s]+([\d.]+)[,\s]+([\d.]+)(?:[,\s/]+([\d.]+))?/.exec(text || '');
    return m ? { r: +m[1], g: +m[2], b: +m[3], a: m[4] === undefined ? 1 : +m[4] } : null;
  }
  function luminance(c) {
    var f = function (v) {
      v /= 255;
      return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b);
  }
  function contrast(a, b) {
    var x = luminance(a);
    var y = luminance(b);
    return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05);
  }
  function readableBar() {
    var bar = byId('qbar');
    if (!bar || !window.getComputedStyle) {
      return;
    }
    var style = getComputedStyle(bar);
    var text = rgbOf(style.color);
    var back = rgbOf(style.backgroundColor);
    if (!text || !back || back.a === 0 || contrast(text, back) >= 4.5) {
      return;
    }
    var towards = luminance(text) > 0.5 ? 0 : 255;
    var shade = back;
    for (var k = 1; k <= 20 && contrast(text, shade) < 4.5; k++) {
      shade = {
        r: Math.round(back.r + (towards - back.r) * k / 20),
        g: Math.round(back.g + (towards - back.g) * k / 20),
        b: Math.round(back.b + (towards - back.b) * k / 20)
      };
    }
    bar.style.backgroundColor = 'rgb(' + shade.r + ',' + shade.g + ',' + shade.b + ')';
  }

  if (K.on) {
    K.on('page', function (o) {
      var id = String(o.currentpage);
      if (Q.current && Q.current.id !== id) {
        Q.current = null;
      }
      readableBar();
      Q.closeFeedback();
      fillResult(id);
      timeForPage(id);
      activities();
      // After the player's own page work, which sets the buttons.
      setTimeout(function () {
        var q = Q.current;
        if (q && q.id === id && q.blockNext && !q.finished && !(q.attempted && !q.opts.done)) {
          setNext(false);
        }
      }, 0);
    });
  }

  // ---- The kinds.
  function letter(i) {
    return String.fromCharCode(65 + i);
  }
  function flags(s) {
    return String(s || '').split(',').map(function (x) { return x === '01'; });
  }

  // Multiple choice, true/false and branching: one input per option.
  window.mcObj = {
    question: function (opt) {
      opt = opt || {};
      var root = all('.kv-question-mc, .kv-question-tf')[0];
      if (!root) {
        return null;
      }
      var inputs = all('input[name="mcOption"]', root);
      var radio = !!(opt.radio || opt.tree);
      var id = pageId();
      inputs.forEach(function (input) {
        input.type = radio ? 'radio' : 'checkbox';
        input.name = 'mcOption' + id;
      });
      var box = root.querySelector('.kv-options');
      var toggle = Number(P.useMCToggleBtn) || 0;
      if (box && toggle >= 1 && toggle <= 4) {
        box.className += ' kv-toggle kv-toggle-' + toggle;
      }
      var q = Q.begin({ kind: opt.tree ? 'branching' : opt.tf ? 'tf' : 'mc', root: root, perOption: !!opt.indi });
      if (box && q.assess && P.assessOptionsRandom && !opt.tree) {
        shuffle(all('.kv-option', box)).forEach(function (row) { box.appendChild(row); });
      }
      // Lettered in the order shown.
      all('.kv-option-letter', root).forEach(function (l, i) {
        l.textContent = letter(i) + '.';
        l.setAttribute('aria-hidden', 'true');
      });
      var correct = flags(answerOf(id));
      q.evaluate = function () {
        var right = true;
        var choice = -1;
        var any = false;
        inputs.forEach(function (input, i) {
          if (input.checked) {
            any = true;
            choice = i;
          }
          if (!!input.checked !== !!correct[i]) {
            right = false;
          }
        });
        return { correct: any && (opt.tree ? true : right), attempted: any, choice: choice };
      };
      q.reveal = function () {
        inputs.forEach(function (input, i) {
          input.checked = !!correct[i];
          if (correct[i]) {
            input.parentNode.className += ' kv-correct';
            var lab = input.parentNode.querySelector('label');
            var mark = document.createElement('span');
            mark.className = 'kv-sr-only';
            mark.textContent = ' (' + text('correctanswer', 'correct answer') + ')';
            lab.appendChild(mark);
          }
        });
      };
      q.lock = function () {
        inputs.forEach(function (input) { input.disabled = true; });
      };
      if (opt.tree) {
        q.judgeless = true;
        q.decided = function (r) {
          var b = branching();
          b.key[opt.tree - 1] = r.choice;
        };
      }
      return q;
    }
  };

  function alternatives(word, caseSensitive) {
    return String(word).split(';').map(function (w) {
      w = w.trim();
      return caseSensitive ? w : w.toLowerCase();
    });
  }
  function label(el, key, fallback, n) {
    if (!el.getAttribute('aria-label')) {
      el.setAttribute('aria-label', text(key, fallback) + ' ' + n);
    }
  }

  // Fill in the blanks: a text box per blank; a word may hold ';'-separated alternatives.
  window.fbObj = {
    question: function (args) {
      var caseSensitive = !!(args && args[0]);
      var root = all('.kv-question-fb')[0];
      if (!root) {
        return null;
      }
      var blanks = all('input.kv-blank', root);
      blanks.forEach(function (b, i) { label(b, 'blanklabel', 'Blank', i + 1); });
      var words = String(answerOf(pageId()) || '').split(',');
      var q = Q.begin({ kind: 'fb', root: root });
      q.evaluate = function () {
        var any = false;
        var right = blanks.every(function (b, i) {
          var v = b.value.trim();
          any = any || v !== '';
          return alternatives(words[i] || '', caseSensitive).indexOf(caseSensitive ? v : v.toLowerCase()) >= 0;
        });
        return { correct: right && any, attempted: any, choice: -1 };
      };
      q.reveal = function () {
        blanks.forEach(function (b, i) { b.value = String(words[i] || '').split(';')[0].trim(); });
      };
      q.lock = function () {
        blanks.forEach(function (b) { b.readOnly = true; });
      };
      return q;
    }
  };

  // Dropdown: a list per blank; the first word of each blank's list is the answer.
  window.DDobj = function () {
    var root = all('.kv-question-dd')[0];
    if (!root) {
      return;
    }
    var lists = all('select.kv-dd', root);
    lists.forEach(function (s, i) { label(s, 'blanklabel', 'Blank', i + 1); });
    var words = String(answerOf(pageId()) || '').split(',');
    var q = Q.begin({ kind: 'dd', root: root });
    q.evaluate = function () {
      var any = false;
      var right = lists.every(function (s, i) {
        any = any || s.value !== '';
        return s.value === String(words[i] || '').trim();
      });
      return { correct: right && any, attempted: any, choice: -1 };
    };
    q.reveal = function () {
      lists.forEach(function (s, i) { s.value = String(words[i] || '').trim(); });
    };
    q.lock = function () {
      lists.forEach(function (s) { s.disabled = true; });
    };
    this.q = q;
  };

  // Pick and drop, for the drag kinds: Enter or Space (or a click) picks a source, Tab or the
  // arrow keys move among the places, Enter or Space (or a click) drops; the mouse may drag.
  function pickAndDrop(sources, places, drop, emptied) {
    var picked = null;
    function pick(el) {
      sources.forEach(function (s) { s.setAttribute('aria-pressed', s === el ? 'true' : 'false'); });
      picked = el;
    }
    sources.forEach(function (s) {
      s.setAttribute('aria-pressed', 'false');
      s.addEventListener('click', function (e) {
        if (s.getAttribute('aria-disabled') === 'true') {
          return;
        }
        e.stopPropagation();
        if (moved) {
          moved = false;
          return;
        }
        pick(picked === s ? null : s);
      });
      s.addEventListener('keydown', function (e) {
        if ((e.key === 'Enter' || e.key === ' ') && s.tagName !== 'BUTTON') {
          e.preventDefault();
          s.click();
        }
      });
    });
    places.forEach(function (p, i) {
      p.addEventListener('click', function () {
        if (p.getAttribute('aria-disabled') === 'true') {
          return;
        }
        if (picked) {
          var s = picked;
          pick(null);
          drop(s, p);
          (s.hidden ? p : s).focus();
        } else if (emptied) {
          emptied(p);
        }
      });
      p.addEventListener('keydown', function (e) {
        if (e.key === 'Enter' || e.key === ' ') {
          e.preventDefault();
          p.click();
        } else if (picked && (e.key === 'ArrowRight' || e.key === 'ArrowDown' || e.key === 'ArrowLeft' || e.key === 'ArrowUp')) {
          e.preventDefault();
          var step = e.key === 'ArrowRight' || e.key === 'ArrowDown' ? 1 : -1;
          places[(i + step + places.length) % places.length].focus();
        }
      });
    });
    // Mouse dragging: press on a source, release over a place.
    var dragging = null;
    var moved = false;
    sources.forEach(function (s) {
      s.addEventListener('dragstart', function (e) { e.preventDefault(); });
      s.addEventListener('pointerdown', function (e) {
        if (s.getAttribute('aria-disabled') !== 'true') {
          dragging = { el: s, x: e.clientX, y: e.clientY };
        }
      });
    });
    document.addEventListener('pointerup', function (e) {
      if (!dragging) {
        return;
      }
      var d = dragging;
      dragging = null;
      if (Math.abs(e.clientX - d.x) + Math.abs(e.clientY - d.y) < 6) {
        return;
      }
      var under = document.elementFromPoint(e.clientX, e.clientY);
      for (var i = 0; i < places.length; i++) {
        if (places[i] === under || places[i].contains(under)) {
          moved = true;
          pick(null);
          drop(d.el, places[i]);
          setTimeout(function () { moved = false; }, 0);
          return;
        }
      }
    });
  }
  Q.pickAndDrop = pickAndDrop;

  // Complete the paragraph: the word chips go into the paragraph's places.
  window.cpObj = function () {
    var root = all('.kv-question-cp')[0];
    if (!root) {
      return;
    }
    var chips = all('.kv-chip', root).filter(function (c) {
      var unfilled = c.textContent.indexOf('<~') >= 0;
      c.hidden = unfilled;
      return !unfilled;
    });
    var places = all('.kv-drop', root);
    var words = chips.map(function (c) { return c.textContent; });
    // The chips come in answer order: they change places (and tab order), so the order tells nothing.
    if (chips.length > 1) {
      var spots = chips.map(function (c) { return [c.style.left, c.style.top]; });
      var order = shuffle(chips.map(function (c, i) { return i; }));
      if (order.every(function (k, i) { return k === i; })) {
        order.push(order.shift());
      }
      var anchor = chips[chips.length - 1].nextSibling;
      order.forEach(function (k, i) {
        chips[k].style.left = spots[i][0];
        chips[k].style.top = spots[i][1];
        chips[k].parentNode.insertBefore(chips[k], anchor);
      });
    }
    function name(p, i) {
      p.setAttribute('aria-label', text('blanklabel', 'Blank') + ' ' + (i + 1) + (p.textContent ? ': ' + p.textContent : ''));
    }
    places.forEach(function (p, i) {
      p.setAttribute('role', 'button');
      p.setAttribute('tabindex', '0');
      name(p, i);
    });
    // A placed word shows as the place's text; its chip hides until the place is emptied.
    function empty(place) {
      var c = byId(place.getAttribute('data-chip') || '');
      if (c) {
        c.hidden = false;
      }
      place.removeAttribute('data-chip');
      place.textContent = '';
      name(place, places.indexOf(place));
      return c;
    }
    function put(chip, place) {
      empty(place);
      places.forEach(function (p) {
        if (p.getAttribute('data-chip') === chip.id) {
          empty(p);
        }
      });
      place.setAttribute('data-chip', chip.id);
      place.textContent = chip.textContent;
      chip.hidden = true;
      name(place, places.indexOf(place));
    }
    var q = Q.begin({ kind: 'cp', root: root });
    pickAndDrop(chips, places, function (chip, place) {
      put(chip, place);
      Q.touch(q);
    }, function (place) {
      var c = empty(place);
      if (c) {
        c.focus();
      }
    });
    q.evaluate = function () {
      var any = false;
      var right = places.every(function (p, i) {
        var c = byId(p.getAttribute('data-chip') || '');
        any = any || !!c;
        return i >= words.length || (c && c.textContent === words[i]);
      });
      return { correct: right && any, attempted: any, choice: -1 };
    };
    q.reveal = function () {
      chips.forEach(function (c, i) {
        if (places[i]) {
          put(c, places[i]);
        }
      });
    };
    q.lock = function () {
      chips.concat(places).forEach(function (el) { el.setAttribute('aria-disabled', 'true'); });
    };
    this.q = q;
  };

  // Match the pairs: each left item is linked to one right item; lines show the links.
  window.mpObj = {
    question: function () {
      var root = all('.kv-question-mp')[0];
      if (!root) {
        return null;
      }
      var ext = (window.ksvObj && ksvObj.imgExt) || '.png';
      all('img.kv-mp-image', root).forEach(function (img) {
        var name = img.getAttribute('data-name');
        if (name) {
          img.src = 'images/questions/' + name + ext;
        }
      });
      var lefts = all('.kv-mp-option', root);
      var rights = all('.kv-mp-target', root);
      var box = root.querySelector('.kv-mp-targets');
      shuffle(rights.slice()).forEach(function (r) { box.appendChild(r); });
      [lefts, rights].forEach(function (list) {
        list.forEach(function (el, i) {
          var t = el.querySelector('.kv-mp-text');
          el.setAttribute('data-name', (t && t.textContent.trim()) || text('picture', 'Picture') + ' ' + (i + 1));
          el.setAttribute('aria-label', el.getAttribute('data-name'));
        });
      });
      var links = {};   // left num -> right element
      var svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
      svg.setAttribute('class', 'kv-mp-lines');
      svg.setAttribute('aria-hidden', 'true');
      root.querySelector('.kv-question-bottom').appendChild(svg);
      function draw() {
        var base = svg.getBoundingClientRect();
        var colour = (window.ksvObj && ksvObj.lineColour) || '#0000ff';
        var shadow = window.ksvObj && ksvObj.lineShadow;
        var out = '';
        lefts.forEach(function (l) {
          var r = links[l.getAttribute('data-num')];
          if (!r) {
            return;
          }
          var a = l.getBoundingClientRect();
          var b = r.getBoundingClientRect();
          var x1 = a.right - base.left;
          var y1 = a.top + a.height / 2 - base.top;
          var x2 = b.left - base.left;
          var y2 = b.top + b.height / 2 - base.top;
          if (shadow) {
            out += '<line x1="' + (x1 + 1) + '" y1="' + (y1 + 1) + '" x2="' + (x2 + 1) + '" y2="' + (y2 + 1) + '" stroke="' + shadow + '" stroke-width="3"/>';
          }
          out += '<line x1="' + x1 + '" y1="' + y1 + '" x2="' + x2 + '" y2="' + y2 + '" stroke="' + colour + '" stroke-width="3"/>';
        });
        svg.innerHTML = out;
        lefts.forEach(function (l) {
          var r = links[l.getAttribute('data-num')];
          l.setAttribute('aria-label', l.getAttribute('data-name') + (r ? ', ' + text('matchedwith', 'matched with') + ' ' + r.getAttribute('data-name') : ''));
        });
      }
      function link(l, r) {
        for (var k in links) {
          if (links[k] === r) {
            delete links[k];
          }
        }
        links[l.getAttribute('data-num')] = r;
        draw();
      }
      var q = Q.begin({ kind: 'mp', root: root });
      pickAndDrop(lefts, rights, function (l, r) {
        link(l, r);
        Q.touch(q);
      });
      // Picture zoom: the item's picture shows large while it is pointed at or focused.
      var zoom = byId('mpZoom');
      var zoomImg = byId('mpZoomImage');
      lefts.concat(rights).forEach(function (el) {
        var img = el.querySelector('img.kv-mp-image');
        if (!img || !zoom) {
          return;
        }
        var show = function () { zoomImg.src = img.src; zoom.hidden = false; };
        var hide = function () { zoom.hidden = true; };
        el.addEventListener('mouseenter', show);
        el.addEventListener('focus', show);
        el.addEventListener('mouseleave', hide);
        el.addEventListener('blur', hide);
      });
      q.evaluate = function () {
        var any = false;
        var right = lefts.every(function (l) {
          var r = links[l.getAttribute('data-num')];
          any = any || !!r;
          return r && r.getAttribute('data-num') === l.getAttribute('data-num');
        });
        return { correct: right && any, attempted: any, choice: -1 };
      };
      q.reveal = function () {
        lefts.forEach(function (l) {
          var n = l.getAttribute('data-num');
          rights.forEach(function (r) {
            if (r.getAttribute('data-num') === n) {
              link(l, r);
            }
          });
        });
      };
      q.lock = function () {
        lefts.concat(rights).forEach(function (el) { el.setAttribute('aria-disabled', 'true'); });
      };
      return q;
    }
  };

  // Part identification: the targets on the picture are buttons named by number; `count`
  // of them (0: all) must be chosen, and a click on the picture outside them is a miss.
  window.piObj = {
    question: function (count, colour) {
      var root = all('.kv-question-pi')[0];
      if (!root) {
        return null;
      }
      var targets = all('.kv-pi-target', root);
      var need = count > 0 && count <= targets.length ? count : targets.length;
      var missed = false;
      var q = Q.begin({ kind: 'pi', root: root });
      targets.forEach(function (t, i) {
        t.setAttribute('aria-label', text('pitarget', 'Part') + ' ' + (i + 1));
        t.setAttribute('aria-pressed', 'false');
        t.addEventListener('click', function (e) {
          e.stopPropagation();
          if (q.finished) {
            return;
          }
          var on = t.getAttribute('aria-pressed') !== 'true';
          t.setAttribute('aria-pressed', on ? 'true' : 'false');
          t.style.backgroundColor = on ? (colour || '#FFFF00') : '';
          Q.touch(q);
        });
      });
      var picture = root.querySelector('.kv-pi');
      // A picture larger than its panel is shown smaller, targets with it, so every one can be clicked.
      var panel = picture && picture.parentNode;
      if (panel && picture.offsetWidth && picture.offsetHeight) {
        var fit = Math.min(1, (panel.clientWidth - 2) / picture.offsetWidth, (panel.clientHeight - 2) / picture.offsetHeight);
        if (fit > 0 && fit < 1) {
          picture.style.transform = 'scale(' + fit + ')';
          picture.style.transformOrigin = '0 0';
          picture.style.marginBottom = -Math.ceil(picture.offsetHeight * (1 - fit)) + 'px';
          picture.style.marginRight = -Math.ceil(picture.offsetWidth * (1 - fit)) + 'px';
        }
      }
      if (picture) {
        picture.addEventListener('click', function () {
          if (!q.finished) {
            missed = true;
            Q.touch(q);
          }
        });
      }
      q.evaluate = function () {
        var chosen = targets.filter(function (t) { return t.getAttribute('aria-pressed') === 'true'; }).length;
        return { correct: !missed && chosen >= need, attempted: chosen > 0 || missed, choice: -1 };
      };
      q.reveal = function () {
        targets.forEach(function (t) {
          t.setAttribute('aria-pressed', 'true');
          t.style.backgroundColor = colour || '#FFFF00';
        });
      };
      q.lock = function () {
        targets.forEach(function (t) { t.disabled = true; });
      };
      return q;
    }
  };

  // Likert slider: a native range control, in numbers or in words.
  window.srObj = function (evaluate, horizontal, showValue, showFill, snap, decimals) {
    this.evaluate = evaluate;
    this.horizontal = horizontal;
    this.showValue = showValue;
    this.showFill = showFill;
    this.snap = snap;
    this.decimals = Number(decimals) || 0;
  };
  window.srObj.prototype.init = function () {
    var self = this;
    var root = all('.kv-question-sr')[0];
    var box = root && root.querySelector('.kv-slider');
    if (!box) {
      return;
    }
    var words = this.words || [];
    var byWords = words.length > 0;
    var labels = this.labels || ['', ''];
    var input = document.createElement('input');
    input.type = 'range';
    input.id = 'srInput';
    input.min = byWords ? 0 : Number(this.start);
    input.max = byWords ? words.length - 1 : Number(this.end);
    input.step = byWords || this.snap ? 1 : Math.pow(10, -this.decimals);
    input.value = input.min;
    input.setAttribute('aria-labelledby', 'ksvStem');
    var value = document.createElement('output');
    value.className = 'kv-slider-value';
    value.hidden = !this.showValue;
    var ends = document.createElement('div');
    ends.className = 'kv-slider-ends';
    ends.innerHTML = '<span></span><span></span>';
    ends.children[0].textContent = labels[0] || '';
    ends.children[1].textContent = labels[1] || '';
    box.className += this.horizontal ? ' kv-slider-h' : ' kv-slider-v';
    if (!this.horizontal) {
      input.setAttribute('aria-orientation', 'vertical');
    }
    var markers = document.createElement('div');
    markers.className = 'kv-slider-markers';
    markers.setAttribute('aria-hidden', 'true');
    var n = Number(this.numMarkers) || 0;
    for (var i = 0; i < n; i++) {
      markers.appendChild(document.createElement('span'));
    }
    box.appendChild(ends);
    box.appendChild(input);
    box.appendChild(markers);
    box.appendChild(value);
    function shown() {
      var v = Number(input.value);
      var t = byWords ? String(words[v] || '') : v.toFixed(self.snap ? 0 : self.decimals);
      value.textContent = t;
      input.setAttribute('aria-valuetext', t);
      if (self.showFill) {
        var share = (v - input.min) * 100 / ((input.max - input.min) || 1);
        input.style.background = 'linear-gradient(to right, #4a7bd0 ' + share + '%, #ddd ' + share + '%)';
      }
    }
    input.addEventListener('input', shown);
    shown();
    var id = pageId();
    var answer = Number(answerOf(id));
    var q = Q.begin({ kind: 'sr', root: root });
    q.judgeless = !this.evaluate;
    q.evaluate = function () {
      var v = Number(input.value);
      var right = byWords ? v === answer : Math.abs(v - answer) <= (Number(self.range) || 0) + 1e-9;
      return { correct: right, attempted: q.attempted, choice: -1 };
    };
    q.reveal = function () {
      input.value = answer;
      shown();
    };
    q.lock = function () {
      input.disabled = true;
    };
    this.q = q;
  };

  // Free-form text: keywords (';' alternatives) counted in the answer.
  function hasWord(answer, word, whole, caseSensitive) {
    var a = caseSensitive ? answer : answer.toLowerCase();
    var w = caseSensitive ? word : word.toLowerCase();
    if (!w) {
      return false;
    }
    if (!whole) {
      return a.indexOf(w) >= 0;
    }
    var escaped = w.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    return new RegExp('(^|[^\\p{L}\\p{N}_])' + escaped + '($|[^\\p{L}\\p{N}_])', 'u').test(a);
  }
  Q.hasWord = hasWord;
  window.ftObj = function (el, num, rec, lim, ev, whole, caseSen, mem, prnt, qnum) {
    var id = pageId();
    var root = all('.kv-question-ft')[0];
    if (!el || !root) {
      return;
    }
    var store = 'ksvFT_' + (qnum || id);
    if (lim > 0) {
      el.maxLength = lim;
    }
    if (mem) {
      try {
        el.value = window.sessionStorage.getItem(store) || '';
      } catch {
        // storage refused (file:// in some browsers)
      }
    }
    var keys = (answerOf(id) || []).map(function (k) {
      return (Array.isArray(k) ? k : [k]).map(function (x) { return K.decode(x, id); });
    });
    var print = byId('ksvPrint');
    if (print) {
      print.hidden = !prnt;
      if (!print.textContent.replace(/\s+/g, '') && !print.getAttribute('aria-label')) {
        print.setAttribute('aria-label', print.title || text('printbutton', 'Print'));
      }
      print.onclick = function () { window.print(); };
    }
    var q = Q.begin({ kind: 'ft', root: root });
    q.judgeless = !ev;
    q.evaluate = function () {
      var v = el.value;
      var found = keys.filter(function (alts) {
        return alts.some(function (w) { return hasWord(v, w, whole, caseSen); });
      }).length;
      var need = num > 0 ? num : keys.length;
      return { correct: found >= need && v.trim() !== '', attempted: v.trim() !== '', choice: -1 };
    };
    q.lock = function () {
      el.readOnly = true;
      if (mem) {
        try {
          window.sessionStorage.setItem(store, el.value);
        } catch {
          // storage refused
        }
      }
      // Stored and e-mailed by the tracking run-time, as the question and the course ask.
      if (window.ksvCredentials && ksvCredentials.freeText) {
        var stem = byId('ksvStem');
        ksvCredentials.freeText(qnum || id, stem ? stem.textContent : '', el.value, rec, self.email);
      }
    };
    var self = this;
    this.q = q;
  };

  // A Flash question cannot run: a labelled placeholder, never attempted, never blocking Next.
  window.CustomObj = function (kind) {
    all('.kv-question-flash').forEach(function (box) {
      box.setAttribute('role', 'img');
      box.setAttribute('aria-label', text('noflash', 'This Flash item cannot be shown: browsers no longer run Flash.'));
      box.textContent = box.getAttribute('aria-label');
    });
    this.kind = kind;
  };

  // ---- Activities: the data file's script, then the player, then the player starts.
  K.activityData = K.activityData || {};
  K.activities = K.activities || {};
  var loaded = {};
  function load(src, done) {
    if (loaded[src] === true) {
      done();
      return;
    }
    if (loaded[src]) {
      loaded[src].push(done);
      return;
    }
    loaded[src] = [done];
    K.loadScript(src, function () {
      var list = loaded[src];
      loaded[src] = true;
      list.forEach(function (f) { f(); });
    }, function () {
      if (window.console) {
        console.error('Missing activity file ' + src);
      }
    });
  }
  // The player first (a name of another player's script is followed), then, unless the player
  // plays a picture, the data file's script.
  // An activity's box lies inside the page, so its own scrolling reaches every part of it.
  function insidePage(box) {
    var page = byId('main') || box.offsetParent;
    if (!page) {
      return;
    }
    var pw = page.clientWidth;
    var ph = page.clientHeight;
    var left = Math.max(0, box.offsetLeft);
    var top = Math.max(0, box.offsetTop);
    box.style.left = left + 'px';
    box.style.top = top + 'px';
    box.style.width = Math.max(0, Math.min(box.offsetLeft + box.offsetWidth, pw) - left) + 'px';
    box.style.height = Math.max(0, Math.min(box.offsetTop + box.offsetHeight, ph) - top) + 'px';
    box.style.boxSizing = 'border-box';
  }
  function activities() {
    all('.kv-activity[data-player]').forEach(function (box) {
      insidePage(box);
      var player = box.getAttribute('data-player');
      var data = box.getAttribute('data-data');
      var start = function (fn) {
        if (box.isConnected && typeof fn === 'function' && !box.getAttribute('data-started')) {
          box.setAttribute('data-started', 'true');
          box.kvRestart = function () {
            box.removeAttribute('data-complete');
            fn(box, K.activityData[data] || '', box.dataset);
          };
          box.kvRestart();
        }
      };
      var withData = function (fn) {
        if (fn && fn.picture) {
          start(fn);
        } else {
          load('media/activities/' + data + '.js', function () { start(fn); });
        }
      };
      load('media/activities/' + player + '.js', function () {
        var same = K.activities[player];
        if (typeof same === 'string') {
          load('media/activities/' + same + '.js', function () { withData(K.activities[same]); });
        } else {
          withData(same);
        }
      });
    });
  }
  Q.startActivities = activities;

  // Helpers of the activity players: `&key=value&` records with percent-encoded values, XML data,
  // a live status line and the end of the activity.
  K.activityRecords = function (text) {
    var out = {};
    String(text).replace(/^\uFEFF/, '').split('&').forEach(function (part) {
      var eq = part.indexOf('=');
      if (eq > 0) {
        var key = part.slice(0, eq).trim();
        try {
          out[key] = decodeURIComponent(part.slice(eq + 1));
        } catch {
          out[key] = part.slice(eq + 1);
        }
      }
    });
    return out;
  };
  K.activityXml = function (text) {
    return new DOMParser().parseFromString(String(text).replace(/^\uFEFF/, ''), 'application/xml');
  };
  // The frame of a player: the region, its instruction, a live status line, the timer, score,
  // sounds and Restart button that the template's options ask for, and the end of the activity.
  function flag(v) {
    return v === 'on';
  }
  function instruction(t) {
    return String(t || '').replace(/%20/g, ' ').replace(/&#39;/g, "'").replace(/&#34;/g, '"').trim();
  }
  K.activityFrame = function (box, title) {
    var o = box.dataset || {};
    clearInterval(box.kvTimer);
    box.innerHTML = '';
    box.setAttribute('role', 'region');
    box.setAttribute('aria-label', title || text('activitytitle', 'Activity'));
    var inst = instruction(o.inst);
    if (inst) {
      var p = document.createElement('p');
      p.className = 'kv-activity-inst';
      p.textContent = inst;
      box.appendChild(p);
    }
    var area = document.createElement('div');
    area.className = 'kv-activity-area';
    var bar = document.createElement('div');
    bar.className = 'kv-activity-bar';
    var status = document.createElement('p');
    status.className = 'kv-activity-status';
    status.setAttribute('role', 'status');
    box.appendChild(area);
    box.appendChild(bar);
    box.appendChild(status);
    var ended = false;
    var f = {
      area: area,
      say: function (t) { status.textContent = t; },
      // Two parts side by side in the area, the second under the first where the box is narrow.
      sideBySide: function (a, b) {
        var row = document.createElement('div');
        row.className = 'kv-activity-row';
        row.appendChild(a);
        row.appendChild(b);
        area.appendChild(row);
        return row;
      },
      // The height left in the box under what it shows above the area, less the status line and
      // the rows of buttons that follow the area.
      roomBelow: function (buttonRows) {
        return box.clientHeight - area.offsetTop - 40 - 40 * (buttonRows || 0);
      },
      button: function (label, act, parent) {
        var b = document.createElement('button');
        b.type = 'button';
        b.textContent = label;
        b.onclick = act;
        (parent || area).appendChild(b);
        return b;
      },
      // 'right', 'wrong' or 'done', heard when the template switches sound effects on.
      sound: function (kind) {
        if (flag(o.sfx)) {
          Q.play(kind === 'wrong' ? 'ksv_waf.mp3' : 'ksv_caf.mp3');
        }
      },
      score: function (n, of) {
        if (!flag(o.score)) {
          return;
        }
        var s = box.querySelector('.kv-activity-score');
        if (!s) {
          s = document.createElement('p');
          s.className = 'kv-activity-score';
          box.insertBefore(s, bar);
        }
        s.textContent = text('activityscore', 'Score') + ': ' + n + ' / ' + of;
      },
      // The Restart button of the template's option: the player starts again from its data.
      restartable: function () {
        if (flag(o.res) && box.kvRestart) {
          f.button(text('restart', 'Restart'), function () {
            box.kvRestart();
            var first = box.querySelector('.kv-activity-area button, .kv-activity-area input');
            if (first) {
              first.focus();
            }
          }, bar);
        }
      },
      // Stops the timer and the controls of the area.
      stop: function () {
        ended = true;
        clearInterval(box.kvTimer);
        Array.prototype.forEach.call(area.querySelectorAll('button, input'), function (c) {
          if (c.tagName === 'INPUT') {
            c.readOnly = true;
          } else {
            c.disabled = true;
          }
        });
      },
      ended: function () { return ended; },
      complete: function (t) {
        clearInterval(box.kvTimer);
        ended = true;
        box.setAttribute('data-complete', 'true');
        f.sound('done');
        status.textContent = t || text('activitydone', 'Well done, the activity is complete.');
      }
    };
    var mins = Number(o.mins);
    if (flag(o.timer) && mins > 0) {
      var clock = document.createElement('p');
      clock.className = 'kv-activity-timer';
      clock.setAttribute('role', 'timer');
      clock.setAttribute('aria-label', text('timeremaining', 'Time remaining'));
      box.insertBefore(clock, bar);
      var end = Date.now() + mins * 60000;
      var tick = function () {
        if (!box.isConnected) {
          clearInterval(box.kvTimer);
          return;
        }
        var left = Math.max(0, Math.ceil((end - Date.now()) / 1000));
        clock.textContent = Math.floor(left / 60) + ':' + ('0' + left % 60).slice(-2);
        if (!left) {
          f.stop();
          f.sound('wrong');
          f.say(text('timeup', 'Time is up.'));
        }
      };
      tick();
      box.kvTimer = setInterval(tick, 250);
    }
    return f;
  };

  // ---- Styles of the questions, written once.
  var css = [
    '.kv-sr-only{position:absolute!important;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap}',
    '.kv-question-top,.kv-question-bottom{overflow:auto}',
    '.kv-done-button,.kv-print-button{cursor:pointer}',
    // The course's Done picture holds three states; the button shows one.
    '.kv-done-picture{border:0;padding:0;color:inherit;font:bold 11px Arial,Helvetica,sans-serif;background:transparent url(scripts/pics/btn_done.png) no-repeat 0 0;background-size:100% 300%}',
    '.kv-done-picture:hover,.kv-done-picture:focus{background-position:0 50%}',
    '.kv-done-picture:disabled,.kv-done-picture[aria-disabled=true]{background-position:0 100%;cursor:default}',
    '.kv-feedback{position:absolute;left:304px;top:240px;width:400px;z-index:50;background:#fff;color:#000;border:2px solid #333;padding:16px;box-shadow:2px 2px 8px #666}',
    '.kv-feedback button{margin-top:12px;min-width:64px}',
    '.kv-option{margin:6px 0}',
    '.kv-option.kv-correct label{font-weight:bold;text-decoration:underline}',
    '.kv-toggle input{position:absolute;opacity:0}',
    '.kv-toggle label{display:inline-block;padding:4px 8px;border:2px solid #777;border-radius:4px;cursor:pointer}',
    '.kv-toggle input:checked+label{background:#335;color:#fff}',
    '.kv-toggle input:focus+label{outline:3px solid #f90}',
    '.kv-toggle-2 label{border-radius:16px}.kv-toggle-3 label{border-style:dashed}.kv-toggle-4 label{border-width:4px}',
    '.kv-drop{display:inline-block;min-width:80px;min-height:1.4em;border-bottom:2px solid #333;vertical-align:bottom;margin:0 2px}',
    '.kv-chip,.kv-mp-item,.kv-drop{user-select:none;-webkit-user-select:none;touch-action:none}',
    '.kv-chip{z-index:5;padding:2px 6px;border:1px solid #555;background:#eef;color:#000;cursor:grab}',
    '.kv-chip[aria-pressed=true],.kv-mp-item[aria-pressed=true]{outline:3px solid #f90}',
    '.kv-mp-options,.kv-mp-targets{position:absolute;top:4px;width:38%;margin:0;padding:0}',
    '.kv-mp-options{left:2%}.kv-mp-targets{right:2%}.kv-mp-item p{margin:0}',
    '.kv-mp-item{display:block;margin:0 0 6px;padding:2px 6px;border:1px solid #555;background:#fff;color:#000;cursor:pointer}',
    '.kv-mp-image{max-width:60px;max-height:60px;vertical-align:middle}',
    '.kv-mp-lines{position:absolute;left:0;top:0;width:100%;height:100%;pointer-events:none;overflow:visible}',
    '.kv-mp-zoom{z-index:40;width:186px;height:186px;background:#fff;border:1px solid #333}.kv-mp-zoom img{max-width:100%;max-height:100%}',
    '.kv-pi-target{background:transparent;border:1px dashed #888;cursor:pointer;opacity:.6}',
    '.kv-slider input{width:80%}.kv-slider-v input{writing-mode:vertical-lr;direction:rtl;width:auto;height:200px}',
    '.kv-slider-ends{display:flex;justify-content:space-between;width:80%}',
    '.kv-slider-markers{display:flex;justify-content:space-between;width:80%}.kv-slider-markers span{width:1px;height:8px;background:#333}',
    '.kv-activity{overflow:auto;background:#fff;color:#000}',
    '.kv-activity-row{display:flex;flex-wrap:wrap;align-items:flex-start;column-gap:24px}',
    '.kv-activity button{margin:2px;min-width:32px;min-height:32px}',
    '.kv-grid{display:grid;gap:4px}.kv-grid button{min-height:64px}',
    '.kv-card img{max-width:100%;max-height:100%}',
    '.kv-crossword-grid{margin:4px 0 8px}.kv-crossword-cell{border:1px solid #333;background:#fff}.kv-crossword-block{background:transparent}',
    '.kv-crossword-cell input{width:100%;height:100%;box-sizing:border-box;border:0;padding:8px 0 0;text-align:center;text-transform:uppercase;font:bold 14px sans-serif;background:transparent;color:#000}',
    '.kv-crossword-cell input[aria-invalid=true]{background:#fdd}',
    '.kv-crossword-number{position:absolute;left:1px;top:0;font:9px sans-serif;pointer-events:none}',
    '.kv-crossword-head{font-weight:bold;margin:4px 0}.kv-crossword-clues ul{list-style:none;margin:0;padding:0}',
    '.kv-crossword-clues button{text-align:left;white-space:normal;max-width:100%}',
    '.kv-crossword-compact button{min-height:24px;padding:1px 4px;font-size:12px}.kv-crossword-compact .kv-crossword-head{margin:2px 0}',
    '.kv-activity-timer,.kv-activity-score{font-weight:bold;margin:4px 0}'
  ].join('\n');
  function addStyle() {
    if (document.getElementById('ksvQuestionStyle')) {
      return;
    }
    var s = document.createElement('style');
    s.id = 'ksvQuestionStyle';
    s.textContent = css;
    document.getElementsByTagName('head')[0].appendChild(s);
  }
  Q.addStyle = addStyle;
  addStyle();
})(window.ksv);
