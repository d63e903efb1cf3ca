// Measures the browser build in headless Chromium on a phone-shaped page, and prints `name value` lines: the time from
// opening the page to the title screen, what crosses the network until then and in the whole first visit, with every
// later pack and the service worker's own fetches (as a static host's gzip would send it), the program's whole frame
// and the game's own work in each of the browser's frames, and the frames per second; then the game's own work on the
// desktop on the same play, and how the two compare. Chromium here draws WebGL in
// software, so the frame rate is a floor, not what a phone's graphics chip gives. With SOULSTRIDE_PLAY_MINUTES, it then
// plays on that long, by fights, new equipment and purchases in the menu, and measures the WebAssembly memory again:
// its size, which never shrinks, and the allocator's high-water mark within it. SOULSTRIDE_SHOTS names a folder for a
// screenshot at the end of that play.
import { spawn, execFileSync } from 'node:child_process';
import { gzipSync } from 'node:zlib';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const PAGE = process.env.SOULSTRIDE_PAGE;
const SERVER = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'serve.py');
const SECONDS_MEASURED = 20;
// The desktop's benchmark program, which measures the game's own work on the same play and screen.
const DESKTOP_BENCH = process.env.SOULSTRIDE_DESKTOP_BENCH;
const PLAY_MINUTES = Number(process.env.SOULSTRIDE_PLAY_MINUTES ?? 0);

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const report = (name, value) => console.log(`${name} ${Number(value.toFixed(2))}`);

function quantile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

let framesPerSecond = 0;
let workP99 = 0;
const port = 40000 + Math.floor(Math.random() * 10000);
const server = spawn('python3', [SERVER, PAGE, String(port)], { stdio: ['ignore', 'ignore', 'pipe'] });
// Each file that the server sent whole, for the page or its service worker, with when it went, as its log tells; an
// answer from the worker's cache or the browser's own, or a confirmation that a file is unchanged, crossed nothing.
const crossed = [];
server.stderr.setEncoding('utf8');
server.stderr.on('data', (lines) => {
  for (const [, name, status] of lines.matchAll(/"GET \/(\S*) HTTP\/[\d.]+" (\d{3})/g)) {
    if (status === '200') {
      crossed.push({ name: decodeURIComponent(name.split('?')[0]) || 'index.html', at: Date.now() });
    }
  }
});
await sleep(1000);
const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({
  executablePath,
  headless: true,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
try {
  const context = await browser.newContext({
    viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  // Measured on the disk as sent and as a static host's gzip would send it.
  const sizes = (until) => {
    const files = crossed.filter((file) => file.at <= until).map((file) => readFileSync(path.join(PAGE, file.name)));
    return {
      count: files.length,
      mb: files.reduce((sum, file) => sum + file.length, 0) / 1e6,
      gzipMb: files.reduce((sum, file) => sum + gzipSync(file, { level: 6 }).length, 0) / 1e6,
    };
  };
  const locate = (name) => page.evaluate((widget) =>
    typeof Module === 'object' && Module.calledRun ? Module.ccall('soulstride_locate', 'string', ['string'], [widget]) : '', name);

  const opened = Date.now();
  await page.goto(`http://127.0.0.1:${port}/`);
  while (!(await locate('Play'))) {
    await sleep(20);
  }
  const title = Date.now();
  report('web_to_title_s', (title - opened) / 1000);
  const toTitle = sizes(title);
  report('web_to_title_files', toTitle.count);
  report('web_to_title_gzip_mb', toTitle.gzipMb);
  // The rest of the first visit: the later worlds' packs, which follow the title, and the worker's keeping.
  await page.waitForFunction(() => !Module.allArrived || Module.allArrived(), null, { timeout: 120000 });
  await page.waitForFunction(() => !('serviceWorker' in navigator) || navigator.serviceWorker.controller, null,
    { timeout: 60000 });
  await sleep(1000);
  const visit = sizes(Date.now());
  report('web_first_visit_files', visit.count);
  report('web_first_visit_mb', visit.mb);
  report('web_first_visit_gzip_mb', visit.gzipMb);
  report('web_program_gzip_mb', gzipSync(readFileSync(path.join(PAGE, 'soulstride.wasm')), { level: 6 }).length / 1e6);

  const tapAt = async (x, y, seconds) => {
    const client = await context.newCDPSession(page);
    await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await sleep(seconds * 1000);
    await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await client.detach();
  };
  const tap = async (name) => {
    const [x, y] = (await locate(name)).split(' ').map(Number);
    await tapAt(x / 2, y / 2, 0.05);
    await sleep(500);
  };
  await tap('AcceptTerms');
  await tap('Play');
  await sleep(1500);
  await tapAt(457, 206, 0.05);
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
    await tapAt(457, 206, 1.5); // Runs, jumps and fights.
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
    const tryPress = async (name, seconds) => {
      const place = await locate(name);
      if (place) {
        const [x, y] = place.split(' ').map(Number);
        await tapAt(x / 2, y / 2, seconds);
        await sleep(500);
      }
      return !!place;
    };
    const tryTap = (name) => tryPress(name, 0.05);
    const end = Date.now() + PLAY_MINUTES * 60000;
    for (let round = 0; Date.now() < end; ++round) {
      // As a player would: takes new equipment, the reward for the time away and a hint, and comes back from death.
      if (await tryPress('AcceptEquipment', 2) || await tryTap('OfflineContinue') || await tryTap('DismissHint')) {
        continue;
      }
      if (await tryTap('ReanimateMenuButton')) {
        (await tryTap('ReanimatePanel/Reanimate')) || (await tryTap('ReanimateAd'));
        continue;
      }
      await tapAt(457, 206, 1.5);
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
} finally {
  await browser.close();
  server.kill();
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
