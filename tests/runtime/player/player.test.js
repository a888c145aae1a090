// The published-course player in Chromium, from file:// and from a server on 127.0.0.1: every
// case runs in both and fails on a console error or a request outside the course folder.
'use strict';
const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const { suiteBrowser, inEachMode } = require('../lib/harness');
const { shown, current, dialogFrame } = require('../lib/course-page');
const { fixtureCourse } = require('../fixture/course');

let browser;
const courses = {};
function course(name, variant, overrides) {
  courses[name] = fixtureCourse(name, variant, overrides);
}

before(async () => {
  browser = await suiteBrowser();
  course('linear', 'linear');
  course('menu', 'menu');
  course('gap', 'gap');
  course('gapAtEnd', 'gap', { paths: [[['1_1', '1_2', '1_9']]] });
  course('list', 'menu', { prefs: { 'ksvPrefs.mainMenuOnlyListMenu': true, 'ksvPrefs.completeTopicsInOrder': true } });
  course('expired', 'linear', { prefs: { 'ksvPrefs.expiry.isSet': true, 'ksvPrefs.expiry.day': 2,
    'ksvPrefs.expiry.month': 3, 'ksvPrefs.expiry.year': 2020, 'ksvPrefs.expiry.msg': 'Closed since March 2020' } });
  course('timed', 'linear', { prefs: { 'ksvPrefs.nextBtnDelay': 1, 'ksvPrefs.nextBtnDelayTimer.active': true,
    'ksvPrefs.nextBtnDelayTimer.right': 15, 'ksvPrefs.nextBtnDelayTimer.top': 4, 'ksvPrefs.testing': true,
    'ksvPrefs.swipeDirection.activate': true, 'ksvPrefs.swipeDirection.next': true,
    'ksvPrefs.swipeDirection.back': true } });
  course('audio', 'linear', { bgAudio: 'tune.mp3' });
  course('unlabelled', 'linear', { buttons: Object.fromEntries(['next', 'back', 'quit', 'glossary', 'outline', 'search',
    'shrink', 'grow'].map((k, i) => [k, { label: '', rect: [40 + i * 76, 622, 72, 52] }])) });
  course('progress', 'linear', { prefs: { 'ksvPrefs.autoProgress': true, 'ksvPrefs.autoProgressOnDoneTest': true } });
  course('resume', 'linear', { prefs: { 'ksvPrefs.allowResume': true } });
  // A server course resumes for its recorded learners, so it carries the learner's script.
  course('serverResume', 'linear', { credentials: true, prefs: { 'ksvPrefs.allowResume': true, 'ksvPrefs.webDB': true } });
  course('auto', 'linear', { prefs: { 'ksvPrefs.autoLaunch': true, 'ksvPrefs.nextVisible': false, 'ksvPrefs.nextTime': 1,
    'ksvPrefs.indexDisplay': [1, 0, 1, 0, 0] } });
});

test('Next and Back follow the first row of the path table; Next on the last screen ends the course', async () => {
  await inEachMode(browser, courses.linear, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    assert.equal(await page.getAttribute('#navback', 'aria-disabled'), 'true');
    const progress = () => page.$eval('#progBar', (b) => b.offsetWidth);
    const widths = [await progress()];
    for (const id of ['1_2', '1_3', '1_4']) {
      await page.click('#navnext');
      await shown(page, id);
      widths.push(await progress());
    }
    // Four screens on a 200-pixel bezel: none, a third, two thirds, all of its inner width.
    assert.deepEqual(widths, [0, 66, 132, 198]);
    assert.equal(await page.getAttribute('#navProgressBar', 'aria-valuenow'), '100');
    await page.click('#navback');
    await shown(page, '1_3');
    await page.click('#navnext');
    await shown(page, '1_4');
    await Promise.all([page.waitForURL(/done\.htm$/), page.click('#navnext')]);
    assert.match(await page.textContent('h1'), /end of the course/);
  });
});

test('quick clicks on Next each take one step, also before the screen has loaded', async () => {
  await inEachMode(browser, courses.linear, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    await page.evaluate(() => { ksv.next(); ksv.next(); ksv.next(); });
    await shown(page, '1_4');
    await page.evaluate(() => { ksv.back(); ksv.back(); });
    await shown(page, '1_2');
  });
});

