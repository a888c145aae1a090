// A client of a web-database course's PHP scripts that sends what the course's pages send (their
// Origin, a JSON body, the session's token in X-KV-Token, the session cookie), or anything else a
// case asks for. Used by the PHP tests and the load benchmark.
'use strict';
const http = require('http');

// One HTTP request; resolves to { status, headers, text, json }.
function request(url, { method = 'POST', headers = {}, body = '', agent } = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request(url, { method, headers: { ...headers, 'Content-Length': Buffer.byteLength(body) }, agent },
      (res) => {
        const chunks = [];
        res.on('data', (c) => chunks.push(c));
        res.on('end', () => {
          const text = Buffer.concat(chunks).toString('utf8');
          let json = null;
          try {
            json = JSON.parse(text);
          } catch (e) {
            // not JSON
          }
          resolve({ status: res.statusCode, headers: res.headers, text, json });
        });
      });
    req.on('error', reject);
    req.end(body);
  });
}

class CourseClient {
  // base: the course's content folder, http://host:port/content/
  constructor(base, { agent } = {}) {
    this.base = base;
    this.origin = new URL(base).origin;
    this.agent = agent;
    this.cookie = null;
    this.token = '';
  }

  // Posts to include/<script>.php. opts: origin (null: none), referer, contentType, body (raw),
  // token, cookie (null: none), keepCookie false to leave the client's cookie as it is.
  async call(script, fields = {}, opts = {}) {
    const headers = {};
    const origin = 'origin' in opts ? opts.origin : this.origin;
    if (origin !== null) {
      headers.Origin = origin;
    }
    if (opts.referer) {
      headers.Referer = opts.referer;
    }
    headers['Content-Type'] = opts.contentType || 'application/json';
    const token = 'token' in opts ? opts.token : this.token;
    if (token !== null) {
      headers['X-KV-Token'] = token;
    }
    const cookie = 'cookie' in opts ? opts.cookie : this.cookie;
    if (cookie) {
      headers.Cookie = 'KVSESSID=' + cookie;
    }
    const body = 'body' in opts ? opts.body : JSON.stringify(fields);
    const r = await request(this.base + 'include/' + script + '.php', { headers, body, agent: this.agent });
    r.sessionCookie = CourseClient.sessionCookieOf(r.headers);
    if (opts.keepCookie !== false && r.sessionCookie) {
      this.cookie = r.sessionCookie;
    }
    if (r.json && r.json.ok && r.json.token) {
      this.token = r.json.token;
    }
    return r;
  }

  static sessionCookieOf(headers) {
    for (const c of headers['set-cookie'] || []) {
      const m = /^KVSESSID=([^;]*)/.exec(c);
      if (m) {
        return m[1];
      }
    }
    return null;
  }

  // The page's session, then sign-in (or registration); the reply of the last step.
  async signIn(fields, script = 'checksignin') {
    const s = await this.call('session');
    if (!s.json || !s.json.ok) {
      return s;
    }
    return this.call(script, fields);
  }
}

module.exports = { request, CourseClient };
