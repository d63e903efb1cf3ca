// Plays the page in the other engines that phones' browsers use: WebKit, through its WebDriver and MiniBrowser, and
// Firefox, through WebDriver BiDi. Each starts the game, draws it, takes a tap and a hold, keeps a purchase over a
// reload, and keeps playing after the player leaves for another page and comes back, by a new visit and by Back.
// They need a display: scripts/browser-test runs them on a virtual one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { inflateSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { Player, buyDamage, findPurchase, firstVisit, serve, sleep, waitFor } from './player.mjs';
import { WebDriver } from './webdriver.mjs';

const PAGE = process.env.SOULSTRIDE_PAGE;
const SIZE = { width: 844, height: 390 };
const MINI_BROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

/// The player's hands on a page that W3C WebDriver drives: the same as on any other, but for how the page is reached.
/// Its pointer actions arrive as a mouse's, and it hears nothing of the page's console.
class WebDriverPlayer extends Player {
  constructor(driver) {
    super(null);
    this.driver = driver;
    this.errors = null;
  }

  evaluate(fn, arg) {
    return this.driver.evaluate(fn, arg);
  }

  press(place, seconds) {
    return this.driver.press(place, seconds);
  }

  screenshot() {
    return this.driver.screenshot();
  }

  goto(url) {
    return this.driver.goto(url);
  }

  refresh() {
    return this.driver.refresh();
  }

  back() {
    return this.driver.back();
  }
}

/// WebKitGTK's MiniBrowser, driven over W3C WebDriver.
async function webkit() {
  const driver = await WebDriver.start('WebKitWebDriver', {
    'webkitgtk:browserOptions': { binary: MINI_BROWSER, args: ['--automation'] },
  });
  await driver.command('POST', '/window/rect', { x: 0, y: 0, ...SIZE });
  return { player: new WebDriverPlayer(driver), close: () => driver.quit() };
}

/// Firefox ESR over WebDriver BiDi, whose page Puppeteer drives as Playwright drives Chromium's. Headless it has no
/// WebGL here, so it runs on the display.
async function firefox() {
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', protocol: 'webDriverBiDi', headless: false,
    defaultViewport: SIZE,
  });
  return { player: new Player(await browser.newPage()), close: () => browser.close() };
}

const ENGINES = [
  { name: 'WebKit', open: webkit, present: () => existsSync(MINI_BROWSER) },
  { name: 'Firefox', open: firefox, present: () => existsSync('/usr/bin/firefox-esr') },
];

/// How many different colours a screenshot shows, in a grid of samples: a page that draws nothing shows one or two.
function coloursIn(png) {
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('latin1', offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
      assert.ok(body[8] === 8 && channels, 'a screenshot of an unexpected kind');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const corner = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
      const guess = left + up - corner;
      const nearest = Math.abs(guess - left) <= Math.abs(guess - up) && Math.abs(guess - left) <= Math.abs(guess - corner)
        ? left : Math.abs(guess - up) <= Math.abs(guess - corner) ? up : corner;
      const predicted = [0, left, up, (left + up) >> 1, nearest][filter];
      pixels[y * stride + x] = (value + predicted) & 255;
    }
  }
  const colours = new Set();
  for (let y = 0; y < height; y += 8) {
    for (let x = 0; x < width; x += 8) {
      const at = y * stride + x * channels;
      colours.add(pixels.readUIntBE(at, 3));
    }
  }
  return colours.size;
}

for (const engine of ENGINES) {
  test(`plays in ${engine.name}, keeps a purchase over a reload, and plays on after leaving and coming back`,
    { timeout: 900000, skip: !engine.present() && `${engine.name} is not installed` }, async () => {
      assert.ok(PAGE, 'SOULSTRIDE_PAGE names the built page to test');
      const { server, url } = await serve();
      const { player, close } = await engine.open();
      const middle = { x: SIZE.width / 2, y: SIZE.height / 2 };
      const tag = engine.name.toLowerCase();
      try {
        await firstVisit(player, url, middle, async () => {
          assert.ok(coloursIn(await player.screenshot()) > 50, 'the page draws nothing');
          await player.shot(`${tag}-terms`);
        });
        const levels = await buyDamage(player, middle);
        await player.shot(`${tag}-played`);

        await player.reload();
        await findPurchase(player, middle, levels, 'after a reload');
        await player.tryTap('CloseMenu', 3);

        // To another page and back by a new visit, after a few seconds of play, and then by Back.
        for (const way of ['a new visit', 'Back']) {
          await player.hold(middle, 3);
          // The page left is marked: Back may bring it from the browser's cache for a moment before it starts afresh.
          await player.evaluate(() => { window.leftBehind = true; });
          await player.goto(`${url}elsewhere`);
          await sleep(1000); // A moment on the other page.
          await (way === 'Back' ? player.back() : player.goto(url));
          await waitFor(`coming back by ${way}, the game did not play`, 90, async () => {
            const state = await player.state();
            assert.ok(!state || !/another tab/.test(state.text), `coming back by ${way}, the game says it is in use`);
            const afresh = await player.evaluate(() => !window.leftBehind).catch(() => false);
            return state && !state.cover && state.holds && afresh;
          });
          await findPurchase(player, middle, levels, `coming back by ${way}`);
          await player.tryTap('CloseMenu', 3);
          await player.shot(`${tag}-back-by-${way === 'Back' ? 'back' : 'visit'}`);
        }
        if (player.errors) {
          assert.deepEqual(player.errors, []);
        }
      } catch (error) {
        await player.shot(`${tag}-failed`).catch(() => {});
        throw error;
      } finally {
        await close();
        server.kill();
      }
    });
}
