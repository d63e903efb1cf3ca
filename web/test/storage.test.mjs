// The browser's storage failing under the page in Chromium: a first read that fails, is slow or never answers; an
// origin that is full and then has room again; the page hiding; two tabs, with and without the browser's means of
// guarding them. None of them may lose the save, and each that stops it from being kept is told.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { Player, SHAPES, firstVisit, launch, openMenu, pastTitle, playOn, serve, sleep, waitFor } from './player.mjs';

const PAGE = process.env.SOULSTRIDE_PAGE;
const MIDDLE = { x: SHAPES[0].context.viewport.width / 2, y: SHAPES[0].context.viewport.height / 2 };
const UNREADABLE = /^Your saved game can’t be read from the browser’s storage just now/;
const NOT_SAVED = /^The game can’t be saved just now/;
const IN_USE = /^The game is already running in another tab/;

/// Runs in the page before its own scripts: the test's hand on the browser's storage, through `storageTrouble`.
function troubleMaker(trouble) {
  window.storageTrouble = trouble;
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (name, version) {
    const kind = window.storageTrouble.read;
    if (kind === 'throws') {
      throw new DOMException('The storage is closed', 'InvalidStateError');
    }
    if (kind === 'never') {
      return {};
    }
    if (kind === 'version') {
      return open.call(this, name, 1);
    }
    if (kind === 'slow') {
      // The real request, answered five seconds late.
      const late = {};
      setTimeout(() => {
        const real = open.call(indexedDB, name, version);
        for (const property of ['result', 'error', 'transaction']) {
          Object.defineProperty(late, property, { get: () => real[property] });
        }
        for (const handler of ['onupgradeneeded', 'onsuccess', 'onerror', 'onblocked']) {
          real[handler] = (event) => late[handler] && late[handler](event);
        }
      }, 5000);
      return late;
    }
    return open.call(this, name, version);
  };
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (...args) {
    if (window.storageTrouble.read === 'transaction') {
      throw new DOMException('The database is closing', 'InvalidStateError');
    }
    return transaction.apply(this, args);
  };
  const openCursor = IDBObjectStore.prototype.openCursor;
  IDBObjectStore.prototype.openCursor = function (...args) {
    const request = openCursor.apply(this, args);
    if (window.storageTrouble.read === 'abort') {
      const reading = this.transaction;
      request.addEventListener('success', () => reading.abort(), { once: true });
    }
    return request;
  };
}

/// What the cover says, if it shows.
function cover(page) {
  return page.evaluate(() => (document.getElementById('cover').style.display === 'none'
    ? null : document.getElementById('status').textContent));
}

/// A player who has accepted the terms and played into the first world, whose save the browser's storage holds.
async function begin(player, url) {
  await firstVisit(player, url, MIDDLE);
  // By the auto-save, so that each test here stands apart from the save as the page hides.
  await waitFor('no save reached the browser\'s storage', 90, async () => {
    await playOn(player, MIDDLE, 2);
    return (await player.storedSave()).length > 0;
  });
}

async function withBrowser(body) {
  assert.ok(PAGE, 'SOULSTRIDE_PAGE names the built page to test');
  const { server, url } = await serve();
  const browser = await launch();
  try {
    await body(browser, url);
  } finally {
    await browser.close();
    server.kill();
  }
}

