// The demo in headless Chromium, for play.sh --web on a machine with no
// display: the page served on 127.0.0.1, shown at a phone's portrait size
// (390 x 844 CSS pixels at a pixel ratio of 3), the demo script played in
// fixed steps; the script's shots and a shot of the whole page are written
// to --shots.
//
//   node play-demo.js --site DIR --shots DIR
'use strict';

const fs = require('fs');
const path = require('path');
const { serve, launch, openPage, started, scriptDone } = require('./lib');

async function main() {
  const args = {};
  for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
  const shots = path.resolve(args.shots);
  fs.rmSync(shots, { recursive: true, force: true });
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve(path.resolve(args.site));
  const base = 'http://127.0.0.1:' + server.address().port + '/';
  console.log('play: serving the game at ' + base);
  const browser = await launch();
  const { page } = await openPage(browser, base, '?fixed&script=/demo/demo.script', null,
                                  { width: 390, height: 844, deviceScaleFactor: 3 });
  await started(page);
  console.log('play: the splash\'s first frame came ' + (await page.evaluate(() => ClinicPage.firstFrameMs)).toFixed(0) +
              ' ms after the page began loading');
  await page.screenshot({ path: path.join(shots, 'page-splash.png') });
  await scriptDone(page, 1800000);
  await page.screenshot({ path: path.join(shots, 'page-end.png') });
  const names = await page.evaluate(() => Module.FS.readdir('/shots').filter((n) => n.endsWith('.png')));
  for (const name of names) {
    const bytes = await page.evaluate((n) => Array.from(Module.FS.readFile('/shots/' + n)), name);
    fs.writeFileSync(path.join(shots, name), Buffer.from(bytes));
  }
  await browser.close();
  server.close();
  console.log('play: the page\'s screenshots in ' + shots + ':');
  for (const n of fs.readdirSync(shots).sort()) console.log('  ' + n);
}

main().catch((e) => {
  console.error('play: the headless demo failed: ' + (e && e.message ? e.message : e));
  process.exit(1);
});