test('a group entry that names a screen without a page file is reported and skipped both ways', async () => {
  await inEachMode(browser, courses.gap, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    await page.click('#navnext');
    await shown(page, '1_2');
    assert.match(await page.textContent('#ksvLoadError[role="alert"]'), /could not be loaded: course_1_9\.js/);
    await page.click('#ksvLoadError button');
    assert.equal(await page.$('#ksvLoadError'), null);
    await page.click('#navback');
    await shown(page, '1_1');
  }, { allowErrors: /course_1_9\.js/ });
});

test('Next before a last screen without a page file names it, and the course ends once the notice is closed', async () => {
  await inEachMode(browser, courses.gapAtEnd, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    await page.click('#navnext');
    await shown(page, '1_2');
    await page.click('#navnext');
    await page.waitForSelector('#ksvLoadError');
    assert.match(await page.textContent('#ksvLoadError span'), /course_1_9\.js/);
    assert.equal(await page.getAttribute('#main', 'data-page'), '1_2', 'the screen shown stays');
    await Promise.all([page.waitForURL(/done\.htm$/), page.click('#ksvLoadError button')]);
  }, { allowErrors: /course_1_9\.js/ });
});

test('a menu topic opens its row, Next runs through the topics and Menu returns', async () => {
  await inEachMode(browser, courses.menu, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_0m');
    await page.click('#topiclink0');
    await shown(page, '1_1');
    await page.click('#navnext');
    await shown(page, '1_2');
    await page.click('#navmenu');
    await shown(page, '1_0m');
    // Both screens of topic one were seen: its status picture shows.
    const status = () => page.$$eval('.topicstatus', (s) => s.map((e) => getComputedStyle(e).visibility));
    assert.deepEqual(await status(), ['visible', 'hidden']);
    await page.click('#topiclink1');
    await shown(page, '2_1');
    assert.equal(await page.textContent('#banner'), 'Banner two');
    await page.click('#navnext');
    await shown(page, '2_2');
    await page.click('#navback');
    await page.click('#navback');
    await shown(page, '1_2');
    await page.click('#navmenu');
    await shown(page, '1_0m');
    assert.deepEqual(await status(), ['visible', 'visible']);
  });
});

test('the list form of the menu names the topics and keeps them in order', async () => {
  await inEachMode(browser, courses.list, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_0m');
    const items = await page.$$eval('#ksvMenuList a', (as) => as.map((a) => [a.textContent, a.getAttribute('aria-disabled')]));
    assert.deepEqual(items, [['Topic one', 'false'], ['Topic two', 'true']]);
    await page.$eval('#ksvMenuList li:nth-child(2) a', (a) => a.click());
    assert.equal(await current(page), '1_0m');
    await page.click('#ksvMenuList a >> nth=0');
    await shown(page, '1_1');
    await page.click('#navnext');
    await shown(page, '1_2');
    await page.click('#navmenu');
    await shown(page, '1_0m');
    await page.click('#ksvMenuList a >> nth=1');
    await shown(page, '2_1');
  });
});

test('a popup opens at its width and height, its table rule stays inside, Escape closes it and focus returns', async () => {
  await inEachMode(browser, courses.linear, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    await page.focus('#popupLink');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#ksvDialog .ksvDialogBody[data-page="1000_1"]');
    const size = await page.$eval('#ksvDialog .ksvDialogBody', (b) => [b.offsetWidth, b.offsetHeight]);
    assert.deepEqual(size, [420, 240]);
    assert.equal(await page.textContent('#ksvDialogTitle'), 'About photosynthesis');
    assert.equal(await page.$eval('#ptable1', (t) => getComputedStyle(t).borderTopWidth), '3px');
    assert.equal(await page.$eval('#table1', (t) => getComputedStyle(t).borderTopWidth), '2px');
    assert.ok(await page.evaluate(() => document.getElementById('ksvDialog').contains(document.activeElement)));
    await page.keyboard.press('Escape');
    await page.waitForSelector('#ksvDialog', { state: 'detached' });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'popupLink');
  });
});

