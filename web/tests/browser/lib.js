// What the browser tests and the headless demo share: a static file server
// for the built page, Debian's Chromium through puppeteer-core, and touches
// through the DevTools protocol.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

// --- A static file server ---------------------------------------------------
//
// /            the site as built
// /missing/    the site without clinic.data (404)
// /damaged/    the site with one byte of clinic.data flipped
// /scripts/    this folder's test scripts
const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.json': 'application/json',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.script': 'text/plain', '.png': 'image/png',
};

function serve(site) {
  const server = http.createServer((req, res) => {
    let url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    let variant = '';
    for (const v of ['/missing/', '/damaged/']) {
      if (url.startsWith(v)) {
        variant = v;
        url = '/' + url.slice(v.length);
      }
    }
    let root = site;
    if (url.startsWith('/scripts/')) {
      root = path.join(__dirname, 'scripts');
      url = url.slice('/scripts'.length);
    }
    if (url.endsWith('/')) url += 'index.html';
    const file = path.join(root, path.normalize(url));
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile() ||
        (variant === '/missing/' && url === '/clinic.data')) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found');
      return;
    }
    let body = fs.readFileSync(file);
    if (variant === '/damaged/' && url === '/clinic.data') {
      body = Buffer.from(body);
      body[body.length >> 1] ^= 0x5a;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// --- The browser ------------------------------------------------------------

function chromiumPath() {
  if (process.env.CLINIC_CHROMIUM) return process.env.CLINIC_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', 'command -v ' + name]).toString().trim();
    } catch (e) { /* next */ }
  }
  throw new Error('no Chromium on PATH (set CLINIC_CHROMIUM)');
}

async function launch() {
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-sandbox',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows', '--autoplay-policy=no-user-gesture-required',
  ];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, protocolTimeout: 900000 });
}

// A fresh profile (its own IndexedDB) with the game's page open at 320 x 480.
async function openPage(browser, base, query, context, size) {
  context = context || (await browser.createBrowserContext());
  const page = await context.newPage();
  const s = size || { width: 320, height: 480, deviceScaleFactor: 1 };
  await page.setViewport({ width: s.width, height: s.height, deviceScaleFactor: s.deviceScaleFactor, hasTouch: true });
  await page.goto(base + query, { waitUntil: 'load' });
  return { page, context };
}

async function waitFor(page, predicate, timeoutMs, arg) {
  await page.waitForFunction(predicate, { timeout: timeoutMs, polling: 100 }, arg);
}

async function started(page) {
  await waitFor(page, () => window.ClinicPage && (ClinicPage.firstFrameMs !== null || ClinicPage.failure), 60000);
  const failure = await page.evaluate(() => ClinicPage.failure);
  if (failure) throw new Error('the page failed: ' + failure);
}

async function scriptDone(page, timeoutMs) {
  await waitFor(page, () => ClinicPage.scriptFailures !== null || ClinicPage.failure, timeoutMs);
  const r = await page.evaluate(() => ({ failures: ClinicPage.scriptFailures, failure: ClinicPage.failure }));
  if (r.failure) throw new Error('the page failed: ' + r.failure);
  if (r.failures) throw new Error(r.failures + ' shots could not be written');
}

// Touches as a phone's screen sends them, through the DevTools protocol.
// Layout units (768 x 1024, origin bottom left) to the canvas's CSS pixels.
function layoutToCss(x, y, cssWidth, cssHeight) {
  return { x: (x / 768) * cssWidth, y: (1 - y / 1024) * cssHeight };
}

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id === undefined ? i : p.id })),
  });
}

async function frames(page, n) {
  for (let i = 0; i < n; i++) await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
}

module.exports = { serve, launch, openPage, waitFor, started, scriptDone, layoutToCss, touch, frames };
