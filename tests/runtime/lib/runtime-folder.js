// The run-time the suites lay courses out from: the build's copy of data/source, scripts and style
// sheets minified as they ship (KV_RUNTIME_SOURCE, set by CTest), else data/source itself.
'use strict';
const fs = require('fs');
const path = require('path');

const SOURCE = path.resolve(__dirname, '..', '..', '..', 'data', 'source');

function runtimeFolder() {
  const built = process.env.KV_RUNTIME_SOURCE;
  if (!built) {
    return SOURCE;
  }
  if (!fs.existsSync(path.join(built, 'publish', 'content', 'scripts', 'ksv.js'))) {
    throw new Error('the built run-time is missing from ' + built + ' (build the target kestrova_data)');
  }
  return built;
}

module.exports = { SOURCE, RUNTIME: runtimeFolder() };
