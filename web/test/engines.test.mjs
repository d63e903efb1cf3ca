// Plays the page in the other engines that phones' browsers use: WebKit, through its WebDriver and MiniBrowser, and
// Firefox, through WebDriver BiDi. Each starts the game, draws it, takes a tap and a hold, keeps a purchase over a
// reload, and keeps playing after the player leaves for another page and comes back, by a new visit and by Back.
// They need a display: scripts/browser-test runs them on a virtual one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { inflateSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { holdsPurchase, openMenu, serve, sleep, waitFor } from './player.mjs';
import { WebDriver } from './webdriver.mjs';

const PAGE = process.env.SOULSTRIDE_PAGE;
const SHOTS = process.env.SOULSTRIDE_SHOTS;
const SIZE = { width: 844, height: 390 };
const MINI_BROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

/// WebKitGTK's MiniBrowser, driven over W3C WebDriver; its pointer actions arrive as a mouse's.
async function webkit() {
  const driver = await WebDriver.start('WebKitWebDriver', {
    'webkitgtk:browserOptions': { binary: MINI_BROWSER, args: ['--automation'] },
  });
  await driver.command('POST', '/window/rect', { x: 0, y: 0, ...SIZE });
  return {
    goto: (url) => driver.goto(url),
    reload: () => driver.refresh(),
    back: () => driver.back(),
    evaluate: (fn, arg) => driver.evaluate(fn, arg),
    press: (place, seconds) => driver.press(place, seconds),
    screenshot: () => driver.screenshot(),
    errors: null,
    close: () => driver.quit(),
  };
}

/// Firefox ESR over WebDriver BiDi. Headless it has no WebGL here, so it runs on the display.
async function firefox() {
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', protocol: 'webDriverBiDi', headless: false,
    defaultViewport: SIZE,
  });
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  page.on('pageerror', (error) => errors.push(String(error)));
  return {
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    back: () => page.goBack(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    press: async (place, seconds) => {
      await page.mouse.move(place.x, place.y);
      await page.mouse.down();
      await sleep(seconds * 1000);
      await page.mouse.up();
    },
    screenshot: async () => Buffer.from(await page.screenshot()),
    errors,
    close: () => browser.close(),
  };
}

const ENGINES = [
  { name: 'WebKit', open: webkit, present: () => existsSync(MINI_BROWSER) },
  { name: 'Firefox', open: firefox, present: () => existsSync('/usr/bin/firefox-esr') },
];

/// The player's hands on a page of any engine: as in Chromium, through the program's own account of its widgets.
class Visitor {
  constructor(browser) {
    this.browser = browser;
  }

  state() {
    return this.browser.evaluate(() => ({
      cover: document.getElementById('cover').style.display !== 'none',
      text: document.getElementById('status').textContent,
      holds: !!(window.Module && Module.holdsStorage && Module.holdsStorage()),
    })).catch(() => null);
  }

  async started(what) {
    await waitFor(what, 90, async () => (await this.state())?.cover === false);
  }

  locate(name) {
    return this.browser.evaluate((widget) => {
      const answer = Module.ccall('soulstride_locate', 'string', ['string'], [widget]);
      if (!answer) {
        return null;
      }
      const [x, y] = answer.split(' ').map(Number);
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return { x: box.left + (x * box.width) / canvas.width, y: box.top + (y * box.height) / canvas.height };
    }, name);
  }

  text(name) {
    return this.browser.evaluate((widget) => Module.ccall('soulstride_text', 'string', ['string'], [widget]), name);
  }

