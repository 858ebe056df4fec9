// The web build's browser tests: the built page (build/web/site) served on
// 127.0.0.1 at a free port, played in headless Chromium (Debian's, found on
// PATH or in CLINIC_CHROMIUM) through puppeteer-core, and compared with the
// desktop program's run of the same demo.
//
//   node run.js --site DIR --desktop DIR [--only NAME] [--keep DIR]
//
// --desktop holds the desktop's demo shots at 320 x 480 and its debug log
// (demo.log), made by tools/web/test.sh. Prints one line per test and then
// "N passed, N failed"; exits 1 when any failed.
'use strict';

const fs = require('fs');
const path = require('path');
const { serve, launch, openPage, waitFor, started, scriptDone, layoutToCss, touch, frames } = require('./lib');

// --- Comparing pictures -----------------------------------------------------
//
// The desktop draws with Mesa's llvmpipe, the page with Chromium's SwiftShader
// (WebGL through ANGLE). Both sample the same textures at the same
// coordinates but round filtered texels and blended colours their own way.
// Measured over the demo's 39 shots at 320 x 480 (5.99 million pixels): 9 %
// of the pixels differ at all, 1.5 % by more than 4 levels of 255, 0.3 % by
// more than 8, 0.02 % by more than 12 and 12 pixels in all by more than 16.
//   - kChannelTolerance: a pixel counts as changed when a channel differs by
//     more than 16 levels;
//   - kChangedBudget: a shot may have at most 0.02 % of its pixels changed
//     (30 of 153 600), twice what the worst shot has.
// A picture one pixel off its place changes its outline and every sharp step
// inside it by far more than 16 levels: the thermometer's panel button (a
// 40 x 50 picture) moved one pixel changes about ten times the budget, which
// the test "a picture one pixel off fails" checks on the shots themselves.
const kChannelTolerance = 16;
const kChangedBudget = 0.0002;

function compareRgba(a, b, width, height) {
  let changed = 0;
  let worst = 0;
  for (let i = 0; i < width * height * 4; i += 4) {
    const d = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
    if (d > worst) worst = d;
    if (d > kChannelTolerance) changed++;
  }
  return { changed, share: changed / (width * height), worst };
}

// The pixels of a PNG, decoded by the browser (a 2D canvas keeps them as
// they are: the shots carry no colour profile).
async function decodePngs(page, pngs) {
  return page.evaluate(async (list) => {
    const out = [];
    for (const b64 of list) {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d', { willReadFrequently: true });
      g.drawImage(img, 0, 0);
      out.push({ width: img.width, height: img.height, rgba: Array.from(g.getImageData(0, 0, img.width, img.height).data) });
    }
    return out;
  }, pngs.map((b) => b.toString('base64')));
}

// Where two pictures differ beyond the tolerance (red), over the first in grey.
async function diffPicture(page, a, b) {
  const b64 = await page.evaluate((w, h, pa, pb, tol) => {
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    const g = c.getContext('2d');
    const img = g.createImageData(w, h);
    for (let i = 0; i < w * h * 4; i += 4) {
      const d = Math.max(Math.abs(pa[i] - pb[i]), Math.abs(pa[i + 1] - pb[i + 1]), Math.abs(pa[i + 2] - pb[i + 2]));
      const grey = (pa[i] + pa[i + 1] + pa[i + 2]) / 6;
      img.data[i] = d > tol ? 255 : grey;
      img.data[i + 1] = d > tol ? 0 : grey;
      img.data[i + 2] = d > tol ? 0 : grey;
      img.data[i + 3] = 255;
    }
    g.putImageData(img, 0, 0);
    return c.toDataURL('image/png').split(',')[1];
  }, a.width, a.height, a.rgba, b.rgba, kChannelTolerance);
  return Buffer.from(b64, 'base64');
}

// The box's pixels moved one to the right (its left column stays).
function shiftBoxRight(rgba, width, box) {
  const out = rgba.slice();
  for (let y = box.y; y < box.y + box.h; y++)
    for (let x = box.x + box.w - 1; x > box.x; x--)
      for (let c = 0; c < 4; c++) out[(y * width + x) * 4 + c] = rgba[(y * width + x - 1) * 4 + c];
  return out;
}

// The desktop's sounds over the demo: every effect and track it started
// (the silent ones, whose file is missing, are not handed to any device).
function desktopSounds(log) {
  const out = [];
  for (const line of log.split('\n')) {
    const m = /^D\/AUDIO: (?:playEffect|playBackgroundMusic) "([^"]+)"(.*)$/.exec(line);
    if (m && !/\(silent\)/.test(m[2])) out.push(m[1]);
  }
  return out;
}

