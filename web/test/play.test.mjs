// Plays the browser build in Chromium, as a phone by touch and as a desktop with a mouse: from the terms to a purchase,
// and back after a reload, which keeps it; then with no network after a first visit, and across an update to the next
// version. Any error on the page's console fails the test.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { SHAPES, Player, buyDamage, findPurchase, firstVisit, launch, openMenu, pastTitle, serve, sleep, waitFor } from './player.mjs';

const PAGE = process.env.SOULSTRIDE_PAGE;
const WEB = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const SHOTS = process.env.SOULSTRIDE_SHOTS;

for (const shape of SHAPES) {
  test(`plays on a ${shape.name} page from the terms to a purchase that a reload keeps`, { timeout: 600000 }, async () => {
    assert.ok(PAGE, 'SOULSTRIDE_PAGE names the built page to test');
    const { server, url } = await serve();
    const browser = await launch();
    let player = null;
    try {
      const context = await browser.newContext(shape.context);
      player = new Player(await context.newPage(), shape.touch);
      const middle = { x: shape.context.viewport.width / 2, y: shape.context.viewport.height / 2 };
      await firstVisit(player, url, middle, () => player.shot(`${shape.name}-terms`));
      const levels = await buyDamage(player, middle, () => player.shot(`${shape.name}-menu`));

      await player.reload();
      await findPurchase(player, middle, levels, 'after a reload');
      await player.shot(`${shape.name}-reloaded`);
      assert.deepEqual(player.errors, []);
    } catch (error) {
      await player?.shot(`${shape.name}-failed`);
      throw error;
    } finally {
      await browser.close();
      server.kill();
    }
  });
}

test('speaks a German browser\'s language from the cover on, and asks again for terms not yet accepted', { timeout: 300000 }, async () => {
  const { server, url } = await serve();
  const browser = await launch();
  let player = null;
  try {
    const context = await browser.newContext({ ...SHAPES[0].context, locale: 'de-DE' });
    player = new Player(await context.newPage(), true);
    await player.open(url);
    const cover = await player.page.evaluate(() => document.getElementById('status').textContent);
    assert.match(cover, /^Wird /, 'the cover is not in German');
    await player.reach('Play');
    assert.equal(await player.text('Play'), 'Spielen');
    await player.shot('german-terms');
    const chosen = await player.storedFile('preferences.json');
    await player.tap('English');
    assert.equal(await player.text('Play'), 'Play');
    await waitFor('the settings did not reach the browser\'s storage', 10,
      async () => (await player.storedFile('preferences.json')) !== chosen);

    await player.reload();
    await player.reach('AcceptTerms');
    assert.equal(await player.text('Play'), 'Play', 'the player\'s choice of language was not kept');
    assert.deepEqual(player.errors, []);
  } catch (error) {
    await player?.shot('german-failed');
    throw error;
  } finally {
    await browser.close();
    server.kill();
  }
});

// Phones held sideways from 16:9 to 21:9 and a 4:3 tablet, at pixel ratios 1 to 3, in CSS pixels. One has a notch and
// rounded corners, whose safe-area insets the page keeps the canvas clear of.
const PHONES = [
  { name: '16x9-1', width: 640, height: 360, scale: 1 },
  { name: '19.5x9-3', width: 844, height: 390, scale: 3, insets: { top: 0, right: 47, bottom: 21, left: 47 } },
  { name: '20x9-2', width: 915, height: 412, scale: 2 },
  { name: '21x9-3', width: 840, height: 360, scale: 3 },
  { name: '16x9-2', width: 960, height: 540, scale: 2 },
  { name: '4x3-2', width: 1024, height: 768, scale: 2 },
];

/// The canvas's drawing buffer, and its box on the page.
async function canvasSizes(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return { buffer: { width: canvas.width, height: canvas.height },
      box: { left: box.left, top: box.top, width: box.width, height: box.height } };
  });
}