  async reach(name, seconds = 20) {
    let before = null;
    for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(150)) {
      const place = await this.locate(name);
      if (place && before && place.x === before.x && place.y === before.y) {
        return place;
      }
      before = place;
    }
    throw new Error(`${name} can't be reached`);
  }

  async hold(place, seconds) {
    await this.browser.press(place, seconds);
    await sleep(100);
  }

  async tap(name) {
    await this.hold(await this.reach(name), 0.05);
  }

  async tryTap(name, seconds) {
    const place = await this.reach(name, seconds).catch(() => null);
    if (place) {
      await this.hold(place, 0.05);
    }
    return !!place;
  }

  /// Hidden and shown as by another tab; the page is told so as the browser would tell it.
  async hideAndShow() {
    const setHidden = (hidden) => this.browser.evaluate((isHidden) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => isHidden });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (isHidden ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await waitFor('the copy did not end', 10, () => this.browser.evaluate(() => !Module.isPersisting()));
    await setHidden(false);
  }

  storedSave() {
    return this.browser.evaluate(() => new Promise((resolve, reject) => {
      const opening = indexedDB.open('/soulstride');
      opening.onerror = () => reject(opening.error);
      opening.onsuccess = () => {
        const reading = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/soulstride/data/saveData.bin');
        reading.onerror = () => reject(reading.error);
        reading.onsuccess = () => {
          opening.result.close();
          resolve(reading.result ? new TextDecoder().decode(reading.result.contents) : '');
        };
      };
    }));
  }

  async shot(name) {
    const picture = await this.browser.screenshot();
    if (SHOTS) {
      await writeFile(path.join(SHOTS, `${name}.png`), picture);
    }
    return picture;
  }
}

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
      const browser = await engine.open();
      const player = new Visitor(browser);
      const middle = { x: SIZE.width / 2, y: SIZE.height / 2 };
      const tag = engine.name.toLowerCase();
      try {
        await browser.goto(url);
        await player.started('the game did not start');
        await player.reach('AcceptTerms', 30);
        assert.ok(coloursIn(await player.shot(`${tag}-terms`)) > 50, 'the page draws nothing');
        await player.tap('AcceptTerms');
        await player.tap('Play');
        await sleep(1500);
        await player.hold(middle, 0.05); // Past the title.
        await player.reach('MenuButton', 30);

        let bought = false;
        let levels = '';
        for (const end = Date.now() + 300000; !bought && Date.now() < end;) {
          await player.hold(middle, 4);
          if (!(await openMenu(player, middle, 60))) {
            continue;
          }
          await player.tryTap('Damage/Buy', 3);
          levels = await player.text('Damage/Count');
          await player.tryTap('CloseMenu', 3);
          await player.hideAndShow();
          bought = holdsPurchase(await player.storedSave());
        }
        assert.ok(bought, 'no purchase reached the browser\'s storage');
        await player.shot(`${tag}-played`);

        await browser.reload();
        await player.started('the game did not start again after a reload');
        await sleep(2000);
        assert.equal(await player.locate('AcceptTerms'), null, 'the terms were asked again');
        await player.hold(middle, 0.05);
        assert.ok(await openMenu(player, middle, 120), 'the menu never opened after the reload');
        assert.equal(await player.text('Damage/Count'), levels, 'the reload lost the purchase');
        await player.tryTap('CloseMenu', 3);

        // To another page and back by a new visit, after a few seconds of play, and then by Back.
        for (const way of ['a new visit', 'Back']) {
          await player.hold(middle, 3);
          await browser.goto(`${url}elsewhere`);
          await sleep(1000);
          await (way === 'Back' ? browser.back() : browser.goto(url));
          await waitFor(`coming back by ${way}, the game did not play`, 90, async () => {
            const state = await player.state();
            assert.ok(!state || !/another tab/.test(state.text), `coming back by ${way}, the game says it is in use`);
            return state && !state.cover && state.holds;
          });
          await sleep(2000);
          assert.equal(await player.locate('AcceptTerms'), null, `coming back by ${way}, the terms were asked again`);
          await player.hold(middle, 0.05);
          assert.ok(await openMenu(player, middle, 120), `coming back by ${way}, the menu never opened`);
          assert.equal(await player.text('Damage/Count'), levels, `coming back by ${way} lost the purchase`);
          await player.tryTap('CloseMenu', 3);
          await player.shot(`${tag}-back-by-${way === 'Back' ? 'back' : 'visit'}`);
        }
        if (browser.errors) {
          assert.deepEqual(browser.errors, []);
        }
      } catch (error) {
        await player.shot(`${tag}-failed`).catch(() => {});
        throw error;
      } finally {
        await browser.close();
        server.kill();
      }
    });
}