test('a glossary link shows its term; the glossary button lists every term', async () => {
  await inEachMode(browser, courses.linear, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    await page.click('a.glossaryLink');
    await page.waitForSelector('#ksvDialog');
    assert.equal(await page.textContent('#ksvDialogTitle'), 'Photosynthesis');
    assert.equal(await page.textContent('.ksvGlossaryText'), 'How plants make food from light.');
    await page.keyboard.press('Escape');
    await page.click('#navglos');
    const terms = await page.$$eval('.ksvGlossaryList button', (bs) => bs.map((b) => b.textContent));
    assert.deepEqual(terms, ['Photosynthesis', 'Chlorophyll']);
    await page.click('.ksvGlossaryList button >> nth=1');
    assert.equal(await page.textContent('.ksvGlossaryShown .ksvGlossaryText'), 'The green colour of leaves.');
  });
});

test('the outline jumps to a screen and search lists the keyword hits', async () => {
  await inEachMode(browser, courses.linear, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    await page.click('#navline');
    let frame = await dialogFrame(page);
    await frame.click('text=Media');
    await shown(page, '1_3');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#ksvDialog', { state: 'detached' });
    await page.click('#navfind');
    frame = await dialogFrame(page);
    const cases = [['slide', ['Media']], ['END start', ['Welcome', 'Last screen']], ['nothing', []]];
    for (const [words, names] of cases) {
      await frame.fill('#ksvSearchWords', words);
      await frame.press('#ksvSearchWords', 'Enter');
      const found = await frame.$$eval('#ksvSearchResults li', (lis) => lis.map((l) => l.textContent));
      assert.deepEqual(found, names, words);
      assert.equal(await frame.$eval('#ksvSearchNone', (p) => p.hidden), names.length > 0, words);
    }
    await frame.fill('#ksvSearchWords', 'shapes');
    await frame.press('#ksvSearchWords', 'Enter');
    await frame.click('#ksvSearchResults a');
    await shown(page, '1_4');
    await frame.press('#ksvSearchWords', 'Escape');
    await page.waitForSelector('#ksvDialog', { state: 'detached' });
  });
});

test('shapes become SVG elements and table rules reach the computed style', async () => {
  await inEachMode(browser, courses.linear, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    const shapes = await page.$$eval('#main svg.ksvShapes > *', (els) => els.map((e) =>
      [e.tagName, e.getAttribute('fill'), e.getAttribute('stroke'), e.getAttribute('cx') || e.getAttribute('x1')]));
    assert.deepEqual(shapes, [['ellipse', '#336699', 'none', '680'], ['ellipse', 'none', '#993333', '680'],
      ['line', null, '#000000', '620']]);
    const cell = await page.$eval('#table1 td', (td) => [getComputedStyle(td).paddingTop, getComputedStyle(td).borderTopStyle]);
    assert.deepEqual(cell, ['7px', 'solid']);
    assert.equal(await page.$eval('#table1', (t) => getComputedStyle(t).borderCollapse), 'collapse');
  });
});

test('a fade ends at opacity 1 and a flip card shows its other side', async () => {
  await inEachMode(browser, courses.linear, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    await page.click('#navnext');
    await shown(page, '1_2');
    await page.waitForFunction(() => document.getElementById('kb1img').style.opacity === '1', null, { timeout: 3000 });
    assert.equal(await page.$eval('#kb1img', (i) => getComputedStyle(i).opacity), '1');
    const sides = () => page.evaluate(() => ['kb2img', 'kb2txt'].map((id) => getComputedStyle(document.getElementById(id)).visibility));
    assert.deepEqual(await sides(), ['visible', 'hidden']);
    await page.click('#kb2');
    await page.waitForFunction(() => getComputedStyle(document.getElementById('kb2txt')).visibility === 'visible');
    assert.deepEqual(await sides(), ['hidden', 'visible']);
    await page.focus('#kb2');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => getComputedStyle(document.getElementById('kb2img')).visibility === 'visible');
  });
});