/// Shapes the page as a device of that size and pixel ratio, and waits until the program draws to the new canvas.
/// The insets come after the size, as a phone's do when it turns or goes full screen: the canvas's box changes
/// without the window's.
async function shape(player, client, phone) {
  await client.send('Emulation.setDeviceMetricsOverride', {
    width: phone.width, height: phone.height, deviceScaleFactor: phone.scale, mobile: true,
    screenOrientation: phone.width > phone.height
      ? { type: 'landscapePrimary', angle: 90 } : { type: 'portraitPrimary', angle: 0 },
  });
  await waitFor(`${phone.name}: the page was not shaped`, 10, () => player.page.evaluate(
    ([width, height]) => window.innerWidth === width && window.innerHeight === height, [phone.width, phone.height]));
  await client.send('Emulation.setSafeAreaInsetsOverride', { insets: phone.insets ?? {} });
  // The buffer follows the box at the pixel ratio, both ways, or the picture is stretched into the box.
  const follows = (sizes) => Math.abs(sizes.buffer.width - sizes.box.width * phone.scale) <= 1 &&
    Math.abs(sizes.buffer.height - sizes.box.height * phone.scale) <= 1;
  let sizes = null;
  for (const end = Date.now() + 10000; !(sizes && follows(sizes)) && Date.now() < end; await sleep(100)) {
    sizes = await canvasSizes(player.page);
  }
  assert.ok(follows(sizes), `${phone.name}: the drawing buffer of ${sizes.buffer.width} x ${sizes.buffer.height} ` +
    `doesn't follow the canvas's box of ${sizes.box.width} x ${sizes.box.height} at a pixel ratio of ${phone.scale}`);
  if (phone.insets) {
    const { left, top, width, height } = sizes.box;
    assert.deepEqual([left, top, phone.width - left - width, phone.height - top - height],
      [phone.insets.left, phone.insets.top, phone.insets.right, phone.insets.bottom],
      `${phone.name}: the canvas doesn't keep clear of the insets`);
  }
  // The HUD is laid out anew for the shape: it is looked at once it stays put.
  let before = null;
  await waitFor(`${phone.name}: the HUD did not settle`, 10, async () => {
    const look = JSON.stringify(await hudButtons(player));
    const settled = look === before;
    before = look;
    return settled;
  });
}

/// A screenshot of the page as shaped: the browser's own, since the test driver's would put back its own shape.
async function shapedShot(client, name) {
  if (SHOTS) {
    const { data } = await client.send('Page.captureScreenshot', { format: 'png' });
    await writeFile(path.join(SHOTS, `${name}.png`), Buffer.from(data, 'base64'));
  }
}

/// The HUD's buttons, each with where it lies in the canvas's pixels.
async function hudButtons(player) {
  return player.page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    const lines = ['Hud', 'FightControls']
      .flatMap((path) => Module.ccall('soulstride_buttons', 'string', ['string'], [path]).split('\n'))
      .filter(Boolean);
    return {
      canvas: { width: canvas.width, height: canvas.height },
      box: { left: box.left, top: box.top, right: box.right, bottom: box.bottom },
      page: { width: window.innerWidth, height: window.innerHeight },
      buttons: lines.map((line) => {
        const [name, left, top, width, height] = line.split(' ');
        return { name, left: Number(left), top: Number(top), width: Number(width), height: Number(height) };
      }),
    };
  });
}

test('fits the HUD on every phone shape, and waits while the phone is held upright', { timeout: 300000 }, async () => {
  assert.ok(PAGE, 'SOULSTRIDE_PAGE names the built page to test');
  const { server, url } = await serve();
  const browser = await launch();
  let player = null;
  try {
    const context = await browser.newContext(SHAPES[0].context);
    player = new Player(await context.newPage(), true);
    await firstVisit(player, url, { x: 457, y: 206 });
    const client = await context.newCDPSession(player.page);
    for (const phone of PHONES) {
      await shape(player, client, phone);
      await shapedShot(client, `shape-${phone.name}`);
      const seen = await hudButtons(player);
      // The canvas lies inside the page, and the page's safe area is kept clear of it by the page's own layout.
      assert.ok(seen.box.left >= 0 && seen.box.top >= 0 && seen.box.right <= seen.page.width + 0.5 &&
        seen.box.bottom <= seen.page.height + 0.5, `${phone.name}: the canvas leaves the page`);
      assert.ok(seen.buttons.some((button) => button.name === 'MenuButton'), `${phone.name}: no menu button`);
      for (const button of seen.buttons) {
        assert.ok(button.left >= -0.5 && button.top >= -0.5 && button.left + button.width <= seen.canvas.width + 0.5 &&
          button.top + button.height <= seen.canvas.height + 0.5,
          `${phone.name}: ${button.name} at ${button.left}, ${button.top} (${button.width} x ${button.height}) ` +
          `leaves the canvas of ${seen.canvas.width} x ${seen.canvas.height}`);
      }
      if (phone.insets) {
        // The menu's button lies in the top right corner, beside the inset: a touch where it is drawn opens the menu.
        // During a fight it opens nothing, so the hero fights on between tries.
        assert.equal(await player.locate('CloseMenu'), null, `${phone.name}: the menu is open already`);
        const middle = { x: phone.width / 2, y: phone.height / 2 };
        let opened = false;
        for (const end = Date.now() + 120000; !opened && Date.now() < end;) {
          opened = (await openMenu(player, middle, 30)) && (await player.tryTap('CloseMenu', 3));
          if (!opened) {
            await player.hold(middle, 3);
          }
        }
        assert.ok(opened, `${phone.name}: the menu's button didn't open the menu`);
      }
    }
    await client.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });

    // Held upright: the hint shows, and the game waits until it is turned back.
    await client.send('Emulation.setDeviceMetricsOverride', {
      width: 412, height: 915, deviceScaleFactor: 2, mobile: true,
      screenOrientation: { type: 'portraitPrimary', angle: 0 },
    });
    await player.page.waitForFunction(() => !document.getElementById('turn').hidden && Module.upright === true,
      null, { timeout: 10000 });
    await player.page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
    await shapedShot(client, 'shape-upright');
    assert.match(await player.page.textContent('#turn-text'), /Turn your device sideways/);
    // The program goes to the background as for a hidden page, which pauses the sound.
    await player.page.waitForFunction(() => AL.paused === true, null, { timeout: 5000 });

    await shape(player, client, PHONES[2]);
    assert.ok(await player.page.evaluate(() => document.getElementById('turn').hidden), 'the hint stays');
    await player.page.waitForFunction(() => AL.paused === false, null, { timeout: 5000 });
    assert.ok(await openMenu(player, { x: 457, y: 206 }, 60), 'the game did not play on after being turned back');
    await player.shot('shape-turned-back');
    assert.deepEqual(player.errors, []);
  } catch (error) {
    await player?.shot('shape-failed');
    throw error;
  } finally {
    await browser.close();
    server.kill();
  }
});

