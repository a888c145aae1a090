// The snippet templates the player's pages are built from: once filled, each is a script
// expression of complete string literals that gives one piece of HTML, whatever quotes, ampersands
// and apostrophes the filled values hold.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');

const DIR = path.resolve(__dirname, '..', '..', '..', 'data', 'source', 'PlaceHolderText');
const TEMPLATES = ['mainmenu_image.txt', 'mainmenu_label.txt', 'mainmenu_status.txt', 'Media/slideshow.txt',
  'Media/video_mp4.txt', 'Media/video_webm.txt', 'Media/video_avi.txt', 'Media/video_mov.txt', 'Media/video_mpeg.txt',
  'Media/video_realplayer.txt', 'Media/video_wvx.txt', 'Media/animgif.txt', 'Media/pdf.txt', 'Media/flash.txt',
  'Media/flv.txt', 'Media/silverlight.txt', 'Media/html5activity.txt', 'Media/audio_button_play.txt',
  'Media/audio_button_stop.txt', 'Media/audio.txt', 'Media/audio_mp3.txt', 'Media/audio_ogg.txt',
  'Media/audio_realplayer.txt', 'print_button.txt', 'fb_comments.txt'];
// Values as the fillers escape them for an attribute: double quote and ampersand as entities.
const VALUES = ["O'Brien &amp; &quot;Sons&quot;", 'plain', '12', 'a<b'.replace('<', '&lt;')];

test('every filled snippet template is a script expression of string literals giving one HTML piece', () => {
  for (const name of TEMPLATES) {
    const text = fs.readFileSync(path.join(DIR, name), 'utf8');
    const names = [...new Set([...text.matchAll(/<~([A-Za-z0-9_]+)~>/g)].map((m) => m[1]))];
    assert.ok(names.length > 0, name + ' has placeholders');
    for (const value of VALUES) {
      const filled = names.reduce((t, n) => t.split('<~' + n + '~>').join(value), text);
      // Only string literals joined by +: nothing else may run.
      assert.match(filled.trim(), /^"(?:[^"\\\n]|\\.)*"(?:\s*\+\s*\n"(?:[^"\\\n]|\\.)*")*$/, name);
      const html = (new Function('return ' + filled))();
      assert.equal(typeof html, 'string', name);
      assert.match(html, /^<(div|a|audio)[\s>]/, name);
      const opened = (html.match(/<(div|a|audio|span)[\s>]/g) || []).length;
      const closed = (html.match(/<\/(div|a|audio|span)>/g) || []).length;
      assert.equal(opened, closed, name + ': ' + html);
      assert.ok(html.includes(value) || !names.length, name);
    }
  }
});
