// The files that the title screen doesn't need follow in packs once the program has those that it does, one after
// another in the order in which a player meets them: the first world's figures and the icons of the play screen, the
// sounds, the other icons, its music, the title's music, then each later world's scenery, enemies and music. Each is
// written into the program's file system whole, in one go between two frames. The program asks whether a file has
// arrived before it shows what needs it; a pack with pictures that it asks for while the pack is still waiting comes
// next. The service worker keeps them for the next visit.
(function () {
  var RETRY_SECONDS = 3;
  // A wait shorter than that is only a held fade, with nothing to tell.
  var TELL_AFTER_SECONDS = 0.3;
  var packs = [];
  // Each shipped file, and each folder above one, still on its way: its pack, or the packs below it.
  var pendingFiles = {};
  var pendingFolders = {};
  var queue = [];
  var started = false;
  var fetching = 0;
  var waitingSince = 0;
  var lastAsked = 0;
  var waitedFor = [];

  function folders(path) {
    var above = [];
    for (var slash = path.lastIndexOf('/'); slash > 0; slash = path.lastIndexOf('/', slash - 1)) {
      above.push(path.slice(0, slash));
    }
    return above;
  }

  function read(index) {
    packs = index.packs;
    packs.forEach(function (pack) {
      pack.state = 'waiting';
      pack.loaded = 0;
      pack.onlyMusic = pack.files.every(function (file) { return file.path.endsWith('.ogg'); });
      pack.files.forEach(function (file) {
        var path = '/game/' + file.path;
        pendingFiles[path] = pack;
        folders(path).forEach(function (folder) {
          var below = (pendingFolders[folder] = pendingFolders[folder] || []);
          if (below.indexOf(pack) < 0) {
            below.push(pack);
          }
        });
      });
    });
    queue = packs.slice();
  }

  function land(pack, body, pastWorker) {
    pack.files.forEach(function (file) {
      var path = '/game/' + file.path;
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, new Uint8Array(body, file.offset, file.size));
      delete pendingFiles[path];
    });
    for (var folder in pendingFolders) {
      var rest = pendingFolders[folder].filter(function (other) { return other !== pack; });
      if (rest.length) {
        pendingFolders[folder] = rest;
      } else {
        delete pendingFolders[folder];
      }
    }
    pack.state = 'here';
    // Fetched before the service worker controlled the page, as in a first visit, even if it has taken over since: it
    // is handed a copy to keep, which it checks as it checks what it fetches itself, so that nothing crosses the
    // network twice.
    if (pastWorker) {
      var copy = body.slice(0);
      navigator.serviceWorker.ready.then(function (registration) {
        registration.active.postMessage({ keep: pack.file, body: copy }, [copy]);
      }).catch(function () {});
    }
  }

  // Reads the pack with its progress, for the page to show while the game waits for it.
  function receive(response, pack) {
    if (!response.ok) {
      throw new Error(pack.file + ': ' + response.status);
    }
    var reader = response.body.getReader();
    var body = new Uint8Array(pack.size);
    pack.loaded = 0;
    function next() {
      return reader.read().then(function (part) {
        if (part.done) {
          return body.buffer;
        }
        if (pack.loaded + part.value.length > pack.size) {
          throw new Error(pack.file + ' is larger than its index says');
        }
        body.set(part.value, pack.loaded);
        pack.loaded += part.value.length;
        return next();
      });
    }
    return next().then(function (buffer) {
      if (pack.loaded !== pack.size) {
        throw new Error(pack.file + ' has ' + pack.loaded + ' of its ' + pack.size + ' bytes');
      }
      // A server halfway through laying out the next version could hand out its pack. Plain http away from this
      // machine has no digests; the size is all that is checked there.
      if (!(self.crypto && crypto.subtle)) {
        return buffer;
      }
      return crypto.subtle.digest('SHA-256', buffer).then(function (digest) {
        var hex = Array.from(new Uint8Array(digest), function (byte) {
          return byte.toString(16).padStart(2, '0');
        }).join('');
        if (hex !== pack.sha256) {
          throw new Error(pack.file + ' is of another version');
        }
        return buffer;
      });
    });
  }

  // A pack that the service worker keeps is read from its cache directly, rather than streamed through the worker: a
  // worker busy with that when the page reloads may hold up a new version's taking over. Its digest tells whether it
  // is of this page's version.
  function fromCache(pack) {
    if (!self.caches) {
      return Promise.resolve(null);
    }
    return caches.keys().then(function (keys) {
      return keys.filter(function (key) { return key.startsWith('soulstride-'); }).reduce(function (found, key) {
        return found.then(function (body) {
          return body || caches.open(key).then(function (cache) {
            return cache.match(pack.file);
          }).then(function (response) {
            return response ? receive(response, pack) : null;
          }).catch(function () { return null; });
        });
      }, Promise.resolve(null));
    }).catch(function () { return null; });
  }

  function fetchPack(pack) {
    pack.state = 'coming';
    fetching++;
    var pastWorker = !!navigator.serviceWorker && !navigator.serviceWorker.controller;
    fromCache(pack).then(function (body) {
      return body || fetch(pack.file).then(function (response) {
        return receive(response, pack);
      });
    }).then(function (body) {
      land(pack, body, pastWorker);
      Module.offline = false;
    }).catch(function (error) {
      // No connection, or a server that is laying out another version: the game waits, and it is tried again.
      console.warn('warning: ' + pack.file + ' could not be loaded yet: ' + error);
      pack.state = 'resting';
      pack.loaded = 0;
      Module.offline = true;
      setTimeout(function () {
        pack.state = 'waiting';
        queue.unshift(pack);
        fetchNext();
      }, RETRY_SECONDS * 1000);
    }).then(function () {
      fetching--;
      fetchNext();
    });
  }

  // One pack at a time, so that the one that the game waits for has the connection to itself.
  function fetchNext() {
    queue = queue.filter(function (pack) { return pack.state === 'waiting'; });
    if (started && fetching === 0 && queue.length) {
      fetchPack(queue.shift());
    }
  }

  function ask(pack) {
    if (pack.state === 'waiting') {
      queue = [pack].concat(queue.filter(function (other) { return other !== pack; }));
      started = true;
      fetchNext();
    }
  }

  // Asked by the program before it shows what needs the file, or the files below the folder.
  Module.hasArrived = function (path) {
    var pending = pendingFiles[path] ? [pendingFiles[path]] : pendingFolders[path] || [];
    if (!pending.length) {
      return true;
    }
    // A track that hasn't come waits silent while the game goes on: it comes in its turn, and nothing is held for it.
    var waitingFor = pending.filter(function (pack) { return !pack.onlyMusic; });
    if (!waitingFor.length) {
      return false;
    }
    waitingFor.forEach(ask);
    var now = performance.now();
    waitingSince = waitingSince && now - lastAsked < 500 ? waitingSince : now;
    lastAsked = now;
    waitedFor = waitingFor;
    return false;
  };

  // For the page: what the game has been waiting for, for a while, as the share that has come; or nothing.
  Module.waitedFor = function () {
    var now = performance.now();
    var coming = waitedFor.filter(function (pack) { return pack.state !== 'here'; });
    if (!coming.length || now - lastAsked > 500 || now - waitingSince < TELL_AFTER_SECONDS * 1000) {
      return null;
    }
    var size = coming.reduce(function (sum, pack) { return sum + pack.size; }, 0);
    var loaded = coming.reduce(function (sum, pack) { return sum + pack.loaded; }, 0);
    return { share: loaded / size, offline: !!Module.offline };
  };

  // Whether every pack has come, for the page's tests and benchmark.
  Module.allArrived = function () {
    return packs.every(function (pack) { return pack.state === 'here'; });
  };

  // Starts once the program has everything that its title screen needs.
  Module.fetchLaterFiles = function () {
    started = true;
    fetchNext();
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency('packs');
    fetch('packs.json').then(function (response) {
      if (!response.ok) {
        throw new Error('packs.json: ' + response.status);
      }
      return response.json();
    }).then(function (index) {
      read(index);
      removeRunDependency('packs');
    }).catch(function (error) {
      abort('the list of the game\'s files could not be loaded: ' + error);
    });
  });
})();
