// The web build's figures, measured in one run beside the desktop build on
// this machine: the gzipped download, the time from the page's navigation
// to the splash's first frame on localhost, each screen's steady frame time
// against the desktop's, and the worst frame of each scene change.
//
//   node measure.js --site DIR --desktop-log FILE
//
// --desktop-log is the output of `clinic --headless --fast --stats --frame
// 320x480 --script demo/demo.script` (tools/web/measure.sh makes it).
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { serve, launch, openPage, started, scriptDone } = require('./lib');

function median(v) {
  const s = v.slice().sort((a, b) => a - b);
  return s[Math.floor((s.length - 1) / 2)];
}

async function main() {
  const args = {};
  for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
  const site = path.resolve(args.site);

  let total = 0;
  console.log('download, gzipped (level 9):');
  for (const name of ['clinic.wasm', 'clinic.js', 'clinic.data']) {
    const raw = fs.readFileSync(path.join(site, name));
    const gz = zlib.gzipSync(raw, { level: 9 }).length;
    total += gz;
    console.log('  ' + name.padEnd(12) + (raw.length / 1048576).toFixed(2).padStart(6) + ' MB, gzipped ' +
                (gz / 1048576).toFixed(2) + ' MB');
  }
  console.log('  together, gzipped: ' + (total / 1048576).toFixed(2) + ' MB (at most 8 MB)');

  const server = await serve(site);
  const base = 'http://127.0.0.1:' + server.address().port + '/';
  const browser = await launch();
  const loads = [];
  for (let i = 0; i < 5; i++) {
    const { page, context } = await openPage(browser, base, '');
    await started(page);
    loads.push(await page.evaluate(() => ClinicPage.firstFrameMs));
    await context.close();
  }
  console.log('page load to the splash\'s first frame, localhost, 5 loads: median ' + median(loads).toFixed(0) +
              ' ms, worst ' + Math.max(...loads).toFixed(0) + ' ms (at most 1500 ms)');

  const { page } = await openPage(browser, base, '?fixed&stats&script=/demo/demo.script');
  await started(page);
  await scriptDone(page, 1800000);
  const webLines = (await page.evaluate(() => ClinicPage.log)).filter((l) => /web stats: /.test(l));
  await browser.close();
  server.close();

  const desktop = fs.readFileSync(path.resolve(args['desktop-log']), 'utf8').split('\n');
  const steady = (lines, re) => {
    const out = {};
    for (const l of lines) {
      const m = re.exec(l);
      if (m) out[m[1]] = parseFloat(m[2]);
    }
    return out;
  };
  const dSteady = steady(desktop, /^stats: steady ([^:,]+): \d+ frames, frame median ([\d.]+) ms/);
  const wSteady = steady(webLines, /web stats: steady ([^:]+): \d+ frames, frame median ([\d.]+) ms/);
  console.log('steady frame time per screen, median (page / desktop, at most 1.5):');
  for (const screen of Object.keys(dSteady)) {
    if (!(screen in wSteady)) continue;
    console.log('  ' + screen.padEnd(14) + wSteady[screen].toFixed(2).padStart(6) + ' ms / ' +
                dSteady[screen].toFixed(2).padStart(5) + ' ms = ' + (wSteady[screen] / dSteady[screen]).toFixed(2));
  }
  const dChange = steady(desktop, /^stats: scene change (.+?): worst update [\d.]+ ms, worst frame ([\d.]+) ms/);
  const wChange = steady(webLines, /web stats: scene change (.+?): worst frame ([\d.]+) ms/);
  console.log('worst frame of each scene change (page / desktop):');
  for (const change of Object.keys(wChange)) {
    const d = dChange[change];
    console.log('  ' + change.padEnd(28) + wChange[change].toFixed(2).padStart(6) + ' ms / ' +
                (d === undefined ? '  -  ' : d.toFixed(2).padStart(5) + ' ms'));
  }
}

main().catch((e) => {
  console.error('measure: ' + (e && e.stack ? e.stack : e));
  process.exit(1);
});
