// The page around the game: sizes the canvas, downloads and checks the
// game's files with a progress bar, starts the game, and shows a clear
// message when something cannot be loaded. The page's address may ask for a
// script from the game's data (?script=/demo/demo.script) or from the server
// (?scripturl=ADDRESS), fixed 1/60 s steps (?fixed), a seed (?seed=N), a
// log level (?log=debug) and frame timing (?stats); see web/WebOptions.h.
(function () {
  'use strict';

  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = loading.querySelector('.fill');
  var what = loading.querySelector('.what');
  var problem = document.getElementById('problem');

  var page = {
    log: [],           // every line the game printed, in order
    shots: [],         // shot files the script wrote (paths in the game's files)
    shared: [],        // pictures offered to the share sheet or downloaded
    failure: null,     // the message shown, once something failed
    started: performance.now(),
    firstFrameMs: null,
    scriptFailures: null,
  };
  window.ClinicPage = page;

  // The game's portrait shape, 2:3, as large as the viewport allows; its
  // frame is the CSS size times the device's pixel ratio.
  function sizeCanvas() {
    var w = window.innerWidth, h = window.innerHeight;
    var cssH = Math.min(h, w * 1.5);
    var cssW = Math.floor(cssH / 1.5);
    cssH = Math.floor(cssW * 1.5);
    var ratio = window.devicePixelRatio || 1;
    canvas.style.width = cssW + 'px';
    canvas.style.height = cssH + 'px';
    return { width: Math.round(cssW * ratio), height: Math.round(cssH * ratio) };
  }
  var frame = sizeCanvas();
  canvas.width = frame.width;
  canvas.height = frame.height;
  // Once the game runs its frame size is fixed; a rotated or resized window
  // shows the same frame at the new CSS size.
  window.addEventListener('resize', sizeCanvas);
  ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); });
  });

  page.fail = function (message) {
    if (page.failure) return;
    page.failure = message;
    console.error('clinic page: ' + message);
    loading.hidden = true;
    problem.querySelector('.message').textContent = message;
    problem.hidden = false;
  };
  // From the start of the page's navigation to the splash's first frame.
  page.firstFrame = function () {
    page.firstFrameMs = performance.now();
    loading.hidden = true;
  };
  page.scriptDone = function (failures) { page.scriptFailures = failures; };
  page.sharePicture = function (name, bytes) {
    page.shared.push(name);
    var file = new File([bytes], name, { type: 'image/png' });
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], title: 'My patient' }).catch(function () {});
      return;
    }
    var a = document.createElement('a');
    a.href = URL.createObjectURL(file);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    setTimeout(function () { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
  };

  // CRC-32 (IEEE), as tools write it into the manifest.
  var crcTable = (function () {
    var t = new Uint32Array(256);
    for (var n = 0; n < 256; n++) {
      var c = n;
      for (var k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      t[n] = c >>> 0;
    }
    return t;
  })();
  function crc32(bytes) {
    var c = 0xFFFFFFFF;
    for (var i = 0; i < bytes.length; i++) c = crcTable[(c ^ bytes[i]) & 0xFF] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
  }

  // Downloads one file, reporting its bytes as they come, and checks it
  // against the manifest.
  var progress = {};
  function showProgress(total) {
    var got = 0;
    Object.keys(progress).forEach(function (k) { got += progress[k]; });
    var percent = total ? Math.min(100, Math.round(got * 100 / total)) : 0;
    fill.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
    what.textContent = 'Loading… ' + percent + '%';
  }
  function download(name, expected, total) {
    return fetch(name, { cache: 'no-cache' }).then(function (response) {
      if (!response.ok) throw new Error('The game\'s file ' + name + ' could not be downloaded (' +
                                        response.status + ' ' + response.statusText + ').');
      var reader = response.body.getReader();
      var parts = [], length = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) return;
          parts.push(step.value);
          length += step.value.length;
          progress[name] = length;
          showProgress(total);
          return pump();
        });
      }
      return pump().then(function () {
        var bytes = new Uint8Array(length), at = 0;
        parts.forEach(function (p) { bytes.set(p, at); at += p.length; });
        if (bytes.length !== expected.size || crc32(bytes) !== expected.crc32)
          throw new Error('The game\'s file ' + name + ' is damaged (' + bytes.length + ' bytes, ' +
                          expected.size + ' expected, or its checksum differs). Reload the page to download it again.');
        return bytes;
      });
    }, function () {
      throw new Error('The game\'s file ' + name + ' could not be downloaded (no connection to the server).');
    });
  }

  var query = new URLSearchParams(location.search);
  function argumentsFromAddress() {
    var args = [];
    if (query.has('fixed')) args.push('--fixed');
    if (query.has('stats')) args.push('--stats');
    ['script', 'seed', 'log'].forEach(function (key) {
      if (query.has(key)) args.push('--' + key, query.get(key));
    });
    if (query.has('scripturl')) args.push('--script', '/tmp/page.script');
    return args;
  }
  function scriptFromServer() {
    if (!query.has('scripturl')) return Promise.resolve(null);
    var address = query.get('scripturl');
    return fetch(address, { cache: 'no-cache' }).then(function (response) {
      if (!response.ok) throw new Error('The script ' + address + ' could not be downloaded (' + response.status + ').');
      return response.text();
    });
  }

  window.addEventListener('error', function (e) {
    page.fail('The game stopped with an error: ' + (e.message || e));
  });
  window.addEventListener('unhandledrejection', function (e) {
    page.fail('The game stopped with an error: ' + ((e.reason && e.reason.message) || e.reason));
  });

  fetch('clinic.manifest.json', { cache: 'no-cache' }).then(function (response) {
    if (!response.ok) throw new Error('The game\'s file list clinic.manifest.json could not be downloaded (' +
                                      response.status + ').');
    return response.json().catch(function () {
      throw new Error('The game\'s file list clinic.manifest.json is damaged.');
    });
  }).then(function (manifest) {
    var files = manifest.files || {};
    var names = ['clinic.data', 'clinic.wasm', 'clinic.js'];
    var total = 0;
    names.forEach(function (n) {
      if (!files[n]) throw new Error('The game\'s file list does not name ' + n + '.');
      total += files[n].size;
    });
    var downloads = names.map(function (n) { return download(n, files[n], total); });
    downloads.push(scriptFromServer());
    return Promise.all(downloads);
  }).then(function (got) {
    var data = got[0], wasm = got[1], script = got[2], pageScript = got[3];
    window.Module = {
      arguments: argumentsFromAddress(),
      canvas: canvas,
      wasmBinary: wasm,
      getPreloadedPackage: function () { return data.buffer; },
      print: function (text) { page.log.push(text); console.log(text); },
      printErr: function (text) { page.log.push(text); console.warn(text); },
      onAbort: function (why) { page.fail('The game stopped: ' + why); },
      preRun: [function () {
        if (pageScript !== null) window.Module.FS.writeFile('/tmp/page.script', pageScript);
      }],
    };
    var tag = document.createElement('script');
    tag.src = URL.createObjectURL(new Blob([script], { type: 'text/javascript' }));
    document.body.appendChild(tag);
  }).catch(function (error) {
    page.fail(error.message || String(error));
  });
})();
