// Measures the browser build in headless Chromium on a phone-shaped page, and prints `name value` lines. First over two
// phone networks, from a host of our own that sends gzip where it gains, shares one rate among all connections and
// waits before each answer: the seconds and the bytes that crossed until the title screen, and until the first fight
// of a player who taps through the title as soon as it shows and skips the guide's words; over the better network,
// also the whole first visit with every later pack and the service worker's own fetches. Then, with no limit, the
// program's whole frame and the game's own work in each of the browser's frames, and the frames per second; then the
// game's own work on the desktop on the same play, and how the two compare. Chromium here draws WebGL in software, so
// the frame rate is a floor, not what a phone's graphics chip gives. Then the game's frames a second on screens of 60,
// 90, 120 and 144 Hz, which should all be its own rate. With SOULSTRIDE_PLAY_MINUTES, it then plays on
// that long, by fights, new equipment and purchases in the menu, and measures the WebAssembly memory again: its size,
// which never shrinks, and the allocator's high-water mark within it. SOULSTRIDE_SHOTS names a folder for a screenshot
// at the end of that play.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { host } from './host.mjs';

const PAGE = process.env.SOULSTRIDE_PAGE;
const SECONDS_MEASURED = 20;
// The desktop's benchmark program, which measures the game's own work on the same play and screen.
const DESKTOP_BENCH = process.env.SOULSTRIDE_DESKTOP_BENCH;
const PLAY_MINUTES = Number(process.env.SOULSTRIDE_PLAY_MINUTES ?? 0);
// A good 4G link, and the slow one that page-speed tools take for a phone.
// With no limit, what is left is the game's own pace: the title, the guide and the run to the first enemy.
const NETWORKS = [
  { name: '9mbit_50ms', bitsPerSecond: 9e6, delayMs: 50, wholeVisit: true },
  { name: '1.6mbit_150ms', bitsPerSecond: 1.6e6, delayMs: 150 },
  { name: 'loopback', bitsPerSecond: 0, delayMs: 0 },
];
const PHONE = { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const report = (name, value) => console.log(`${name} ${Number(value.toFixed(2))}`);

function quantile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

/// What the host sent whole until then: an answer from the worker's cache or the browser's own, or a confirmation
/// that a file is unchanged, crossed nothing.
function crossed(sent, until = Infinity) {
  const answers = sent.filter((answer) => answer.at <= until);
  return { count: answers.length, mb: answers.reduce((sum, answer) => sum + answer.bytes, 0) / 1e6 };
}

const locate = (page, name) => page.evaluate((widget) =>
  typeof Module === 'object' && Module.calledRun ? Module.ccall('soulstride_locate', 'string', ['string'], [widget]) : '',
name);

async function tapAt(page, x, y, seconds) {
  const client = await page.context().newCDPSession(page);
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await sleep(seconds * 1000);
  await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await client.detach();
}

/// Presses the widget if it can be reached, and tells whether it could.
async function tryPress(page, name, seconds = 0.05, settleMs = 500) {
  const place = await locate(page, name);
  if (place) {
    const [x, y] = place.split(' ').map(Number);
    await tapAt(page, x / PHONE.deviceScaleFactor, y / PHONE.deviceScaleFactor, seconds);
    await sleep(settleMs);
  }
  return !!place;
}

/// Opens the page from the host and taps through the terms and the title as soon as they show.
async function intoPlay(page, served) {
  await page.goto(`http://127.0.0.1:${served.port}/`);
  while (!(await locate(page, 'Play'))) {
    await sleep(20);
  }
  await tryPress(page, 'AcceptTerms');
  await tryPress(page, 'Play');
}

const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({
  executablePath,
  headless: true,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
});

// A first visit over each network, in a browser context of its own: nothing is kept from the one before.
for (const network of NETWORKS) {
  const served = await host(PAGE, network);
  const context = await browser.newContext(PHONE);
  try {
    const page = await context.newPage();
    const prefix = `web_${network.name}`;
    const opened = Date.now();
    await page.goto(`http://127.0.0.1:${served.port}/`);
    while (!(await locate(page, 'Play'))) {
      await sleep(20);
    }
    const title = Date.now();
    report(`${prefix}_to_title_s`, (title - opened) / 1000);
    report(`${prefix}_to_title_gzip_mb`, crossed(served.sent, title).mb);
    // As a player in a hurry: through the terms and the title at once, past any hint, until the first enemy is met.
    const fighting = () => page.evaluate(() => !!Module.ccall('soulstride_fighting', 'number', [], []));
    // The world shown with nothing more waited for: from here on the time is the game's.
    const playing = () => page.evaluate(() => Module.ccall('soulstride_world', 'string', [], []).endsWith(' drawn') &&
      document.getElementById('cover').style.display === 'none');
    let accepted = false;
    let played = false;
    let play = 0;
    // A quick player's pace: a tap as soon as there is something to tap, and a frame or two for it to take.
    const quick = (name) => tryPress(page, name, 0.05, 80);
    for (const end = Date.now() + 300000; !(await fighting()); await sleep(20)) {
      if (!play && (await playing())) {
        play = Date.now();
        report(`${prefix}_to_play_s`, (play - opened) / 1000);
        report(`${prefix}_to_play_gzip_mb`, crossed(served.sent, play).mb);
      }
      if (Date.now() > end) {
        throw new Error(`no fight within five minutes over ${network.name}`);
      }
      accepted = accepted || (await quick('AcceptTerms'));
      played = played || (accepted && (await quick('Play')));
      // Past the title, which a tap anywhere leaves, and the guide's first words, and then a jump now and then.
      if (played && !(await quick('SkipTutorial')) && !(await quick('DismissHint'))) {
        await tapAt(page, PHONE.viewport.width / 2, PHONE.viewport.height / 2, 0.05);
        await sleep(80);
      }
    }
    const fight = Date.now();
    report(`${prefix}_to_fight_s`, (fight - opened) / 1000);
    report(`${prefix}_to_fight_gzip_mb`, crossed(served.sent, fight).mb);
    if (network.wholeVisit) {
      // The rest of the first visit: the later worlds' packs, which follow the title, and the worker's keeping.
      await page.waitForFunction(() => Module.allArrived(), null, { timeout: 300000, polling: 200 });
      await page.waitForFunction(() => !('serviceWorker' in navigator) || navigator.serviceWorker.controller, null,
        { timeout: 60000 });
      await sleep(3000);
      const visit = crossed(served.sent);
      report(`${prefix}_all_arrived_s`, (Date.now() - opened - 3000) / 1000);
      report('web_first_visit_files', visit.count);
      report('web_first_visit_gzip_mb', visit.mb);
    }
  } finally {
    await context.close();
    await served.close();
  }
}
report('web_program_gzip_mb', gzipSync(readFileSync(path.join(PAGE, 'soulstride.wasm')), { level: 6 }).length / 1e6);

// The game's frame rate on screens faster than 60 Hz. The browser here can't be told its screen's rate, so the page's
// own frame requests are answered on a timer at each rate, with the times of that screen's frames, as a phone's
// browser would; a frame whose time has passed before the page asks again is missed, as on a screen. A small page
// keeps the software drawing quick; even so the timers here come late now and then, and the calls fall short of the
// screen's rate. What counts is that the game's own frames stay at its rate, never one for each call.
const SCREEN_RATES = [60, 90, 120, 144];
async function gameFramesAt(hertz) {
  const served = await host(PAGE);
  const context = await browser.newContext({ ...PHONE, viewport: { width: 320, height: 144 }, deviceScaleFactor: 1 });
  try {
    await context.addInitScript((period) => {
      const waiting = [];
      let next = performance.now();
      const tick = () => {
        for (const callback of waiting.splice(0)) {
          callback(next);
        }
      };
      window.requestAnimationFrame = (callback) => {
        if (waiting.push(callback) === 1) {
          do {
            next += period;
          } while (next < performance.now());
          setTimeout(tick, next - performance.now());
        }
        return waiting.length;
      };
    }, 1000 / hertz);
    const page = await context.newPage();
    await intoPlay(page, served);
    await sleep(3000);
    await page.evaluate(() => {
      window.calls = 0;
      Module.postMainLoop = () => { ++window.calls; };
      Module.ccall('soulstride_frame_work', 'string', [], []);
    });
    const started = Date.now();
    await sleep(5000);
    const { calls, frames } = await page.evaluate(() => ({ calls: window.calls,
      frames: Module.ccall('soulstride_frame_work', 'string', [], []).split(' ').filter(Boolean).length }));
    const seconds = (Date.now() - started) / 1000;
    report(`web_screen_${hertz}hz_calls_per_second`, calls / seconds);
    report(`web_screen_${hertz}hz_game_frames_per_second`, frames / seconds);
  } finally {
    await context.close();
    await served.close();
  }
}

let framesPerSecond = 0;
let workP99 = 0;
const served = await host(PAGE);
try {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await intoPlay(page, served);
  await sleep(1500);
  await tapAt(page, 457, 206, 0.05);
  await sleep(3000);

  // Around each of the browser's frames: the program's whole frame, from its input to the renderer's presenting. And
  // within it the game's own work, its update and the queuing of its drawing, as the desktop's benchmark counts it.
  await page.evaluate(() => {
    window.frames = [];
    Module.preMainLoop = () => { window.frameStart = performance.now(); };
    Module.postMainLoop = () => { window.frames.push(performance.now() - window.frameStart); };
    Module.ccall('soulstride_frame_work', 'string', [], []);
  });
  const started = Date.now();
  while (Date.now() - started < SECONDS_MEASURED * 1000) {
    await tapAt(page, 457, 206, 1.5); // Runs, jumps and fights.
    await sleep(500);
  }
  const frames = await page.evaluate(() => window.frames);
  const work = (await page.evaluate(() => Module.ccall('soulstride_frame_work', 'string', [], [])))
    .split(' ').filter(Boolean).map(Number);
  framesPerSecond = frames.length / ((Date.now() - started) / 1000);
  workP99 = quantile(work, 0.99);
  report('web_frame_p99_ms', quantile(frames, 0.99));
  report('web_frame_work_p50_ms', quantile(work, 0.5));
  report('web_frame_work_p99_ms', workP99);
  report('web_frames_per_second', framesPerSecond);
  const memory = () => page.evaluate(() => ({ size: HEAP8.length / 1e6, heap: Module._sbrk(0) / 1e6 }));
  const before = await memory();
  report('web_memory_mb', before.size);
  report('web_heap_mb', before.heap);

  if (PLAY_MINUTES > 0) {
    const tryTap = (name) => tryPress(page, name);
    const end = Date.now() + PLAY_MINUTES * 60000;
    for (let round = 0; Date.now() < end; ++round) {
      // As a player would: takes new equipment, the reward for the time away and a hint, and comes back from death.
      if (await tryPress(page, 'AcceptEquipment', 2) || await tryTap('OfflineContinue') || await tryTap('DismissHint')) {
        continue;
      }
      if (await tryTap('ReanimateMenuButton')) {
        (await tryTap('ReanimatePanel/Reanimate')) || (await tryTap('ReanimateAd'));
        continue;
      }
      await tapAt(page, 457, 206, 1.5);
      // Now and then buys what it can in the menu, which also shows the menu's screens.
      if (round % 10 === 9 && (await tryTap('MenuButton'))) {
        for (let tries = 0; tries < 3; ++tries) {
          await tryTap('Damage/Buy');
          await tryTap('Health/Buy');
        }
        await tryTap('CloseMenu');
      }
    }
    const after = await memory();
    report('web_play_minutes', PLAY_MINUTES);
    report('web_memory_after_play_mb', after.size);
    report('web_heap_after_play_mb', after.heap);
    if (process.env.SOULSTRIDE_SHOTS) {
      await page.screenshot({ path: path.join(process.env.SOULSTRIDE_SHOTS, 'after-play.png') });
    }
  }
  for (const hertz of SCREEN_RATES) {
    await gameFramesAt(hertz);
  }
} finally {
  await browser.close();
  await served.close();
}

// The same play on the desktop, once the browser has stopped, at the browser's frame rate: a frame's work grows with
// the time that it covers. Mesa's rasteriser in software would draw in the middle of a frame whenever a glyph is
// written to a texture that the frame already uses, which the browser's WebGL, that only queues, never does; so Mesa
// is told to draw nothing, and what is counted ends at the queuing, as in the browser. OpenAL's output that plays
// nowhere stands in for a sound card, so that the sound is decoded as in the browser.
if (DESKTOP_BENCH) {
  const output = execFileSync('xvfb-run',
    ['-a', '-s', '-screen 0 1920x1080x24', DESKTOP_BENCH, 'phone', String(Math.max(1, Math.round(framesPerSecond)))],
    { encoding: 'utf8', env: { ...process.env, GALLIUM_NOOP: 'true', ALSOFT_DRIVERS: 'null' } });
  process.stdout.write(output);
  const desktopP99 = Number(/^desktop_frame_work_p99_ms (\S+)$/m.exec(output)[1]);
  report('web_to_desktop_frame_work_p99_ratio', workP99 / desktopP99);
}