test('brings a later world when it is first needed, holding the curtain until then, and keeps it', { timeout: 300000 }, async () => {
  assert.ok(PAGE, 'SOULSTRIDE_PAGE names the built page to test');
  const { server, url } = await serve();
  const browser = await launch();
  let player = null;
  try {
    const shape = SHAPES[0];
    const context = await browser.newContext(shape.context);
    // The coast's pack is held back until released, and then fails with every other pack while the connection is
    // lost; every pack that crosses the network is counted.
    const crossed = [];
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    let coastTries = 0;
    let lost = false;
    await context.route('**/*.pack', async (route) => {
      const name = path.basename(new URL(route.request().url()).pathname);
      if (name === 'coast.pack' && ++coastTries === 1) {
        await held;
      }
      if (lost) {
        return route.abort('internetdisconnected');
      }
      crossed.push(name);
      await route.continue();
    });
    player = new Player(await context.newPage(), shape.touch);
    const middle = { x: shape.context.viewport.width / 2, y: shape.context.viewport.height / 2 };
    const world = () => player.page.evaluate(() => Module.ccall('soulstride_world', 'string', [], []));
    await firstVisit(player, url, middle);
    await player.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60000 });

    await player.page.evaluate(() => Module.ccall('soulstride_change_world', null, ['string'], ['COAST']));
    await sleep(3000); // Time in which the coast would be shown, were it shown before its pack has come.
    assert.equal(await world(), '', 'the coast is shown before its pack has come');
    const cover = () => player.page.evaluate(() => ({
      shown: document.getElementById('cover').style.display !== 'none',
      text: document.getElementById('status').textContent,
    }));
    assert.deepEqual(await cover(), { shown: true, text: 'Loading the rest of the world …' });
    await player.shot('coast-waiting');
    lost = true;
    release();
    await waitFor('the lost connection was not told', 5, async () => (await cover()).text === 'This part of the game hasn’t been loaded yet. Connect to the internet to play on.');
    await player.shot('coast-offline');
    assert.equal(await world(), '', 'the coast is shown with its pack lost');
    lost = false;
    await waitFor('the coast was not shown drawn', 30, async () => (await world()) === 'COAST drawn');
    await waitFor('the cover stayed', 2, async () => !(await cover()).shown);
    await player.shot('coast-arrived');
    await waitFor('the later packs were not kept', 60, () => packsKept(player.page));
    // Each pack crossed the network once, the worker's keeping included.
    const packs = JSON.parse(fs.readFileSync(path.join(PAGE, 'packs.json'), 'utf8')).packs.map((pack) => pack.file);
    assert.deepEqual([...crossed].sort(), [...packs].sort());

    // The next visit takes every pack from the service worker's cache.
    crossed.length = 0;
    await player.reload();
    await pastTitle(player, middle);
    await waitFor('the world was not shown drawn', 30, async () => (await world()).endsWith(' drawn'));
    await waitFor('the later packs did not all come again', 60, () => player.page.evaluate(() => Module.allArrived()));
    assert.deepEqual(crossed, []);
    // The browser itself logs the pack that the lost connection failed, and nothing else may fail.
    assert.deepEqual(player.errors.filter((error) => !/^Failed to load resource: .* 503/.test(error)), []);
  } catch (error) {
    await player?.shot('later-world-failed');
    throw error;
  } finally {
    await browser.close();
    server.kill();
  }
});