// --- The tests --------------------------------------------------------------

function parseArgs(argv) {
  const out = {};
  for (let i = 2; i < argv.length; i += 2) out[argv[i].replace(/^--/, '')] = argv[i + 1];
  return out;
}

async function main() {
  const args = parseArgs(process.argv);
  const site = path.resolve(args.site);
  const desktop = path.resolve(args.desktop);
  const server = await serve(site);
  const base = 'http://127.0.0.1:' + server.address().port + '/';
  const browser = await launch();
  const results = [];
  const demo = {};  // what the demo run left for the tests after it

  const tests = [
    ['the demo plays in the page with the desktop\'s pixels at 320x480', async () => {
      const { page } = await openPage(browser, base, '?fixed&script=/demo/demo.script');
      page.on('console', () => {});
      await started(page);
      await scriptDone(page, 900000);
      const names = fs.readdirSync(desktop).filter((n) => n.endsWith('.png')).sort();
      const webNames = await page.evaluate(() => Module.FS.readdir('/shots').filter((n) => n.endsWith('.png')).sort());
      if (JSON.stringify(names) !== JSON.stringify(webNames))
        throw new Error('shots differ: desktop ' + names.join(' ') + ' / page ' + webNames.join(' '));
      demo.sounds = await page.evaluate(() => Module.clinicSounds || []);
      const bad = [];
      let worstShare = 0;
      demo.pairs = [];
      for (const name of names) {
        const web = Buffer.from(await page.evaluate((n) => Array.from(Module.FS.readFile('/shots/' + n)), name));
        const [a, b] = await decodePngs(page, [fs.readFileSync(path.join(desktop, name)), web]);
        if (a.width !== b.width || a.height !== b.height) {
          bad.push(name + ' is ' + b.width + 'x' + b.height);
          continue;
        }
        const r = compareRgba(a.rgba, b.rgba, a.width, a.height);
        worstShare = Math.max(worstShare, r.share);
        demo.pairs.push({ name, a, b });
        if (r.share > kChangedBudget)
          bad.push(name + ': ' + r.changed + ' pixels (' + (r.share * 100).toFixed(2) + '%) beyond ' +
                   kChannelTolerance + ' levels, worst ' + r.worst);
        if (args.keep) {
          fs.writeFileSync(path.join(args.keep, name), web);
          fs.writeFileSync(path.join(args.keep, name.replace('.png', '.diff.png')), await diffPicture(page, a, b));
        }
      }
      await page.close();
      if (bad.length) throw new Error(bad.join('; '));
      return names.length + ' shots, at most ' + (worstShare * 100).toFixed(3) + '% of a shot\'s pixels changed';
    }],
    ['a picture one pixel off fails the comparison', async () => {
      const pair = (demo.pairs || []).find((p) => p.name === 'diagnosis-panel.png');
      if (!pair) throw new Error('needs the demo run');
      // The thermometer's panel button, moved one pixel to the right.
      const moved = shiftBoxRight(pair.b.rgba, pair.b.width, { x: 238, y: 96, w: 46, h: 56 });
      const r = compareRgba(pair.a.rgba, moved, pair.a.width, pair.a.height);
      if (r.share <= kChangedBudget) throw new Error('it still passes: ' + r.changed + ' pixels changed');
      return r.changed + ' pixels changed, ' + (r.share / kChangedBudget).toFixed(1) + ' times the budget';
    }],
    ['the page\'s sounds over the demo are the desktop\'s, in order', async () => {
      if (!demo.sounds) throw new Error('needs the demo run');
      const want = desktopSounds(fs.readFileSync(path.join(desktop, 'demo.log'), 'utf8'));
      const got = demo.sounds;
      if (want.length === 0) throw new Error('the desktop log names no sounds');
      for (let i = 0; i < Math.max(want.length, got.length); i++) {
        if (want[i] !== got[i])
          throw new Error('sound ' + (i + 1) + ' is ' + got[i] + ', the desktop\'s ' + want[i] +
                          ' (' + got.length + ' against ' + want.length + ')');
      }
      return got.length + ' sounds';
    }],
    ['a tap on a portrait through the DevTools protocol picks that patient', async () => {
      const { page } = await openPage(browser, base, '?log=debug&scripturl=/scripts/to-patient-selection.script');
      await started(page);
      await scriptDone(page, 120000);
      const cdp = await page.createCDPSession();
      // Patient 3's portrait hangs from (605, 566); its middle is 100 below.
      const at = layoutToCss(605, 466, 320, 480);
      await touch(cdp, 'touchStart', [at]);
      await frames(page, 2);
      await touch(cdp, 'touchEnd', []);
      await waitFor(page, () => ClinicPage.log.some((l) => /Character_Choose\(/.test(l)), 10000);
      const chosen = await page.evaluate(() => ClinicPage.log.filter((l) => /Character_Choose\(/.test(l)));
      await page.close();
      if (chosen.length !== 1 || !/Character_Choose\(3\)/.test(chosen[0])) throw new Error('chosen: ' + chosen.join(', '));
      return 'patient 3';
    }],
    ['a drag through the DevTools protocol carries the thermometer to the mouth', async () => {
      const { page } = await openPage(browser, base, '?scripturl=/scripts/to-diagnosis-panel.script');
      await started(page);
      await scriptDone(page, 180000);
      const cdp = await page.createCDPSession();
      const from = layoutToCss(625, 763, 320, 480), to = layoutToCss(288, 587, 320, 480);
      const before = await page.evaluate(() => (Module.clinicSounds || []).length);
      await touch(cdp, 'touchStart', [from]);
      await frames(page, 2);
      for (let i = 1; i <= 20; i++) {
        const t = i / 20;
        await touch(cdp, 'touchMove', [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }]);
        await frames(page, 1);
      }
      await waitFor(page, (n) => (Module.clinicSounds || []).slice(n).includes('thermometer.mp3'), 10000, before);
      await touch(cdp, 'touchEnd', []);
      await page.close();
      return 'the reading started';
    }],
    ['the store and Image_Save.png survive a reload', async () => {
      const { page, context } = await openPage(browser, base, '?fixed&scripturl=/scripts/share-from-menu.script');
      await started(page);
      await scriptDone(page, 120000);
      await page.evaluate(() => Module.clinicStored());
      const read = () => page.evaluate(() => {
        const out = {};
        for (const n of Module.FS.readdir('/data')) {
          if (n === '.' || n === '..') continue;
          out[n] = Array.from(Module.FS.readFile('/data/' + n)).join(',');
        }
        return out;
      });
      const before = await read();
      if (!before['Image_Save.png']) throw new Error('the share left no Image_Save.png: ' + Object.keys(before).join(' '));
      const shared = await page.evaluate(() => ClinicPage.shared);
      if (!shared.includes('Image_Save.png')) throw new Error('the picture was not offered: ' + shared.join(' '));
      await page.goto(base, { waitUntil: 'load' });
      await started(page);
      const after = await read();
      await context.close();
      for (const name of Object.keys(before)) {
        if (name.includes('.tmp.')) continue;
        if (after[name] !== before[name]) throw new Error(name + ' did not survive the reload');
      }
      return Object.keys(before).filter((n) => !n.includes('.tmp.')).join(', ');
    }],
    ['a missing data file gives a clear message on the page', async () => {
      const { page } = await openPage(browser, base + 'missing/', '');
      await waitFor(page, () => window.ClinicPage && ClinicPage.failure, 30000);
      const shown = await page.evaluate(() => !document.getElementById('problem').hidden &&
        document.querySelector('#problem .message').textContent);
      await page.close();
      if (!shown || !/clinic\.data/.test(shown) || !/could not be downloaded/.test(shown)) throw new Error('shown: ' + shown);
      return shown;
    }],
    ['a damaged data file gives a clear message on the page', async () => {
      const { page } = await openPage(browser, base + 'damaged/', '');
      await waitFor(page, () => window.ClinicPage && ClinicPage.failure, 30000);
      const shown = await page.evaluate(() => !document.getElementById('problem').hidden &&
        document.querySelector('#problem .message').textContent);
      const ran = await page.evaluate(() => typeof Module !== 'undefined');
      await page.close();
      if (!shown || !/clinic\.data is damaged/.test(shown)) throw new Error('shown: ' + shown);
      if (ran) throw new Error('the game started on damaged data');
      return shown;
    }],
  ];

  for (const [name, fn] of tests) {
    if (args.only && !name.includes(args.only)) continue;
    const t0 = Date.now();
    try {
      const note = await fn();
      results.push(true);
      console.log('PASS ' + name + (note ? ' (' + note + ')' : '') + ' [' + ((Date.now() - t0) / 1000).toFixed(1) + ' s]');
    } catch (e) {
      results.push(false);
      console.log('FAIL ' + name + ': ' + (e && e.message ? e.message : e));
    }
  }
  await browser.close();
  server.close();
  const passed = results.filter((r) => r).length;
  console.log(passed + ' passed, ' + (results.length - passed) + ' failed');
  process.exit(passed === results.length ? 0 : 1);
}

main().catch((e) => {
  console.log('FAIL the browser tests could not run: ' + (e && e.stack ? e.stack : e));
  console.log('0 passed, 1 failed');
  process.exit(1);
});