test('a first read that fails, is slow or never answers starts nothing until the save is read', { timeout: 600000 }, async () => {
  await withBrowser(async (browser, url) => {
    const context = await browser.newContext(SHAPES[0].context);
    const first = new Player(await context.newPage(), true);
    await begin(first, url);
    await first.page.close();

    for (const kind of ['throws', 'version', 'transaction', 'abort', 'never', 'slow']) {
      const page = await context.newPage();
      await page.addInitScript(troubleMaker, { read: kind });
      const player = new Player(page, true);
      await page.goto(url);
      if (kind !== 'slow') {
        await waitFor(`${kind}: the failed read was not told`, 30, async () => UNREADABLE.test(await cover(page) ?? ''));
        assert.ok(await page.isVisible('#retry'), `${kind}: nothing offers to try again`);
        assert.equal(await page.evaluate(() => typeof Module.ccall === 'function' && Module.calledRun === true), false,
          `${kind}: the program started`);
        await player.shot(`unreadable-${kind}`);
        await page.evaluate(() => { window.storageTrouble.read = null; });
        assert.ok((await player.storedFile('preferences.json')).length > 0 && (await player.storedSave()).length > 0,
          `${kind}: the stored game was lost`);
        await page.click('#retry');
      }
      await page.waitForFunction(() => document.getElementById('cover').style.display === 'none', null,
        { timeout: 60000 });
      await pastTitle(player, MIDDLE,
        async () => assert.equal(await player.locate('AcceptTerms'), null, `${kind}: the terms were asked again`));
      assert.ok(await openMenu(player, MIDDLE, 60), `${kind}: the game did not play`);
      const errors = player.errors.filter((error) => !/could not be read from the browser's storage/.test(error));
      assert.deepEqual(errors, [], kind);
      assert.equal(player.errors.length, kind === 'slow' ? 0 : 1, `${kind}: the failed read was not logged once`);
      await page.close();
    }
  });
});

test('a full origin is told and tried again, and once there is room the play since is saved', { timeout: 300000 }, async () => {
  await withBrowser(async (browser, url) => {
    const context = await browser.newContext(SHAPES[0].context);
    const player = new Player(await context.newPage(), true);
    await begin(player, url);
    const client = await context.newCDPSession(player.page);
    const origin = new URL(url).origin;
    await waitFor('a copy still runs', 5, () => player.page.evaluate(() => !Module.isPersisting()));
    await client.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
    const before = await player.storedSave();
    // Plays on until the game hears that its save failed, and then through two more auto-saves, which fail too.
    const copyFailures = () => player.errors.filter((error) => /could not be saved in the browser's storage/.test(error));
    const saveFailures = () => player.errors.filter((error) => /Can't replace .*saveData\.bin: No space left/.test(error));
    await waitFor('the game never heard that its save failed', 90, async () => {
      await playOn(player, MIDDLE, 2);
      return saveFailures().length > 0;
    });
    await playOn(player, MIDDLE, 25);
    await waitFor('the full storage was not told', 5, async () => NOT_SAVED.test(await player.page.textContent('#notice')));
    assert.ok(await player.page.isVisible('#notice'));
    await player.shot('storage-full');
    await waitFor('a failed copy still runs', 5, () => player.page.evaluate(() => !Module.isPersisting()));
    assert.equal(copyFailures().length, 1, `the failed copy was not logged once: ${player.errors.join('; ')}`);
    assert.equal(saveFailures().length, 1, `the failed save was not logged once: ${player.errors.join('; ')}`);
    // Chromium lets some copies through that don't grow the origin's use; the save is kept whole either way.
    assert.ok((await player.storedSave()).length > 0);

    await client.send('Storage.overrideQuotaForOrigin', { origin });
    await waitFor('the notice stayed once there was room', 40, async () => {
      await playOn(player, MIDDLE, 1);
      return player.page.evaluate(() => document.getElementById('notice').hidden);
    });
    await waitFor('the play since was not saved', 10, async () => (await player.storedSave()) !== before);
    const errors = player.errors.filter((error) => !copyFailures().includes(error) && !saveFailures().includes(error));
    assert.deepEqual(errors, []);
  });
});

/// Writes a file under the data folder into the browser's database, as a page of the origin that isn't the game.
async function storeFile(context, url, name, text) {
  const page = await context.newPage();
  await page.goto(`${url}elsewhere`);
  await page.evaluate(([file, contents]) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/soulstride');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const writing = opening.result.transaction('FILE_DATA', 'readwrite');
      writing.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100666,
        contents: new TextEncoder().encode(contents) }, `/soulstride/${file}`);
      writing.oncomplete = () => { opening.result.close(); resolve(); };
      writing.onabort = () => reject(writing.error);
    };
  }), [name, text]);
  await page.close();
}

