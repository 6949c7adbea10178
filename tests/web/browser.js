// Headless chromium with software WebGL, driven over the DevTools protocol, on a page served
// from a build folder; a fresh profile per run, kept across reloads so IndexedDB survives them.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve.js');

async function open(folder, { width = 960, height = 540 } = {}) {
  const server = await serve(folder, 0, '127.0.0.1');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'web-test-'));
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile, args
  });
  const page = await browser.newPage();
  await page.setViewport({ width, height, hasTouch: true, isLandscape: true, deviceScaleFactor: 1 });
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
  page.on('pageerror', (e) => problems.push('page: ' + e.message));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    page, problems, url, width, height,
    async close() {
      await browser.close();
      server.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  };
}

module.exports = { open };
