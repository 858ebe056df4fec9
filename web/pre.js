// Runs inside the game's script before the game starts (--pre-js).
//
// The writable directory /data is kept in IndexedDB (the toolchain's IDBFS):
// it is read back before main runs, and written out after every file the
// game puts there. The game writes each file under a temporary name and
// renames it; one sync writes every changed file in one IndexedDB
// transaction, so a tab closed mid-sync keeps what the previous sync stored.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mkdir('/shots');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('clinic-stored');
  FS.syncfs(true, function (error) {
    if (error) err('clinic: the stored files could not be read back: ' + error);
    removeRunDependency('clinic-stored');
  });

  var syncing = false, again = false, waiters = [];
  function sync() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) err('clinic: the stored files could not be written: ' + error);
      if (again) { again = false; sync(); return; }
      var done = waiters; waiters = [];
      done.forEach(function (resolve) { resolve(); });
    });
  }
  var queued = false;
  function syncSoon() {
    if (queued) return;
    queued = true;
    setTimeout(function () { queued = false; sync(); }, 0);
  }
  function underData(path) { return typeof path === 'string' && path.indexOf('/data/') === 0; }
  var rename = FS.rename, unlink = FS.unlink;
  FS.rename = function (from, to) {
    var result = rename.apply(this, arguments);
    if (underData(to)) syncSoon();
    return result;
  };
  FS.unlink = function (path) {
    var result = unlink.apply(this, arguments);
    if (underData(path) && path.indexOf('.tmp.') < 0) syncSoon();
    return result;
  };
  // Resolves once everything written so far is in IndexedDB (tests, and the
  // page before it goes away).
  Module['clinicStored'] = function () {
    return new Promise(function (resolve) { waiters.push(resolve); sync(); });
  };
});