/// The names of every record in the browser's database.
function storedNames(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/soulstride');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const reading = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      reading.onsuccess = () => { opening.result.close(); resolve(reading.result); };
      reading.onerror = () => reject(reading.error);
    };
  }));
}

test('a damaged save is handed out as a download, and kept once however often it is found; damaged settings are told', { timeout: 300000 }, async () => {
  await withBrowser(async (browser, url) => {
    const context = await browser.newContext(SHAPES[0].context);
    const first = new Player(await context.newPage(), true);
    await begin(first, url);
    await first.page.close();
    await sleep(1000); // The copy that the closing page's last save began ends first.
    const damaged = '{"playTime": "00:00:01", "version": 3, "dataList": [], "unknown": 1}';
    await storeFile(context, url, 'data/saveData.bin', damaged);

    // Found again, as after a start that ended before it could save, it is handed out again, but kept once.
    for (const start of [1, 2]) {
      if (start === 2) {
        await sleep(1000); // As above: a closed page can't be asked whether its copy has ended.
        await storeFile(context, url, 'data/saveData.bin', damaged);
      }
      const player = new Player(await context.newPage(), true);
      const handed = player.page.waitForEvent('download', { timeout: 60000 });
      await player.open(url);
      await pastTitle(player, MIDDLE);
      const download = await handed.catch((error) => {
        throw new Error(`${error.message}: ${player.errors.join('; ')}`);
      });
      assert.equal(download.suggestedFilename(), 'saveData.bin.kept-1', `start ${start}`);
      assert.equal(fs.readFileSync(await download.path(), 'utf8'), damaged, `start ${start}: the download isn't the file`);
      if (start === 1) {
        await player.page.close();
        continue;
      }
      const kept = (await storedNames(player.page)).filter((name) => name.includes('.kept-'));
      assert.deepEqual(kept, ['/soulstride/data/saveData.bin.kept-1']);
      assert.ok(await player.reach('PopupOkay', 30), 'the damage was not told');
      await player.shot('damaged-save');
      await player.page.close();
    }

    await sleep(1000); // As above.
    await storeFile(context, url, 'preferences.json', '{"broken"');
    const player = new Player(await context.newPage(), true);
    await player.open(url);
    await player.tap('AcceptTerms');
    await player.tap('Play');
    await pastTitle(player, MIDDLE);
    // Behind the reward for the time away, which shows first.
    await waitFor('the damaged settings were not told', 30, async () => {
      if (await player.locate('OfflineContinue')) {
        await player.tryTap('OfflineContinue', 2);
      }
      return !!(await player.locate('PopupOkay'));
    });
    await player.shot('damaged-settings');
  });
});

test('a hidden page hands the game to the browser\'s storage at once', { timeout: 300000 }, async () => {
  await withBrowser(async (browser, url) => {
    const context = await browser.newContext(SHAPES[0].context);
    const player = new Player(await context.newPage(), true);
    await begin(player, url);
    await player.hold(MIDDLE, 3);
    const before = await player.storedSave();
    await player.hideAndShow();
    assert.notEqual(await player.storedSave(), before, 'the hidden page did not save the game');
    assert.deepEqual(player.errors, []);
  });
});

/// Runs in the page before its own scripts: counts how often it asks for the storage, by the browser's lock or by
/// looking at the beat of the page that holds it. A page asked twice has been refused once, and waits.
function countAsks() {
  window.asksForStorage = 0;
  const request = LockManager.prototype.request;
  LockManager.prototype.request = function (...args) {
    ++window.asksForStorage;
    return request.apply(this, args);
  };
  const getItem = Storage.prototype.getItem;
  Storage.prototype.getItem = function (key) {
    if (key === 'soulstride-beat') {
      ++window.asksForStorage;
    }
    return getItem.call(this, key);
  };
}

