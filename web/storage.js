// The player's files live in the browser's IndexedDB, one record a file or folder under /soulstride, keyed by its
// path. They are read in whole before the program starts: a read that fails or never answers stops the start and
// says so, since a program started on an empty folder would begin a new game and copy it over the stored one. Later
// the program asks for a copy after every file that it replaced; a copy writes what changed in one transaction, so the
// database holds the files as they were or as they are, and one that fails is reported to the program and the page
// and tried again at the program's next save.
(function () {
  var FOLDER = '/soulstride';
  // The database, its store and its version are the ones that every earlier version of the page kept the game in.
  var DATABASE = '/soulstride';
  var STORE = 'FILE_DATA';
  var VERSION = 21;
  // A read or copy that the browser hasn't answered by then won't be.
  var READ_TIME = 15000;
  var COPY_TIME = 20000;

  var database = null;
  // What the database holds, as far as this page knows: each path with the file's node and time as they were copied.
  var stored = new Map();
  var copying = null;
  var again = false;
  // The page leaves the storage alone while the lock on it is not this page's, or while it lies in the browser's
  // back/forward cache, where a transaction left open would hold up every later page of the game.
  function held() {
    return !Module.holdsStorage || Module.holdsStorage();
  }
  var frozen = false;
  var failure = null;

  function describe(error) {
    if (!error) {
      return 'unknown error';
    }
    return (error.name && error.message ? error.name + ': ' + error.message : String(error.message || error));
  }

  function open(then) {
    if (database) {
      return then(null, database);
    }
    var opening;
    try {
      opening = indexedDB.open(DATABASE, VERSION);
    } catch (error) {
      return then(error);
    }
    opening.onupgradeneeded = function () {
      var db = opening.result;
      var store = db.objectStoreNames.contains(STORE)
        ? opening.transaction.objectStore(STORE) : db.createObjectStore(STORE);
      if (!store.indexNames.contains('timestamp')) {
        store.createIndex('timestamp', 'timestamp', { unique: false });
      }
    };
    opening.onsuccess = function () {
      database = opening.result;
      // A later version of the page asks for the database: this one lets go of it.
      database.onversionchange = function () { close(); };
      database.onclose = function () { database = null; };
      then(null, database);
    };
    opening.onerror = function (event) {
      event.preventDefault();
      then(opening.error || new Error('the database could not be opened'));
    };
  }

  function close() {
    if (database) {
      database.close();
      database = null;
    }
  }

  function contentsOf(value) {
    if (value.contents instanceof Uint8Array) {
      return value.contents;
    }
    if (value.contents instanceof ArrayBuffer || ArrayBuffer.isView(value.contents)) {
      return new Uint8Array(value.contents.buffer || value.contents);
    }
    return null;
  }

  // Reads every record, or none: one that can't be taken fails the whole read.
  function readAll(then) {
    open(function (error, db) {
      if (error) {
        return then(error);
      }
      var records = [];
      var reading;
      try {
        reading = db.transaction([STORE], 'readonly');
      } catch (thrown) {
        return then(thrown);
      }
      reading.onabort = function () {
        then(reading.error || new Error('the read was stopped'));
      };
      reading.oncomplete = function () {
        then(null, records);
      };
      var cursor = reading.objectStore(STORE).openCursor();
      cursor.onsuccess = function () {
        var at = cursor.result;
        if (!at) {
          return;
        }
        var value = at.value;
        if (typeof at.key !== 'string' || !value || typeof value.mode !== 'number' ||
            (!FS.isDir(value.mode) && !(FS.isFile(value.mode) && contentsOf(value)))) {
          reading.abort();
          reading.onabort = null;
          return then(new Error('the record of ' + String(at.key) + ' can\'t be read'));
        }
        records.push({ path: at.key, value: value });
        try {
          at.continue();
        } catch (ignored) {
          // The read was stopped meanwhile, and its end says so.
        }
      };
    });
  }

  function place(records) {
    records.sort(function (a, b) { return a.path < b.path ? -1 : 1; });
    for (var i = 0; i < records.length; ++i) {
      var path = records[i].path;
      var value = records[i].value;
      if (path.indexOf(FOLDER + '/') !== 0) {
        continue;
      }
      var time = value.timestamp instanceof Date ? value.timestamp.getTime() : Date.now();
      if (FS.isDir(value.mode)) {
        FS.mkdirTree(path);
      } else {
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, contentsOf(value));
      }
      FS.utime(path, time, time);
      stored.set(path, { node: FS.lookupPath(path).node, time: time });
    }
  }

  // The first read, before the program starts. Every try has its own number, so that a late answer to one that was
  // given up on is left alone.
  var tries = 0;
  function firstRead() {
    var attempt = ++tries;
    var timer = setTimeout(function () {
      if (attempt === tries) {
        ++tries;
        close();
        readFailed(new Error('the browser did not answer within ' + READ_TIME / 1000 + ' s'));
      }
    }, READ_TIME);
    readAll(function (error, records) {
      if (attempt !== tries) {
        return;
      }
      clearTimeout(timer);
      ++tries;
      if (error) {
        return readFailed(error);
      }
      try {
        place(records);
      } catch (thrown) {
        return readFailed(thrown);
      }
      removeRunDependency('saved files');
    });
  }

  function readFailed(error) {
    err('error: The saved game could not be read from the browser\'s storage: ' + describe(error));
    close();
    if (Module.onStorageUnreadable) {
      Module.onStorageUnreadable(firstRead);
    }
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(FOLDER);
    addRunDependency('saved files');
    firstRead();
  });

  // Every file and folder under the data folder, as the program has them now.
  function present() {
    var found = new Map();
    var folders = [FOLDER];
    while (folders.length) {
      var folder = folders.pop();
      var names = FS.readdir(folder);
      for (var i = 0; i < names.length; ++i) {
        if (names[i] === '.' || names[i] === '..') {
          continue;
        }
        var path = folder + '/' + names[i];
        var node = FS.lookupPath(path).node;
        var stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          folders.push(path);
        } else if (!FS.isFile(stat.mode)) {
          continue;
        }
        found.set(path, { node: node, time: stat.mtime.getTime(), mode: stat.mode });
      }
    }
    return found;
  }

  function finish(attempt, error) {
    if (copying !== attempt) {
      return;
    }
    copying = null;
    clearTimeout(attempt.timer);
    if (error) {
      var text = describe(error);
      if (text !== failure) {
        err('error: The game could not be saved in the browser\'s storage: ' + text);
      }
      failure = text;
    } else {
      stored = attempt.after;
      if (failure !== null) {
        err('info: The game is saved in the browser\'s storage again');
      }
      failure = null;
    }
    if (Module.onStorageChanged) {
      Module.onStorageChanged(failure);
    }
    if (again && !frozen && held()) {
      copy();
    } else if (Module.onFilesPersisted) {
      Module.onFilesPersisted();
    }
  }

  function copy() {
    var attempt = { after: null, transaction: null, timer: 0 };
    copying = attempt;
    again = false;
    var now;
    try {
      now = present();
    } catch (error) {
      return finish(attempt, error);
    }
    var puts = [];
    var removals = [];
    now.forEach(function (entry, path) {
      var before = stored.get(path);
      if (!before || before.node !== entry.node || before.time !== entry.time) {
        puts.push(path);
      }
    });
    stored.forEach(function (entry, path) {
      if (!now.has(path)) {
        removals.push(path);
      }
    });
    attempt.after = now;
    if (!puts.length && !removals.length) {
      return finish(attempt, null);
    }
    attempt.timer = setTimeout(function () {
      if (attempt.transaction) {
        try { attempt.transaction.abort(); } catch (ignored) {}
      }
      close();
      finish(attempt, new Error('the browser did not answer within ' + COPY_TIME / 1000 + ' s'));
    }, COPY_TIME);
    open(function (error, db) {
      if (error) {
        return finish(attempt, error);
      }
      try {
        var writing = db.transaction([STORE], 'readwrite');
        attempt.transaction = writing;
        writing.oncomplete = function () { finish(attempt, null); };
        writing.onabort = function () { finish(attempt, writing.error || new Error('the copy was stopped')); };
        writing.onerror = function (event) { event.preventDefault(); };
        var store = writing.objectStore(STORE);
        puts.forEach(function (path) {
          var entry = now.get(path);
          var value = { timestamp: new Date(entry.time), mode: entry.mode };
          if (FS.isFile(entry.mode)) {
            value.contents = FS.readFile(path);
          }
          store.put(value, path);
        });
        removals.forEach(function (path) { store.delete(path); });
      } catch (thrown) {
        if (attempt.transaction) {
          try { attempt.transaction.abort(); } catch (ignored) {}
        }
        finish(attempt, thrown);
      }
    });
  }

  Module.persistFiles = function () {
    if (copying || frozen || !held()) {
      again = true;
    } else {
      copy();
    }
  };
  /// Hands a file of the data folder to the player as a download: in a browser, they can't reach the folder.
  Module.handOut = function (path) {
    try {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([FS.readFile(path)], { type: 'application/octet-stream' }));
      link.download = path.slice(path.lastIndexOf('/') + 1);
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    } catch (error) {
      err('error: ' + path + ' could not be handed out as a download: ' + describe(error));
    }
  };
  Module.isPersisting = function () {
    return copying !== null;
  };
  /// Why the last copy failed, or null.
  Module.storageFailure = function () {
    return failure;
  };
  /// Whether the last copy failed for want of room.
  Module.storageFull = function () {
    return failure !== null && /Quota/.test(failure);
  };

  // Entering the back/forward cache, the page gives its copy up and lets go of the database; the copy is made again
  // if the page comes back.
  window.addEventListener('pagehide', function (event) {
    if (!event.persisted) {
      return;
    }
    frozen = true;
    if (copying) {
      var attempt = copying;
      copying = null;
      clearTimeout(attempt.timer);
      again = true;
      if (attempt.transaction) {
        try { attempt.transaction.abort(); } catch (ignored) {}
      }
    }
    close();
  });
  window.addEventListener('pageshow', function (event) {
    if (!event.persisted) {
      return;
    }
    frozen = false;
    if (again && held() && !copying) {
      copy();
    }
  });
  /// A copy that waited for the page to hold the storage again.
  Module.resumeCopies = function () {
    if (again && held() && !frozen && !copying) {
      copy();
    }
  };
})();