/// The built page as the next version: its page and its program each carry a mark, and its worker a new version.
function nextVersion() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'soulstride-next-'));
  fs.cpSync(PAGE, folder, { recursive: true });
  const index = path.join(folder, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<head>', '<head>\n<meta name="build" content="next">'));
  fs.appendFileSync(path.join(folder, 'soulstride.js'), '\nwindow.soulstrideBuild = "next";\n');
  execFileSync('python3', [path.join(WEB, 'offline', 'stamp.py'), path.join(WEB, 'offline', 'worker.js'), folder]);
  const version = /const VERSION = '(\w+)'/.exec(fs.readFileSync(path.join(folder, 'worker.js'), 'utf8'))[1];
  return { folder, cache: `soulstride-${version}` };
}

/// Whether the page's service worker keeps every later pack, for a start with no network.
function packsKept(page) {
  return page.evaluate(async () => {
    const names = (await (await fetch('packs.json')).json()).packs.map((pack) => pack.file);
    const kept = await Promise.all((await caches.keys()).map(async (key) => {
      const cache = await caches.open(key);
      return (await Promise.all(names.map((name) => cache.match(name)))).every(Boolean);
    }));
    return kept.includes(true);
  });
}

test('starts with no network after a first visit, and moves whole to the next version', { timeout: 300000 }, async () => {
  assert.ok(PAGE, 'SOULSTRIDE_PAGE names the built page to test');
  const next = nextVersion();
  let { server, url } = await serve();
  const browser = await launch();
  let player = null;
  try {
    const shape = SHAPES[0];
    const context = await browser.newContext(shape.context);
    player = new Player(await context.newPage(), shape.touch);
    const middle = { x: shape.context.viewport.width / 2, y: shape.context.viewport.height / 2 };
    // Past the title, into the first world: the program and its assets run.
    const play = async () => {
      await pastTitle(player, middle);
      await player.reach('MenuButton', 30);
    };
    await firstVisit(player, url, middle);
    await player.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60000 });
    await waitFor('the later packs were not kept', 60, () => packsKept(player.page));

    await context.setOffline(true);
    await player.reload();
    // The title, drawn with no network: its logo has come in, and it asks for a touch.
    await player.settle('TitleScreen/Logo');
    await waitFor('the title did not ask for a touch', 10, async () => (await player.text('TitleScreen/Prompt')) !== '');
    await player.shot('offline-title');
    await play();
    await context.setOffline(false);

    // The next version is served at the same address. A page still of the first finds it, keeps it for its next
    // start, and at that start hands over to it whole.
    server.kill();
    ({ server } = await serve(next.folder, new URL(url).port));
    await player.reload();
    const waiting = () => player.page.evaluate(async () => !!(await navigator.serviceWorker.getRegistration())?.waiting);
    await waitFor('the next version was not fetched', 60, waiting);
    // The next start takes over. One that the browser let begin before the new version was ready to take over (its
    // worker registers and activates in its own time) plays the old version whole, and the start after it hands over.
    const build = () => player.page.evaluate(() => ({
      page: document.querySelector('meta[name="build"]')?.content ?? 'first',
      program: window.soulstrideBuild ?? 'first',
    })).catch(() => null);
    let built = null;
    for (let start = 0; start < 3 && built?.page !== 'next'; ++start) {
      await player.reload();
      await waitFor('the page and its program could not be told', 30, async () => (built = await build()) !== null);
      assert.equal(built.program, built.page, 'a page of one version runs the program of another');
    }
    assert.equal(built.page, 'next', `the next version did not take over: ${player.errors.join('; ')}`);
    await play();
    const state = await player.page.evaluate(async () => ({
      page: document.querySelector('meta[name="build"]')?.content,
      program: window.soulstrideBuild,
      caches: await caches.keys(),
    }));
    assert.deepEqual(state, { page: 'next', program: 'next', caches: [next.cache] });
    assert.deepEqual(player.errors, []);
  } catch (error) {
    await player?.shot('offline-failed');
    throw error;
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(next.folder, { recursive: true, force: true });
  }
});
