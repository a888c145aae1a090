// Runs the question test files in this process, sharing one Chromium (CTest's entry point).
'use strict';
require('../lib/run-suite').runSuite(__dirname);
