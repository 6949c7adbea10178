// The browser build played as a phone's player plays it, in headless chromium:
//   node run.js BUILD_FOLDER [--fps SCENE]
// the page loads with no console error, the first screen appears, a touch on "Begin" reaches the
// main menu, a new game reaches the first level, a touch drag turns the view, a save survives a
// reload. Screens are compared by the mean colours of sampled regions of screenshots.
'use strict';
const { open } = require('./browser.js');
const { PNG } = require('./png.js');

const folder = process.argv[2];
let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Mean colour of a region given in fractions of the screen.
async function regions(page, boxes) {
  const png = PNG.read(await page.screenshot({ type: 'png' }));
  return boxes.map(([x0, y0, x1, y1]) => {
    const sum = [0, 0, 0];
    let n = 0;
    for (let y = Math.floor(y0 * png.height); y < Math.floor(y1 * png.height); y += 2)
      for (let x = Math.floor(x0 * png.width); x < Math.floor(x1 * png.width); x += 2) {
        const i = (y * png.width + x) * 4;
        for (let c = 0; c < 3; c++) sum[c] += png.data[i + c];
        n++;
      }
    return sum.map((s) => s / Math.max(n, 1));
  });
}
const distance = (a, b) => Math.max(...a.map((ra, i) => Math.max(...ra.map((v, c) => Math.abs(v - b[i][c])))));
const grid = [];
for (let gy = 0; gy < 4; gy++) for (let gx = 0; gx < 6; gx++) grid.push([gx / 6, gy / 4, (gx + 1) / 6, (gy + 1) / 4]);

async function waitScene(page, name, ms) {
  try {
    await page.waitForFunction((n) => window.gameState.scene === n, { timeout: ms, polling: 50 }, name);
    return true;
  } catch (e) {
    return false;
  }
}
async function rectOf(page, name) {
  const text = await page.evaluate((n) => Module.ccall('WebRectOf', 'string', ['string'], [n]), name);
  if (!text) return null;
  const [x, y, w, h] = text.split(' ').map(Number);
  return { x, y, w, h };
}
// A finger on the control's centre, as a player's: the page's touch events, the engine's pointer path.
async function tapControl(page, name) {
  const r = await rectOf(page, name);
  if (!check(r !== null, `${name} is on the screen`)) return false;
  await page.touchscreen.tap(r.x + r.w / 2, r.y + r.h / 2);
  await sleep(150);
  return true;
}
async function key(page, code, ms = 100) {
  await page.keyboard.down(code);
  await sleep(ms);
  await page.keyboard.up(code);
  await sleep(100);
}
async function firstScreen(b, timeout) {
  const start = Date.now();
  await b.page.goto(b.url);
  await b.page.waitForFunction('window.gameState.firstFrame || window.gameState.failure', { timeout, polling: 50 });
  const state = await b.page.evaluate('window.gameState');
  return { state, wall: Date.now() - start };
}

// What a player downloads: the program, its data file and its loader, as served and gzipped.
function downloadSize() {
  const fs = require('fs'), zlib = require('zlib'), path = require('path');
  let raw = 0, packed = 0;
  for (const name of ['game.wasm', 'game.data', 'game.js']) {
    const bytes = fs.readFileSync(path.join(folder, name));
    raw += bytes.length;
    packed += zlib.gzipSync(bytes).length;
  }
  const mb = (n) => (n / 1048576).toFixed(2) + ' MB';
  console.log(`download: ${mb(raw)} (wasm + data + js), ${mb(packed)} gzipped`);
}

