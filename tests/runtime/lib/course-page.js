// Small waits and reads on the player page shared by the player's tests.
'use strict';

// Resolves when the main area shows the screen `id`.
function shown(page, id, timeout = 5000) {
  return page.waitForFunction((want) => {
    const main = document.getElementById('main');
    return !!main && main.getAttribute('data-page') === want;
  }, id, { timeout });
}

function current(page) {
  return page.evaluate(() => document.getElementById('main').getAttribute('data-page'));
}

// The dialog's frame (outline or search page) once it has loaded.
async function dialogFrame(page) {
  const handle = await page.waitForSelector('#ksvDialog iframe');
  const frame = await handle.contentFrame();
  await frame.waitForLoadState('load');
  return frame;
}

module.exports = { shown, current, dialogFrame };
