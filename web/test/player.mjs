// The player's hands on the page in Chromium, and what the browser tests share: the page's server, the browser, and
// the way into the menu.
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const PAGE = process.env.SOULSTRIDE_PAGE;
const SERVER = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'serve.py');
const SHOTS = process.env.SOULSTRIDE_SHOTS;

export const SHAPES = [
  { name: 'phone', touch: true, context: { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true } },
  { name: 'desktop', touch: false, context: { viewport: { width: 1280, height: 720 } } },
];

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

export async function serve(folder = PAGE, port = 20000 + Math.floor(Math.random() * 20000)) {
  const server = spawn('python3', [SERVER, folder, String(port)], { stdio: ['ignore', 'ignore', 'pipe'] });
  for (let tries = 0; tries < 100; ++tries) {
    try {
      if ((await fetch(`http://127.0.0.1:${port}/`)).ok) {
        return { server, url: `http://127.0.0.1:${port}/` };
      }
    } catch {}
    await sleep(100);
  }
  server.kill();
  throw new Error('the page server did not start');
}

export function launch() {
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'];
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  return chromium.launch({ executablePath, headless: true, args });
}

/// The player's hands on one page: finds a widget by its name through the program, and touches or clicks it there.
/// It reaches the page only through `evaluate`, `press`, `screenshot`, `goto`, `refresh` and `back`, which take a
/// page of Playwright's or of Puppeteer's alike; a browser driven another way overrides just those.
export class Player {
  constructor(page, touch = false) {
    this.page = page;
    this.touch = touch;
    this.errors = [];
    page?.on('console', (message) => message.type() === 'error' && this.errors.push(message.text()));
    page?.on('pageerror', (error) => this.errors.push(String(error)));
  }

  /// Runs the function in the page with that argument, and gives what it returns or what its promise gives.
  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }

  /// Presses at that place of the page for that long, as a touch or with the mouse.
  async press(place, seconds) {
    if (this.touch) {
      const client = await this.page.context().newCDPSession(this.page);
      const points = [{ x: place.x, y: place.y, id: 1 }];
      await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points });
      await sleep(seconds * 1000);
      await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await client.detach();
    } else {
      await this.page.mouse.move(place.x, place.y);
      await this.page.mouse.down();
      await sleep(seconds * 1000);
      await this.page.mouse.up();
    }
  }

  async screenshot() {
    return Buffer.from(await this.page.screenshot());
  }

  goto(url) {
    return this.page.goto(url);
  }

  refresh() {
    return this.page.reload();
  }

  back() {
    return this.page.goBack();
  }

  /// Whether the page's cover shows, what it says, and whether the page holds the browser's storage; null while there
  /// is no page to ask, as between two.
  state() {
    return this.evaluate(() => ({
      cover: document.getElementById('cover').style.display !== 'none',
      text: document.getElementById('status').textContent,
      holds: !!(window.Module && Module.holdsStorage && Module.holdsStorage()),
    })).catch(() => null);
  }

  async started(what = 'the game did not start') {
    await waitFor(what, 90, async () => (await this.state())?.cover === false);
  }

  async open(url) {
    await this.goto(url);
    await this.started();
  }

  async reload() {
    await this.refresh();
    await this.started('the game did not start again after a reload');
  }

  /// Where on the page a touch reaches the widget, or null.
  locate(name) {
    return this.evaluate((widget) => {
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

  /// Where the widget lies in the canvas's pixels, whether or not a touch reaches it, or null.
  place(name) {
    return this.evaluate((widget) => Module.ccall('soulstride_place', 'string', ['string'], [widget]) || null, name);
  }

  /// The text that the widget shows.
  text(name) {
    return this.evaluate((widget) => Module.ccall('soulstride_text', 'string', ['string'], [widget]), name);
  }

  /// Waits until the widget can be reached and has stopped moving, and gives where.
  reach(name, seconds = 20) {
    return still(() => this.locate(name), seconds, `${name} can't be reached`);
  }

  /// Waits until the widget shows and has stopped moving, as one that comes in by moving does once it has come.
  settle(name, seconds = 20) {
    return still(() => this.place(name), seconds, `${name} did not come to rest`);
  }

  /// Presses for that long, at a player's pace: a moment passes before the next touch.
  async hold(place, seconds) {
    await this.press(place, seconds);
    await sleep(100);
  }

  async tap(name) {
    await this.hold(await this.reach(name), 0.05);
  }

  /// Taps the widget if it can be reached within that time; false if not.
  async tryTap(name, seconds) {
    const place = await this.reach(name, seconds).catch(() => null);
    if (place) {
      await this.hold(place, 0.05);
    }
    return !!place;
  }

  /// The page is hidden and shown again, as by another tab or the home button: the game goes to the background and
  /// comes back. Headless Chromium keeps every page visible, so the page is told so the way that the browser would.
  async hideAndShow() {
    const setHidden = (hidden) => this.evaluate((isHidden) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => isHidden });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (isHidden ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await waitFor('the hidden page\'s copy did not end', 10, () => this.evaluate(() => !Module.isPersisting()));
    await sleep(500); // A moment in the background.
    await setHidden(false);
  }

  /// The save as the browser's database holds it.
  storedSave() {
    return this.storedFile('data/saveData.bin');
  }

  /// A file under the data folder as the browser's database holds it, or an empty text.
  storedFile(name) {
    return this.evaluate((file) => new Promise((resolve, reject) => {
      const opening = indexedDB.open('/soulstride');
      opening.onerror = () => reject(opening.error);
      opening.onsuccess = () => {
        const reading = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(`/soulstride/${file}`);
        reading.onerror = () => reject(reading.error);
        reading.onsuccess = () => {
          opening.result.close();
          resolve(reading.result ? new TextDecoder().decode(reading.result.contents) : '');
        };
      };
    }), name);
  }

  /// Keeps a screenshot under that name, where screenshots are kept.
  async shot(name) {
    if (SHOTS) {
      await writeFile(path.join(SHOTS, `${name}.png`), await this.screenshot());
    }
  }
}

/// Looks until what `look` gives is there and the same twice running, and gives it.
async function still(look, seconds, failure) {
  let before = null;
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(150)) {
    const now = await look();
    if (now && before && JSON.stringify(now) === JSON.stringify(before)) {
      return now;
    }
    before = now;
  }
  throw new Error(failure);
}

/// Whether a save holds a bought level of any property, read loosely: the save's layout is the game's own business.
function holdsPurchase(save) {
  const counts = save.matchAll(/propertyCurrentCount\\?"\s*:\s*\{\\?"Mantissa\\?"\s*:\s*([\d.]+)/g);
  return [...counts].some((count) => Number(count[1]) > 0);
}

/// What shows once the title has taken a touch: the HUD's menu button, or whatever the game asks first.
const PAST_TITLE = ['MenuButton', 'OfflineContinue', 'AcceptEquipment', 'DismissHint', 'CloseMenu', 'PopupOkay'];

/// Touches the title until the game takes the touch and goes on. A touch before the title asks for one does nothing,
/// so it is touched again until something past it can be reached. `check` runs before each touch and once past it.
export async function pastTitle(player, middle, check = async () => {}, seconds = 30) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    await check();
    await player.hold(middle, 0.05);
    for (const until = Date.now() + 2000; Date.now() < until; await sleep(150)) {
      for (const name of PAST_TITLE) {
        if (await player.locate(name)) {
          await check();
          return;
        }
      }
    }
  }
  throw new Error(`the title did not take a touch within ${seconds} s`);
}