// Without the lock's time limit, and without the browser's locks at all, the page guards its storage in other ways.
const GUARDS = [
  { name: 'with the browser\'s locks', script: () => {} },
  { name: 'without AbortSignal.timeout', script: () => { delete AbortSignal.timeout; } },
  { name: 'without the browser\'s locks', script: () => { Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined }); } },
];

for (const guard of GUARDS) {
  test(`a second tab leaves the game alone ${guard.name}, and a reloaded tab keeps it`, { timeout: 300000 }, async () => {
    await withBrowser(async (browser, url) => {
      const context = await browser.newContext(SHAPES[0].context);
      await context.addInitScript(guard.script);
      const first = new Player(await context.newPage(), true);
      await first.open(url);
      const second = new Player(await context.newPage(), true);
      await second.page.goto(url);
      await waitFor('the second tab did not say that the game is in use', 10,
        async () => IN_USE.test(await cover(second.page) ?? ''));
      assert.equal(await second.page.evaluate(() => typeof Module.ccall), 'undefined', 'the second tab ran the game');
      await second.page.close();

      // A tab that waits while the first one is reloaded doesn't take the game from it.
      const third = new Player(await context.newPage(), true);
      await third.page.addInitScript(countAsks);
      await third.page.goto(url);
      await waitFor('the third tab did not wait for the game', 10,
        () => third.page.evaluate(() => window.asksForStorage >= 2));
      await first.reload();
      await waitFor('the waiting tab did not say that the game is in use', 10,
        async () => IN_USE.test(await cover(third.page) ?? '')).catch(async (error) => {
        throw new Error(`${error.message}: ${await cover(third.page)}, ${third.errors.join('; ')}`);
      });
      await waitFor('the reloaded tab did not take the storage back', 10,
        () => first.page.evaluate(() => Module.holdsStorage()));
      assert.equal(await cover(first.page), null, 'the reloaded tab lost the game');
      // It may have had the storage for a moment, but it holds it no longer, and copies nothing.
      assert.equal(await third.page.evaluate(() => Module.holdsStorage()), false, 'the waiting tab holds the storage');
      await third.page.close();

      // Once the first tab is closed, the next one plays.
      await first.page.close();
      const fourth = new Player(await context.newPage(), true);
      await fourth.open(url);
    });
  });
}

// A browser that won't keep the storage unless it needs the room, as in a private window, is told of once for each
// origin, in the browser's language, and the notice goes again after a while.
const NOT_KEPT = [
  { locale: 'en-GB', text: /^This browser keeps your saved game only while it has room for it/ },
  { locale: 'de-DE', text: /^Dieser Browser behält deinen Spielstand nur, solange er Platz hat/ },
];

for (const { locale, text } of NOT_KEPT) {
  test(`a browser that may delete the storage is told of once, in ${locale}`, { timeout: 300000 }, async () => {
    await withBrowser(async (browser, url) => {
      const context = await browser.newContext({ ...SHAPES[0].context, locale });
      await context.addInitScript(() => {
        window.persistAsked = 0;
        StorageManager.prototype.persist = () => {
          ++window.persistAsked;
          return Promise.resolve(false);
        };
      });
      const player = new Player(await context.newPage(), true);
      const notice = () => player.page.evaluate(() => {
        const shown = document.getElementById('notice');
        return shown.hidden ? null : shown.textContent;
      });
      await player.page.goto(url);
      await waitFor('the refusal was not told', 10, async () => text.test(await notice() ?? ''));
      await player.started();
      await player.reach('AcceptTerms', 30);
      await player.shot(`not-kept-${locale}`);
      await waitFor('the notice stayed', 20, async () => (await notice()) === null);

      // Refused again after a reload, which the page has heard once it has started: it says nothing more.
      await player.reload();
      assert.equal(await player.page.evaluate(() => window.persistAsked), 1);
      assert.equal(await notice(), null, 'the refusal was told again');
      assert.deepEqual(player.errors, []);
    });
  });
}