test('a slideshow advances, a sound plays and stops, a speech bubble gets its tail', async () => {
  await inEachMode(browser, courses.linear, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    await page.click('#navnext');
    await page.click('#navnext');
    await shown(page, '1_3');
    const slide = () => page.$eval('#ss3', (s) => [s.getAttribute('data-slide'), s.querySelector('.ksvSlideInfo').textContent,
      s.querySelector('.ksvSlidePicture').getAttribute('src')]);
    assert.deepEqual(await slide(), ['0', 'First slide', 'images/slideshow/slide1.jpg']);
    await page.click('#ss3 .ksvSlideNext');
    assert.deepEqual(await slide(), ['1', 'Second slide', 'images/slideshow/slide2.jpg']);
    await page.click('#ss3 .ksvSlidePlay');
    // Playing, the show moves on every `duration` (1 s) of the page's stopped clock.
    await page.clock.runFor(1000);
    await page.waitForFunction(() => document.getElementById('ss3').getAttribute('data-slide') === '0');
    assert.ok(await page.$eval('#ss3 .ksvSlidePicture', (i) => i.complete && i.naturalWidth > 0));

    await page.click('#playbtn0');
    await page.waitForFunction(() => !document.getElementById('sound0').paused && document.getElementById('sound0').currentTime > 0);
    await page.click('#stopbtn0');
    assert.deepEqual(await page.$eval('#sound0', (a) => [a.paused, a.currentTime]), [true, 0]);
    // A sound whose template gives start and repeat as data, and the print button without caption.
    assert.deepEqual(await page.$eval('#sound1', (a) => [a.loop, a.paused]), [true, true]);
    assert.deepEqual(await page.$eval('.kv-print-button a', (a) => [a.getAttribute('role'), a.title,
      a.getAttribute('aria-label'), a.getAttribute('onclick')]), ['button', 'Print', 'Print', 'window.print();return false;']);
    await page.click('#navnext');
    await shown(page, '1_4');

    await page.click('#navback');
    await shown(page, '1_3');
    assert.equal(await page.$eval('#textbox02', (t) => t.getAttribute('data-tail')), 'bottom');
    assert.ok(await page.$('#main svg.ksvBubbleTail polygon'));
  }, { clock: 'paused' });
});

test('Shrink and Grow change the text size in steps and stop at their limits', async () => {
  await inEachMode(browser, courses.linear, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    await page.click('#navnext');
    await page.click('#navnext');
    await page.click('#navnext');
    await shown(page, '1_4');
    const sizes = () => page.evaluate(() => [getComputedStyle(document.querySelector('#textbox01 p')).fontSize,
      getComputedStyle(document.querySelector('#textbox01 span')).fontSize].map(parseFloat));
    const [plain, sized] = await sizes();
    await page.click('#navgrow');
    await page.click('#navgrow');
    const [plain2, sized2] = await sizes();
    assert.ok(Math.abs(plain2 - plain * 1.2) < 0.6, plain + ' -> ' + plain2);
    assert.ok(Math.abs(sized2 - sized * 1.2) < 0.6, sized + ' -> ' + sized2);
    for (let i = 0; i < 7; i++) {
      await page.click('#navshrk');
    }
    assert.equal(await page.getAttribute('#navshrk', 'aria-disabled'), 'true');
    const [plain3] = await sizes();
    assert.ok(Math.abs(plain3 - plain * 0.5) < 0.6, plain + ' -> ' + plain3);
    await page.click('#navback');
    await shown(page, '1_3');
    // The next screen keeps the size chosen.
    assert.equal(await page.$eval('#main', (m) => m.style.fontSize), '50%');
  });
});

test('an expired course shows its message on the start page and in the player', async () => {
  await inEachMode(browser, courses.expired, 'index.htm', async ({ page, goto }) => {
    assert.equal(await page.textContent('#ksvStartExpired'), 'Closed since March 2020');
    assert.equal(await page.isVisible('#ksvStartButton'), false);
    await goto('content/ind.htm');
    await page.waitForSelector('#ksvExpired');
    assert.equal(await page.textContent('#ksvExpired'), 'Closed since March 2020');
    assert.equal(await page.getAttribute('#navnext', 'aria-disabled'), 'true');
    assert.equal(await page.evaluate(() => document.getElementById('main').getAttribute('data-page')), null);
    // The course expires after the end of its day; a date that is no date never expires.
    const cases = [[[2020, 2, 2, 23, 59], {}, false], [[2020, 2, 3, 0, 0], {}, true],
      [[2030, 0, 1, 0, 0], { day: 0 }, false], [[2030, 0, 1, 0, 0], { month: 13 }, false],
      [[2030, 0, 1, 0, 0], { isSet: false }, false]];
    for (const [when, change, expired] of cases) {
      assert.equal(await page.evaluate(([w, c]) => {
        const keep = Object.assign({}, ksvPrefs.expiry);
        Object.assign(ksvPrefs.expiry, c);
        const r = ksv.expired(new Date(w[0], w[1], w[2], w[3], w[4]));
        ksvPrefs.expiry = keep;
        return r;
      }, [when, change]), expired, JSON.stringify([when, change]));
    }
  });
});

