// The question courses of the browser tests: one screen per kind, an assessment, branching and a
// review.
'use strict';
const path = require('path');
const { SOURCE } = require('../fixture/course');

const SOUND = path.join(SOURCE, 'publish', 'content', 'media', 'default_audio', 'ksv_caf.mp3');

const QUESTIONS = [
  { id: '1_1q', name: 'Capital', kind: 'mc', radio: true, stem: '<p>Which city is the capital of France?</p>',
    options: ['<p>Lyon</p>', '<p>Paris</p>', '<p>Nice</p>'], correct: [1] },
  { id: '1_2q', name: 'Primes', kind: 'mc', stem: '<p>Which numbers are prime?</p>',
    options: ['<p>2</p>', '<p>4</p>', '<p>5</p>'], correct: [0, 2] },
  { id: '1_3q', name: 'Water', kind: 'mc', tf: true, stem: '<p>Choose true or false.</p>',
    statement: '<p>Water boils at 100 degrees at sea level.</p>', options: ['<p>True</p>', '<p>False</p>'], correct: [0] },
  { id: '1_4q', name: 'Colours', kind: 'fb', stem: '<p>Fill in the blanks.</p>',
    text: '<p>The **** is blue and grass is ****.</p>', words: ['sky;heaven', 'green'] },
  { id: '1_5q', name: 'Countries', kind: 'dd', stem: '<p>Choose the words.</p>',
    text: '<p>Paris is in ****, Rome is in ****.</p>', lists: ['France;Spain;Italy', 'Italy;France'] },
  { id: '1_6q', name: 'Animals', kind: 'cp', stem: '<p>Complete the paragraph.</p>',
    text: '<p>Cats **** and dogs ****.</p>', words: ['meow', 'bark'], places: [[60, 440], [200, 440]] },
  { id: '1_7q', name: 'Signals', kind: 'mp', stem: '<p>Match the pairs.</p>',
    pairs: [{ left: '<p>Red</p>', right: '<p>Stop</p>' }, { left: '<p>Green</p>', right: '<p>Go</p>' },
      { left: '<p>Amber</p>', right: '<p>Wait</p>' }] },
  { id: '1_8q', name: 'Parts', kind: 'pi', stem: '<p>Find the two parts.</p>', image: 'parts.png', count: 2,
    colour: '#FF0000', targets: [[10, 10, 60, 40], [120, 60, 60, 40], [200, 120, 60, 40]] },
  { id: '1_9q', name: 'Guess', kind: 'sr', stem: '<p>How many days has a week?</p>', start: 0, end: 10, range: 0,
    correct: 7, decimals: 0, snap: true, labels: ['none', 'ten'], markers: 11 },
  { id: '1_10q', name: 'Plants', kind: 'ft', stem: '<p>How do plants feed?</p>', qnum: 'ab', num: 2, whole: true, rec: true,
    caseSensitive: false, keywords: ['photosynthesis', 'light;sun', 'water'] },
  { id: '1_11q', name: 'Movie', kind: 'flash' },
  { id: '1_12q', name: 'Tastes', kind: 'mc', indi: true, stem: '<p>Which fruit is sour?</p>',
    options: ['<p>Lemon</p>', '<p>Banana</p>', '<p>Mango</p>'], correct: [0] },
  { id: '1_13q', name: 'Planet', kind: 'mc', radio: true, stem: '<p>Which planet is red?</p>',
    options: ['<p>Mars</p>', '<p>Venus</p>'], correct: [0] },
  { id: '1_14q', name: 'Week', kind: 'sr', stem: '<p>Which day comes after Monday?</p>', words: ['Sunday', 'Monday', 'Tuesday'],
    correct: 2, decimals: 0, labels: ['', ''], markers: 3 },
];

function kindsCourse(prefs = {}) {
  const screens = [{ id: '1_0', name: 'Start', html: '<h1>Questions</h1>' }, ...QUESTIONS,
    { id: '1_99', name: 'After', html: '<h2>After the questions</h2>' }];
  return {
    screens,
    paths: [[screens.map((s) => s.id)]],
    prefs: {
      'ksvPrefs.allowQuestTries': 2, 'ksvPrefs.showCorrect': true,
      'ksvFdbck["1_12q"]': ['Lemons are sour indeed.', 'Bananas are sweet.', 'Mangoes are sweet.', '', '', 'Not that one.'],
      'ksvFdbck.audio["1_12q"]': ['own_lemon.mp3', '', '', '', ''],
      'ksvFdbck["1_13q"]': ['<p>Look at its colour.</p>', '<p>Right, Mars is the red planet.</p>'],
      'ksvFdbck.audio["1_13q"]': ['', 'own_right.mp3'],
      'ksvFdbck.audio["again"]': ['ksv_again.mp3', ''],
      ...prefs,
    },
    files: { 'media/questions/audio/own_right.mp3': SOUND, 'media/questions/audio/own_lemon.mp3': SOUND },
  };
}

