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

// A mouse drag from the middle of one element to the middle of another.
async function drag(page, from, to) {
  const a = await page.locator(from).boundingBox();
  const b = await page.locator(to).boundingBox();
  await page.mouse.move(a.x + a.width / 2, a.y + a.height / 2);
  await page.mouse.down();
  await page.mouse.move(b.x + b.width / 2, b.y + b.height / 2, { steps: 5 });
  await page.mouse.up();
}

module.exports = { shown, current, dialogFrame, drag };