/// A first visit, as far as the first world: the terms accepted and the title touched. `atTerms` runs while the terms
/// show.
export async function firstVisit(player, url, middle, atTerms = async () => {}) {
  await player.open(url);
  await player.reach('AcceptTerms', 30);
  await atTerms();
  await player.tap('AcceptTerms');
  await player.tap('Play');
  await pastTitle(player, middle);
  await player.reach('MenuButton', 30);
}

/// Fights by holding, and now and then tries to buy the first level of damage, until the browser's storage holds a
/// purchase; gives the level that the menu showed. A hidden page saves, so each try also hides and shows the page, and
/// then looks in the storage. `bought` runs in the open menu after each tap on the purchase.
export async function buyDamage(player, middle, bought = async () => {}) {
  for (const end = Date.now() + 300000; Date.now() < end;) {
    await player.hold(middle, 4);
    // The damage can't be bought before the coins suffice.
    if (!(await openMenu(player, middle, 60))) {
      continue;
    }
    if (await player.tryTap('Damage/Buy', 3)) {
      await bought();
    }
    const levels = await player.text('Damage/Count');
    await player.tryTap('CloseMenu', 3);
    await player.hideAndShow();
    if (holdsPurchase(await player.storedSave())) {
      return levels;
    }
  }
  throw new Error('no purchase reached the browser\'s storage');
}

/// In a game started again, as after a reload: past the title without being asked for the terms again, into the menu,
/// which shows the levels bought before. The menu stays open.
export async function findPurchase(player, middle, levels, how) {
  await pastTitle(player, middle,
    async () => assert.equal(await player.locate('AcceptTerms'), null, `${how}, the terms were asked again`));
  assert.ok(await openMenu(player, middle, 120), `${how}, the menu never opened`);
  await player.reach('CloseMenu');
  assert.equal(await player.text('Damage/Count'), levels, `${how}, the purchase was lost`);
}

/// Plays on, by holding, until the menu opens: it can't during a fight, new equipment asks to be taken first, and the
/// reward for the time away to be taken after a reload. A hint that the game shows meanwhile, as the purse's when the
/// coins first reach a hundred, is closed as a player would close it: it closes the menu as it opens, and while it
/// shows the hero waits.
export async function openMenu(player, middle, seconds) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    const accept = await player.locate('AcceptEquipment');
    if (accept) {
      await player.hold(accept, 2);
    } else if (await player.locate('DismissHint')) {
      await player.tryTap('DismissHint', 2);
    } else if (await player.locate('OfflineContinue')) {
      // The time-away screen may open over the menu just after a start: it is closed first, and the menu is taken as
      // open only once it is seen with nothing over it.
      await player.tryTap('OfflineContinue', 2);
    } else if (await player.locate('CloseMenu')) {
      return true;
    } else if (!(await player.tryTap('MenuButton', 2))) {
      await player.hold(middle, 3);
    }
  }
  return false;
}

/// Plays on for that long by holding, as a player who takes new equipment and closes whatever asks to be closed.
export async function playOn(player, middle, seconds) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    const accept = await player.locate('AcceptEquipment');
    const close = (await player.locate('DismissHint')) ?? (await player.locate('OfflineContinue')) ??
      (await player.locate('CloseMenu'));
    if (accept) {
      await player.hold(accept, 2);
    } else if (close) {
      await player.hold(close, 0.05);
    } else {
      await player.hold(middle, 2);
    }
  }
}

export async function waitFor(what, seconds, check) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(200)) {
    if (await check()) {
      return;
    }
  }
  throw new Error(`${what} within ${seconds} s`);
}