async function playthrough() {
  downloadSize();
  const b = await open(folder);
  const { page } = b;
  try {
    const { state } = await firstScreen(b, 30000);
    check(!state.failure, 'the game starts' + (state.failure ? ': ' + state.failure : ''));
    console.log(`time to first frame: ${Math.round(state.firstFrame)} ms after navigation`);
    check(state.scene === 'startup', `the first scene is startup (${state.scene})`);
    const screen = await page.evaluate(() => ({
      bar: document.getElementById('fill').style.width, canvas: [Module.canvas.width, Module.canvas.height],
      window: [innerWidth, innerHeight]
    }));
    check(screen.bar === '100%', `the loading bar filled as the data file arrived (${screen.bar})`);
    check(screen.canvas.join() === screen.window.join(), `the game fills the page (${screen.canvas.join('x')})`);
    await page.touchscreen.tap(b.width / 2, b.height * 0.8);  // "Tap to start"
    await sleep(300);
    const begin = await rectOf(page, 'StartButton');
    check(begin !== null, 'the first screen shows "Begin"');
    const firstLook = await regions(page, grid);
    check(await rectOf(page, 'SaveDoesNotExist') !== null, 'a new player is told there is no save');

    await tapControl(page, 'StartButton');
    // The intro cutscenes are skipped as the scenarios skip them.
    await key(page, 'Escape');
    await sleep(300);
    await key(page, 'Escape');
    check(await waitScene(page, 'main_menu', 15000), 'the touch on "Begin" reaches the main menu');
    await sleep(500);
    check(distance(firstLook, await regions(page, grid)) > 8, 'the main menu looks unlike the first screen');

    await tapControl(page, 'NewGameButton');
    await tapControl(page, 'YesButton');
    check(await waitScene(page, 'arrival', 15000), 'a new game reaches the first level');
    await sleep(1500);

    // The level's sound plays through the browser's OpenAL; a hidden tab holds the game and its sound.
    const sound = () => page.evaluate(() => ({
      frames: Module._WebFrames(), hidden: document.hidden,
      state: typeof AL === 'object' && AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none',
      playing: typeof AL === 'object' && AL.currentCtx
        ? Object.values(AL.currentCtx.sources).filter((src) => src.state === 0x1012).length : 0
    }));
    const heard = await sound();
    check(heard.state === 'running' && heard.playing > 0, `the level's sound plays (${heard.playing} sources, ${heard.state})`);
    const other = await page.browser().newPage();
    await other.bringToFront();
    await sleep(300);
    const away0 = await sound();
    await sleep(700);
    const away1 = await sound();
    check(away0.hidden && away1.frames === away0.frames && away1.state === 'suspended',
      `a hidden tab holds the game and its sound (${away0.frames} -> ${away1.frames} frames, ${away1.state})`);
    await page.bringToFront();
    await other.close();
    await sleep(500);
    const back = await sound();
    check(!back.hidden && back.frames > away1.frames && back.state === 'running', 'back on the tab, it goes on');

    // The view holds still, then a finger dragged across the right half turns it.
    const look = [[0.05, 0.05, 0.45, 0.45], [0.55, 0.05, 0.95, 0.45], [0.05, 0.5, 0.45, 0.7], [0.55, 0.5, 0.95, 0.7]];
    const still0 = await regions(page, look);
    await sleep(300);
    const still1 = await regions(page, look);
    const noise = distance(still0, still1);
    const client = await page.target().createCDPSession();
    const touch = (type, x, y) => client.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }]
    });
    let x = b.width * 0.8;
    const y = b.height * 0.45;
    await touch('touchStart', x, y);
    for (let i = 0; i < 20; i++) {
      x -= 15;
      await touch('touchMove', x, y);
      await sleep(16);
    }
    await touch('touchEnd', x, y);
    await sleep(300);
    const turned = distance(still1, await regions(page, look));
    check(turned > noise + 6, `a touch drag turns the view (change ${turned.toFixed(1)}, still ${noise.toFixed(1)})`);

    // Back to the menu by the pause page and save there, as a player does.
    await tapControl(page, 'PauseButton');
    await sleep(300);
    await tapControl(page, 'PauseCanvas/PauseMenu/MainMenuButton');
    await tapControl(page, 'PauseCanvas/BackToMenuPage/BackToMenuYes');
    check(await waitScene(page, 'main_menu', 10000), 'the pause page leads back to the main menu');
    await sleep(300);
    await tapControl(page, 'SaveButton');
    const syncs = await page.evaluate('window.gameState.syncs');
    await page.waitForFunction((n) => window.gameState.syncs >= n + 2, { timeout: 10000 }, syncs);

    await page.reload();
    await page.waitForFunction('window.gameState.firstFrame', { timeout: 30000, polling: 50 });
    await page.touchscreen.tap(b.width / 2, b.height * 0.8);
    await sleep(300);
    check(await rectOf(page, 'SaveExists') !== null, 'after a reload the first screen finds the save');
    check(await rectOf(page, 'SaveDoesNotExist') === null, 'and no longer says there is none');
    const fileBytes = await page.evaluate(() => {
      try { return FS.stat('/data/Saves/saveGame.bin').size; } catch (e) { return -1; }
    });
    check(fileBytes > 0, `the save file came back from IndexedDB (${fileBytes} bytes)`);
  } finally {
    check(b.problems.length === 0, 'no console error' + (b.problems.length ? ': ' + b.problems.join(' | ') : ''));
    await b.close();
  }
}

async function fps(scene) {
  const b = await open(folder);
  try {
    await b.page.goto(b.url + '?start=' + encodeURIComponent(scene));
    await b.page.waitForFunction('window.gameState.firstFrame || window.gameState.failure', { timeout: 30000 });
    await b.page.touchscreen.tap(b.width / 2, b.height * 0.8);
    await sleep(2000);
    const f0 = await b.page.evaluate(() => Module._WebFrames());
    const t0 = Date.now();
    await sleep(5000);
    const f1 = await b.page.evaluate(() => Module._WebFrames());
    console.log(`fps in ${scene} (${b.width}x${b.height}, software WebGL): ${((f1 - f0) * 1000 / (Date.now() - t0)).toFixed(1)}`);
    check(b.problems.length === 0, 'no console error' + (b.problems.length ? ': ' + b.problems.join(' | ') : ''));
  } finally {
    await b.close();
  }
}

(async () => {
  if (!folder) {
    console.error('usage: node run.js BUILD_FOLDER [--fps SCENE]');
    process.exit(2);
  }
  const at = process.argv.indexOf('--fps');
  if (at > 0) await fps(process.argv[at + 1]);
  else await playthrough();
  process.exit(failures ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