test('the start page shows what the course chooses and starts it; auto launch skips it', async () => {
  await inEachMode(browser, courses.linear, 'index.htm', async ({ page }) => {
    assert.equal(await page.textContent('#ksvStartName'), 'Fixture Course');
    assert.deepEqual(await page.$$eval('#ksvStartDetails dd', (d) => d.map((x) => x.textContent)),
      ['FX-1', 'Test Author', '2026-12-17']);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ksvStartButton');
    await page.click('#ksvStartButton');
    await shown(page, '1_1');
  });
  await inEachMode(browser, courses.auto, 'index.htm', async ({ page }) => {
    await shown(page, '1_1');
    // No Next button shown: the course moves on by itself after nextTime seconds (the page's
    // clock is Playwright's, stopped: it moves when told).
    await page.clock.runFor(900);
    assert.equal(await current(page), '1_1', 'not before nextTime');
    await page.clock.runFor(100);
    await shown(page, '1_2');
  }, { clock: 'paused' });
});

test('the Next delay holds Next with a countdown; testing-mode edge clicks act as swipes', async () => {
  await inEachMode(browser, courses.timed, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    assert.equal(await page.getAttribute('#navnext', 'aria-disabled'), 'true');
    assert.equal(await page.textContent('#ksvCountdown'), '1');
    // The page's clock is stopped: the countdown moves when told, however slow the machine.
    await page.clock.runFor(900);
    assert.equal(await page.getAttribute('#navnext', 'aria-disabled'), 'true', 'held until the delay is over');
    await page.clock.runFor(100);
    await page.waitForFunction(() => document.getElementById('navnext').getAttribute('aria-disabled') === 'false');
    const box = await page.$eval('#player', (p) => p.getBoundingClientRect().toJSON());
    await page.mouse.click(box.right - 10, box.top + 300);
    await shown(page, '1_2');
    await page.mouse.click(box.left + 10, box.top + 300);
    await shown(page, '1_1');
  }, { clock: 'paused' });
});

test('links through parent reach the player also when the course runs inside another page', async () => {
  await inEachMode(browser, courses.linear, 'content/frame.htm', async ({ page }) => {
    const frame = await (await page.waitForSelector('#host')).contentFrame();
    await shown(frame, '1_1');
    for (const id of ['1_2', '1_3', '1_4']) {
      await frame.click('#navnext');
      await shown(frame, id);
    }
    await frame.click('#kb1img');
    await frame.waitForSelector('#ksvDialog .ksvDialogBody[data-page="1000_1"]');
    await frame.press('body', 'Escape');
    await frame.waitForSelector('#ksvDialog', { state: 'detached' });
  });
});

test('a magnifier lens follows the pointer, a growing picture ends at its box, an FLV shows as a link', async () => {
  await inEachMode(browser, courses.linear, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    for (const id of ['1_2', '1_3', '1_4']) {
      await page.click('#navnext');
      await shown(page, id);
    }
    await page.hover('#kb2img');
    const lens = await page.$eval('.ksvLens', (l) => [l.offsetWidth, getComputedStyle(l).borderTopColor, l.style.backgroundImage]);
    assert.deepEqual(lens.slice(0, 2), [96, 'rgb(221, 0, 0)']);
    assert.match(lens[2], /leaf\.jpg/);
    await page.mouse.move(5, 5);
    assert.equal(await page.$('.ksvLens'), null);
    await page.waitForFunction(() => document.getElementById('kb3img').style.width === '160px');
    assert.deepEqual(await page.$eval('#kb3img', (i) => [i.style.left, i.style.top, i.style.height]), ['0px', '0px', '120px']);
    const link = await page.$eval('#flv7 a.ksvVideoLink', (a) => [a.getAttribute('href'), a.textContent]);
    assert.deepEqual(link, ['media/talk.flv', 'Video that this browser cannot play, to open with a video player: talk.flv']);
  });
});

