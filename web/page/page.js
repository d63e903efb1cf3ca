// Starts the game: checks that the browser can run it, shows the loading, and hands the program its canvas.
(function () {
  'use strict';
  // As the game chooses at a first start: the first of the browser's languages that it has, or else English.
  const german = (function () {
    const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    for (const language of languages) {
      const code = language.toLowerCase().split(/[-_]/)[0];
      if (code === 'de' || code === 'en') {
        return code === 'de';
      }
    }
    return false;
  })();
  const TEXTS = {
    loading: german ? 'Wird geladen …' : 'Loading …',
    starting: german ? 'Wird gestartet …' : 'Starting …',
    noWebGl: german
      ? 'Dieser Browser kann das Spiel nicht zeigen: Ihm fehlt WebGL. Ein aktueller Browser mit eingeschalteter Grafikbeschleunigung kann es.'
      : 'This browser can’t show the game: it lacks WebGL. A current browser with graphics acceleration turned on can.',
    noWasm: german
      ? 'Dieser Browser kann das Spiel nicht ausführen: Ihm fehlt WebAssembly.'
      : 'This browser can’t run the game: it lacks WebAssembly.',
    noMemory: german
      ? 'Für das Spiel ist nicht genug Speicher frei. Schließe andere Tabs oder Apps und lade die Seite neu.'
      : 'There isn’t enough free memory for the game. Close other tabs or apps and reload the page.',
    noFiles: german
      ? 'Die Dateien des Spiels konnten nicht geladen werden. Prüfe die Verbindung und lade die Seite neu.'
      : 'The game’s files could not be loaded. Check the connection and reload the page.',
    inUse: german
      ? 'Das Spiel läuft schon in einem anderen Tab dieses Browsers. Spiele dort weiter, oder schließe ihn und lade diese Seite neu.'
      : 'The game is already running in another tab of this browser. Play on there, or close it and reload this page.',
    coming: german ? 'Der Rest der Welt wird geladen …' : 'Loading the rest of the world …',
    offline: german
      ? 'Dieser Teil des Spiels ist noch nicht geladen. Verbinde das Gerät mit dem Internet, dann geht es weiter.'
      : 'This part of the game hasn’t been loaded yet. Connect to the internet to play on.',
    turn: german ? 'Dreh das Gerät quer, um weiterzuspielen.' : 'Turn your device sideways to play on.',
    unreadable: german
      ? 'Dein Spielstand lässt sich gerade nicht aus dem Speicher des Browsers lesen. Damit er nicht von einem neuen Spiel ersetzt wird, startet das Spiel erst, wenn er gelesen ist. Schließe andere Tabs des Spiels und versuche es noch einmal.'
      : 'Your saved game can’t be read from the browser’s storage just now. So that a new game doesn’t replace it, the game starts only once it has been read. Close other tabs of the game and try again.',
    retry: german ? 'Noch einmal versuchen' : 'Try again',
    notSaved: german
      ? 'Das Spiel kann gerade nicht gesichert werden: Der Speicher des Browsers ist vermutlich voll. Gib Platz frei; das Spiel versucht es weiter.'
      : 'The game can’t be saved just now: the browser’s storage is probably full. Free some space; the game keeps trying.',
    notKept: german
      ? 'Dieser Browser behält deinen Spielstand nur, solange er Platz hat, und ein privates Fenster nur, bis es geschlossen wird. Auf dem Startbildschirm abgelegt, bleibt das Spiel erhalten.'
      : 'This browser keeps your saved game only while it has room for it, and a private window only until it is closed. Added to the home screen, the game is kept.',
    stopped: german
      ? 'Das Spiel wurde wegen eines Fehlers beendet. Lade die Seite neu; dein Spielstand bleibt erhalten.'
      : 'The game stopped because of an error. Reload the page; your progress is kept.',
  };
  // The memory that the program asks for at its start.
  const FIRST_MEMORY_PAGES = (64 * 1024 * 1024) / 65536;

  const cover = document.getElementById('cover');
  const status = document.getElementById('status');
  const filled = document.getElementById('filled');
  const canvas = document.getElementById('canvas');

  const retry = document.getElementById('retry');
  const notice = document.getElementById('notice');

  function fail(text) {
    cover.classList.add('failed');
    cover.style.display = 'flex';
    status.textContent = text;
    retry.hidden = true;
  }

  // Told over the game, which plays on: each reason shows until it is over, the latest on top.
  const told = new Map();
  function tell(reason, text) {
    if (text) {
      told.delete(reason);
      told.set(reason, text);
    } else {
      told.delete(reason);
    }
    notice.hidden = told.size === 0;
    notice.textContent = told.size ? [...told.values()].pop() : '';
  }

  function canDraw() {
    const probe = document.createElement('canvas');
    return !!(probe.getContext('webgl') || probe.getContext('experimental-webgl'));
  }

  function hasMemory() {
    try {
      return !!new WebAssembly.Memory({ initial: FIRST_MEMORY_PAGES });
    } catch (error) {
      return false;
    }
  }

  if (typeof WebAssembly !== 'object') {
    return fail(TEXTS.noWasm);
  }
  if (!canDraw()) {
    return fail(TEXTS.noWebGl);
  }
  if (!hasMemory()) {
    return fail(TEXTS.noMemory);
  }

  // Kept unless the player clears it, rather than whenever the browser needs room. A browser that won't, as in a
  // private window, is said to once, for a while: the game plays on all the same.
  function remembered(key, value) {
    try {
      if (value !== undefined) {
        localStorage.setItem(key, value);
      }
      return localStorage.getItem(key);
    } catch (error) {
      return null;
    }
  }
  function tellNotKept() {
    if (remembered('soulstride-told-not-kept') === null) {
      remembered('soulstride-told-not-kept', String(Date.now()));
      console.warn('warning: the browser may delete the game\'s storage when it needs room');
      tell('not-kept', TEXTS.notKept);
      setTimeout(function () { tell('not-kept', null); }, 15000);
    }
  }
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function (kept) {
      if (!kept) {
        tellNotKept();
      }
    }, tellNotKept);
  }
  // The page has no menu of its own to open, and no text to select.
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'dblclick']) {
    document.addEventListener(type, function (event) { event.preventDefault(); }, { passive: false });
  }
  document.addEventListener('touchmove', function (event) { event.preventDefault(); }, { passive: false });

  // A browser lets a page sound only once a touch has ended or a key or button has been pressed, and a touch's start
  // doesn't count. Each of these wakes the sound, unless the game has paused it.
  function wakeSound() {
    if (typeof AL !== 'object' || AL.paused || document.hidden) {
      return;
    }
    for (const id in AL.contexts) {
      if (AL.contexts[id].audioCtx.state === 'suspended') {
        AL.contexts[id].audioCtx.resume().catch(function () {});
      }
    }
  }
  for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown']) {
    document.addEventListener(type, wakeSound, { capture: true, passive: true });
  }

  // The game's screens are made to be held sideways. Held upright, the page shows how to turn it, and the program,
  // which asks each frame, waits as it does while the page is hidden.
  const turn = document.getElementById('turn');
  document.getElementById('turn-text').textContent = TEXTS.turn;
  const upright = window.matchMedia('(orientation: portrait)');
  function showUpright() {
    turn.hidden = !upright.matches;
    if (window.Module) {
      Module.upright = upright.matches;
    }
  }
  upright.addEventListener('change', showUpright);

  // In a plain tab the browser's bars take part of a phone's screen: the first touch asks for all of it, which a
  // browser allows only then. Opened from the home screen, the game has it already.
  const ownWindow = window.matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
  if (!ownWindow && document.documentElement.requestFullscreen) {
    document.addEventListener('touchend', function askForScreen() {
      document.removeEventListener('touchend', askForScreen, true);
      document.documentElement.requestFullscreen({ navigationUI: 'hide' })
        .then(function () { return screen.orientation && screen.orientation.lock('landscape'); })
        .catch(function () {});
    }, { capture: true, passive: true });
  }

  // SDL sizes the canvas's drawing buffer to the canvas's box times the pixel ratio, and maps a touch through that box,
  // but it looks at the box only when the window changes size. The box also changes on its own: the safe-area insets
  // appear once the page is laid out full screen, move as the phone turns, and some browsers set them only after the
  // resize. A buffer left at the old size would be stretched into the new box, so each change of the box is handed
  // to SDL as a resize of the window. Only a real change is: setting a canvas's size clears what it shows.
  function fitBuffer() {
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    if (Math.trunc(box.width * ratio) !== canvas.width || Math.trunc(box.height * ratio) !== canvas.height) {
      window.dispatchEvent(new Event('resize'));
    }
  }
  if (window.ResizeObserver) {
    const watch = new ResizeObserver(fitBuffer);
    // Counted in the device's pixels, the box also changes with the pixel ratio, as when a page is zoomed.
    try {
      watch.observe(canvas, { box: 'device-pixel-content-box' });
    } catch (error) {
      watch.observe(canvas);
    }
  }

  status.textContent = TEXTS.loading;
  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) {
      (text.startsWith('error') ? console.error : text.startsWith('warning') ? console.warn : console.info)(text);
    },
    setStatus: function (text) {
      if (cover.classList.contains('failed')) {
        return;
      }
      const parts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (parts) {
        filled.style.width = Math.min(100, (100 * Number(parts[1])) / Number(parts[2])) + '%';
      } else if (!text) {
        filled.style.width = '100%';
        status.textContent = TEXTS.starting;
      }
    },
    gameStarted: function () {
      // A page that lost the storage while the program was loading keeps saying so, and doesn't play.
      if (!holding && guarded) {
        Module.pauseMainLoop();
        return;
      }
      cover.style.display = 'none';
      canvas.focus();
      window.dispatchEvent(new Event('gamestarted'));
      // The program has its files now, and a first visit's worker may keep them from the browser's cache.
      if (registering) {
        registering.then(function (registration) {
          if (registration && registration.installing) {
            registration.installing.postMessage('loaded');
          }
        }).catch(function () {});
      }
      setInterval(showWaiting, 200);
    },
    // Everything that the title screen needs has come: the later files follow at once, while the program starts, for
    // the network has nothing else to bring. A first visit's service worker, which takes a moment to be ready, keeps
    // each one from the browser's cache once it has come.
    onRuntimeInitialized: function () {
      Module.fetchLaterFiles();
    },
    onAbort: function () {
      fail(TEXTS.stopped);
    },
    // The saved game couldn't be read: nothing starts until it can, and the player may try again.
    onStorageUnreadable: function (tryAgain) {
      fail(TEXTS.unreadable);
      retry.textContent = TEXTS.retry;
      retry.hidden = false;
      retry.onclick = function () {
        retry.hidden = true;
        cover.classList.remove('failed');
        status.textContent = TEXTS.loading;
        tryAgain();
      };
    },
    holdsStorage: function () {
      return holding || !guarded;
    },
    onStorageChanged: function (failure) {
      tell('not-saved', failure ? TEXTS.notSaved : null);
    },
  };
  showUpright();

  // While the game holds its curtain for files that are still coming, the cover tells why, with their progress.
  let waiting = false;
  function showWaiting() {
    if (cover.classList.contains('failed')) {
      return;
    }
    const waited = Module.waitedFor();
    if (waited) {
      filled.style.width = Math.round(100 * waited.share) + '%';
      status.textContent = waited.offline ? TEXTS.offline : TEXTS.coming;
      cover.style.display = 'flex';
    } else if (waiting) {
      cover.style.display = 'none';
    }
    waiting = !!waited;
  }

  // The service worker keeps the game for a start with no network. A version that it fetched since the last start
  // waits until now, before anything of the game is loaded, takes over and reloads the page, so that the page and
  // everything it loads are of that version. Where there are no service workers (plain http away from this machine,
  // some private windows) the page loads from the network as before.
  let registering = null;
  function takeNewestVersion(then) {
    if (!('serviceWorker' in navigator)) {
      return then();
    }
    let decided = false;
    let replaced = false;
    function go() {
      if (!decided && !replaced) {
        decided = true;
        then();
      }
    }
    registering = navigator.serviceWorker.register('worker.js');
    registering.then(function (registration) {
      if (decided || !registration || !registration.waiting || !navigator.serviceWorker.controller) {
        // Looks for a newer version, to be fetched beside this one while it plays and used at the next start.
        if (registration) {
          registration.update().catch(function () {});
        }
        return go();
      }
      decided = true;
      navigator.serviceWorker.addEventListener('controllerchange', function () {
        replaced = true;
        location.reload();
      });
      registration.waiting.postMessage('take-over');
      // Should the new version not take over after all, the one that serves this page still does.
      setTimeout(function () { decided = false; go(); }, 5000);
    }).catch(function (error) {
      console.warn('warning: the game can\'t be kept for offline play: ' + error);
      go();
    });
    // A worker that takes long to register never keeps the game from starting.
    setTimeout(go, 3000);
  }

  function start() {
    const program = document.createElement('script');
    program.src = 'soulstride.js';
    program.onerror = function () { fail(TEXTS.noFiles); };
    document.body.appendChild(program);
  }

  // Two tabs on one storage would overwrite each other's saves: the second one leaves it alone. The lock is the
  // browser's, held while this page lives and gone with it however it ends. A page being reloaded may still hold it
  // for a moment, so a new one tries for a few seconds before it gives up; a tab that the player reloads takes its
  // lock back from one that took it meanwhile. Where the browser has no locks, a beat that the holding page leaves in
  // the origin's local storage every second stands in for one.
  const LOCK = 'soulstride-data';
  const WAIT = 3000;
  const HELD_HERE = 'soulstride-held';
  let holding = false;
  let guarded = true;
  let cached = false;

  function tellInUse() {
    console.warn('warning: another tab is using the game\'s storage; this one leaves it alone');
    fail(TEXTS.inUse);
  }

  function markHeld(isHeld) {
    try {
      if (isHeld) {
        sessionStorage.setItem(HELD_HERE, '1');
      } else {
        sessionStorage.removeItem(HELD_HERE);
      }
    } catch (error) {}
  }

  function reloadedHolder() {
    try {
      const navigation = performance.getEntriesByType('navigation')[0];
      return !!navigation && navigation.type === 'reload' && sessionStorage.getItem(HELD_HERE) === '1';
    } catch (error) {
      return false;
    }
  }

  // The storage is this page's again, or another tab has it now: then this one stops and says so.
  function setHeld(isHeld) {
    holding = isHeld;
    markHeld(isHeld);
    if (isHeld && Module.resumeCopies) {
      Module.resumeCopies();
    }
    if (!isHeld) {
      if (window.Module && Module.pauseMainLoop) {
        Module.pauseMainLoop();
      }
      tellInUse();
    }
  }

  // Asks for the lock once, as a request that is answered at once; `granted` runs if this page has it, `refused` if
  // another has it, and `lost` if it is taken from this page later.
  function askForLock(options, granted, refused, lost) {
    navigator.locks.request(LOCK, options, function (lock) {
      if (!lock) {
        return false;
      }
      granted();
      return new Promise(function () {});
    }).then(function (answer) {
      if (answer === false) {
        refused();
      }
    }, function (error) {
      if (holding) {
        lost(error);
      } else {
        refused();
      }
    });
  }

  // The lock can be taken from a page without its end: as it enters the back/forward cache, or by a tab that the
  // player reloaded. It is asked for again once the page shows; another tab's holding it is told.
  function lockLost() {
    holding = false;
    if (!cached && !reloading) {
      askForLock({ ifAvailable: true }, function () { setHeld(true); }, function () { setHeld(false); }, lockLost);
    }
  }

  function takeLock(then) {
    const end = Date.now() + WAIT;
    let started = false;
    const granted = function () {
      holding = true;
      markHeld(true);
      if (!started) {
        started = true;
        then();
      }
    };
    const refused = function () {
      if (Date.now() < end) {
        setTimeout(function () { askForLock({ ifAvailable: true }, granted, refused, lockLost); }, 100);
      } else {
        tellInUse();
      }
    };
    if (reloadedHolder()) {
      askForLock({ steal: true }, granted, refused, lockLost);
    } else {
      askForLock({ ifAvailable: true }, granted, refused, lockLost);
    }
  }

  // Without the browser's locks: the page that holds the storage writes the time and its name every second; another
  // one takes it only once the beat is a few seconds old. A page that finds another's name there has lost it.
  const BEAT = 'soulstride-beat';
  const name = Math.random().toString(36).slice(2);
  function readBeat() {
    try {
      return JSON.parse(localStorage.getItem(BEAT));
    } catch (error) {
      return null;
    }
  }
  function writeBeat() {
    localStorage.setItem(BEAT, JSON.stringify({ name: name, time: Date.now() }));
  }
  // A beat older than this was left by a page that is gone. A page looks for a little longer than that, so that one
  // opened just as the holder went away still finds the beat gone stale, and isn't told that the game is in use.
  const STALE = WAIT + 1000;
  function takeBeat(then) {
    const end = Date.now() + STALE + 500;
    const mine = reloadedHolder();
    (function look() {
      const beat = readBeat();
      if (beat && beat.name !== name && !mine && Date.now() - beat.time < STALE) {
        return Date.now() < end ? setTimeout(look, 250) : tellInUse();
      }
      writeBeat();
      // Two pages that looked at once both wrote: the later one's name stays, and the other one gives way. A page
      // that the player reloaded doesn't: for its first seconds, it writes its name again.
      setTimeout(function () {
        if ((readBeat() || {}).name !== name && !mine) {
          return tellInUse();
        }
        holding = true;
        markHeld(true);
        const since = Date.now();
        const keep = setInterval(function () {
          if ((readBeat() || {}).name !== name && !(mine && Date.now() - since < WAIT)) {
            clearInterval(keep);
            return setHeld(false);
          }
          writeBeat();
        }, 250);
        window.addEventListener('pagehide', function () {
          if ((readBeat() || {}).name === name) {
            localStorage.removeItem(BEAT);
          }
        });
        then();
      }, 200);
    })();
  }

  window.addEventListener('pagehide', function (event) {
    cached = event.persisted;
  });
  // Back from the back/forward cache, the page starts afresh, once it has handed the storage what it kept back while
  // it lay there: the lock may have gone with the cache, and a page restored from it doesn't always draw again.
  let reloading = false;
  window.addEventListener('pageshow', function (event) {
    cached = false;
    if (!event.persisted || cover.classList.contains('failed')) {
      return;
    }
    reloading = true;
    const reload = function () { location.reload(); };
    const copyAndReload = function () {
      holding = true;
      if (!Module.resumeCopies) {
        return reload();
      }
      Module.onFilesPersisted = reload;
      Module.resumeCopies();
      if (!Module.isPersisting()) {
        reload();
      }
      setTimeout(reload, 5000);
    };
    // After the storage script's own handler, which lets it copy again.
    setTimeout(function () {
      if (holding || !guarded) {
        copyAndReload();
      } else if (navigator.locks) {
        askForLock({ ifAvailable: true }, copyAndReload, function () { setHeld(false); }, function () {});
      } else {
        reload();
      }
    }, 0);
  });

  let hasLocalStorage = false;
  try {
    hasLocalStorage = !!window.localStorage;
  } catch (error) {}
  if (navigator.locks && navigator.locks.request) {
    takeLock(function () { takeNewestVersion(start); });
  } else if (hasLocalStorage) {
    takeBeat(function () { takeNewestVersion(start); });
  } else {
    guarded = false;
    takeNewestVersion(start);
  }
})();