// Five single-answer questions, option B right, then the result, pass and fail screens.
function assessmentCourse(prefs = {}) {
  const qs = [1, 2, 3, 4, 5].map((n) => ({ id: '2_' + n + 'q', name: 'Question ' + n, kind: 'mc', radio: true,
    stem: '<p>Question ' + n + ': choose B.</p>', options: ['<p>A</p>', '<p>B</p>', '<p>C</p>'], correct: [1] }));
  const text = '{date} {name} In {coursename}, you attempted {judgedquestions} of {totalquestions} questions. ' +
    'You answered {totalcorrect} correctly. Your final result is {totalscore}%.';
  const finals = [
    { id: '2_6', name: 'Results', fps: true, html: '<p id="result">' + text + '</p>' },
    { id: '2_7', name: 'Passed', fps: true, html: '<p id="result">Well done. ' + text + '</p>' },
    { id: '2_8', name: 'Failed', fps: true, html: '<p id="result">' + text + ' The pass mark is {passmark}%.</p>' },
  ];
  const intro = { id: '2_0', name: 'Assessment', fps: true, html: '<h2>Assessment</h2>' };
  const screens = [{ id: '1_1', name: 'Welcome', html: '<h1>Welcome</h1>' }, intro, ...qs, ...finals];
  return {
    screens,
    paths: [[['1_1', '2_0']], [['2_0', ...qs.map((q) => q.id), ...finals.map((f) => f.id)]]],
    prefs: { 'ksvPrefs.assessment': true, 'ksvPrefs.assessPassMark': 80, ...prefs },
  };
}

// A branching question (keys A, B), then screens of branch 0, of branch 1 and of both.
function branchingCourse() {
  const screens = [
    { id: '1_1', name: 'Welcome', html: '<h1>Welcome</h1>' },
    { id: '1_2q', name: 'Path', kind: 'mc', tree: 1, stem: '<p>Which path?</p>', options: ['<p>Short</p>', '<p>Long</p>'] },
    { id: '1_3', name: 'Short path', html: '<h2>Short path</h2>' },
    { id: '1_4', name: 'Long path', html: '<h2>Long path</h2>' },
    { id: '1_5', name: 'Both paths', html: '<h2>Both paths</h2>' },
  ];
  return {
    screens,
    paths: [[screens.map((s) => s.id)]],
    branches: { '1_1': [[]], '1_3': [[0]], '1_4': [[1]], '1_5': [[0, 1]] },
    prefs: { 'ksvPrefs.branching.activate': true, 'ksvPrefs.branching.allkeys': [['A', 'B']], 'ksvPrefs.branching.key': [-1],
      'ksvFdbck["1_2q"]': ['<p>Off you go.</p>', '<p>Off you go.</p>'] },
  };
}

// One question; a review of it (screens 1_3, 1_4) that a fail leads to, pass mark 100; a content
// screen (1_6) that the author put in the review tree's "failed" branch.
function remediationCourse() {
  const screens = [
    { id: '1_1q', name: 'Check', kind: 'mc', radio: true, stem: '<p>Choose B.</p>', options: ['<p>A</p>', '<p>B</p>'], correct: [1] },
    { id: '1_3', name: 'Review one', html: '<h2>Review one</h2>' },
    { id: '1_4', name: 'Review two', html: '<h2>Review two</h2>' },
    { id: '1_6', name: 'After a fail', html: '<h2>After a fail</h2>' },
    { id: '1_5', name: 'Onwards', html: '<h2>Onwards</h2>' },
  ];
  return {
    screens,
    paths: [[['1_1q', '1_6', '1_5']], [['1_1q', '1_3', '1_4']]],
    branches: { '1_6': [[1]], '1_5': [[]] },
    prefs: { 'ksvPrefs.branching.activate': true, 'ksvPrefs.branching.allkeys': [['passed', 'failed']],
      'ksvPrefs.branching.key': [-1] },
    remediation: [{ questions: ['1_1q'], tree: 0, topic: [1, 0], passmark: 100, trigger: '1_1q', start: '1_3', next: '1_6' }],
  };
}

module.exports = { kindsCourse, assessmentCourse, branchingCourse, remediationCourse, QUESTIONS };