test('background audio starts with the first action; the skip link moves focus past the navigation', async () => {
  await inEachMode(browser, courses.audio, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    // Chromium lets no page start sound by itself.
    assert.equal(await page.$eval('audio[autoplay]', (a) => a.paused), true);
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'top');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'main');
    await page.waitForFunction(() => {
      const a = document.querySelector('audio[autoplay]');
      return a && !a.paused;
    });
  });
});

test('with resume allowed, coming back offers the last screen seen, and either answer is kept to', async () => {
  await inEachMode(browser, courses.resume, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    assert.equal(await page.$('#ksvDialog'), null);
    await page.click('#navnext');
    await page.click('#navnext');
    await shown(page, '1_3');
    for (const [answer, screen] of [['Resume', '1_3'], ['Escape', '1_1'], ['Start again', '1_1']]) {
      await page.evaluate(() => ksv.gotoNewPage('1_3'));
      await shown(page, '1_3');
      await page.reload();
      await page.waitForSelector('#ksvDialog.ksvresume');
      if (answer === 'Escape') {
        await page.keyboard.press('Escape');
      } else {
        await page.click('#ksvDialog button:text-is("' + answer + '")');
      }
      await shown(page, screen);
      assert.equal(await page.$('#ksvDialog'), null, answer);
    }
    // Started again, the last screen is the first: nothing to resume.
    await page.reload();
    await shown(page, '1_1');
    assert.equal(await page.$('#ksvDialog'), null);
  });
});

test('a course with a server offers the bookmark of the signed-in learner, and keeps nothing in the browser', async () => {
  await inEachMode(browser, courses.serverResume, 'content/ind.htm', async ({ page, context }) => {
    await shown(page, '1_1');
    await page.click('#navnext');
    await shown(page, '1_2');
    // The learner as the sign-in stores the server's reply.
    await context.addInitScript(() => sessionStorage.setItem('ksv_learner_course',
      JSON.stringify({ name: 'Ann', id: '7', token: '', bookmark: '1_3', since: Date.now() })));
    await page.reload();
    await page.waitForSelector('#ksvDialog.ksvresume');
    await page.click('#ksvDialog button:text-is("Resume")');
    await shown(page, '1_3');
    assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), []);
  });
});

test('buttons that show no label are named by the interface texts', async () => {
  await inEachMode(browser, courses.unlabelled, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    const names = await page.$$eval('#navigation a.nav', (as) => as.map((a) => [a.id, a.getAttribute('aria-label')]));
    assert.deepEqual(names, [['navnext', 'Next'], ['navback', 'Back'], ['navquit', 'Quit'], ['navglos', 'Glossary'],
      ['navline', 'Outline'], ['navshrk', 'Smaller text'], ['navgrow', 'Larger text'], ['navfind', 'Search']]);
  });
});

test('automatic progress after feedback and after evaluation follows the course and assessment options', async () => {
  await inEachMode(browser, courses.progress, 'content/ind.htm', async ({ page }) => {
    await shown(page, '1_1');
    const cases = [['afterFeedback', false, '1_2'], ['afterFeedback', true, '1_2'], ['afterEvaluate', false, '1_2'],
      ['afterEvaluate', true, '1_3']];
    let at = '1_1';
    for (const [call, assessment, screen] of cases) {
      // A step is asked for in the call itself (ksv.showing names the screen on its way), so
      // what the call asked for is read right after it: no wait for a step that may not come.
      const asked = await page.evaluate(([c, a]) => {
        ksv[c](a);
        return ksv.showing;
      }, [call, assessment]);
      assert.equal(asked, screen === at ? null : screen, call + ' ' + assessment);
      await page.waitForFunction((want) => document.getElementById('main').getAttribute('data-page') === want &&
        ksv.showing === null && Object.keys(ksv.pending).length === 0, screen);
      assert.equal(await current(page), screen, call + ' ' + assessment);
      at = screen;
    }
  });
});
