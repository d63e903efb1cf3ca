// The player's files live in the browser's IndexedDB, under /soulstride. They are read in before the program starts,
// and written out in one transaction whenever the program asks, one copy at a time.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/soulstride');
  FS.mount(IDBFS, {}, '/soulstride');
  addRunDependency('saved files');
  FS.syncfs(true, function (error) {
    if (error) {
      err('error: The saved game could not be read from the browser\'s storage: ' + error);
    }
    removeRunDependency('saved files');
  });
});

(function () {
  var copying = false;
  var again = false;

  function copy() {
    copying = true;
    again = false;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) {
        err('error: The game could not be saved in the browser\'s storage: ' + error);
      }
      if (again) {
        copy();
      }
      if (!copying && Module.onFilesPersisted) {
        Module.onFilesPersisted();
      }
    });
  }

  Module.persistFiles = function () {
    if (copying) {
      again = true;
    } else {
      copy();
    }
  };
  Module.isPersisting = function () {
    return copying;
  };
})();
