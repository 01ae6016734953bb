// Drives the evaluation report in headless Chromium with a routed platform:
// node report_driver.mjs <report folder> <jquery file>. Prints one JSON line.
import { chromium } from 'playwright-core';
import { readFileSync } from 'node:fs';
import { launchOptions } from '../web/config.mjs';

const [folder, jquery] = process.argv.slice(2);
const reply = {
  users: {
    a: { id: 7, firstname: "Ana 'x", lastname: '<b>Bold</b>', groups: 'Group 1' },
    b: { id: 8, firstname: 'Xosé', lastname: 'Abad', groups: 'Group 1' },
    c: { id: 9, firstname: 'Eva', lastname: 'Cid', groups: 'B team' },
  },
  plexon_jobs: {
    1: { userid: 7, activity: 0, datajob: '01/02/2026 10:00', state: 'ok', points: '80', attemps: '2', hstart: '10:00', hend: '10:05' },
    2: { userid: 7, activity: 0, datajob: '02/02/2026 11:00', state: 'weird', points: '30', attemps: '1', hstart: '11:00', hend: '11:02' },
    3: { userid: 7, activity: 0, datajob: '02/02/2026 11:00', state: 'erro', points: '40', attemps: '3', hstart: '11:03', hend: '11:04' },
  },
  coursename: 'Course', name: 'Sopa', usertype: 'teacher',
};
const posts = [];
let deleteFails = true;
const browser = await chromium.launch(launchOptions);
try {
  const page = await browser.newPage();
  page.on('dialog', d => { posts.push({ alert: d.message() }); d.dismiss(); });
  await page.route('http://report.test/**', route => {
    const url = new URL(route.request().url());
    if (url.pathname === '/mod/plexon/plexon_lib.php') {
      const form = Object.fromEntries(new URLSearchParams(route.request().postData() || ''));
      posts.push(form);
      if (form.action === 'del_job' && deleteFails) return route.fulfill({ status: 500, body: '' });
      return route.fulfill({ contentType: 'application/json', body: JSON.stringify(form.action === 'get_eval' ? reply : { ok: 1 }) });
    }
    if (url.pathname.endsWith('/jquery.js')) return route.fulfill({ contentType: 'text/javascript', body: readFileSync(jquery) });
    if (url.pathname.endsWith('/jquery-ui.min.js')) return route.fulfill({ contentType: 'text/javascript', body: '' });
    const file = url.pathname.split('/').pop();
    try {
      const types = { htm: 'text/html', css: 'text/css', js: 'text/javascript' };
      return route.fulfill({ contentType: types[file.split('.').pop()] || 'application/octet-stream', body: readFileSync(folder + file) });
    } catch { return route.fulfill({ status: 404, body: '' }); }
  });
  await page.goto('http://report.test/avalia/avalia.htm');
  await page.waitForSelector('#infoTable table');
  const result = {};
  result.title = await page.textContent('#titulo');
  result.boldNames = await page.$$eval('tr.tr_user td:nth-child(2) b', els => els.map(e => e.textContent));
  result.injected = await page.$$eval('#infoTable b b', els => els.length);
  result.groups = await page.$$eval('tr.tr_group', els => els.map(e => e.textContent));
  result.attemptRows = await page.$$eval('tr.info_user', els => els.map(e => e.textContent));
  result.userCells = await page.$$eval('tr.tr_user', els => els.map(e => Array.from(e.cells).slice(2).map(c => c.textContent).join('|')));
  result.icons = await page.$$eval('#infoTable table table img', els => els.map(e => e.getAttribute('src')));
  result.headers = await page.$$eval('#infoTable table table th', els => els.slice(0, 6).map(e => e.textContent));
  // Clicking "Group 1" hides its two learners and nobody else.
  await page.click('tr.tr_group >> nth=1');
  result.visibleUsers = await page.$$eval('tr.tr_user', els => els.filter(e => e.style.display !== 'none').length);
  await page.click('tr.tr_group >> nth=1');
  // The group click hid the attempt rows; a click on the learner shows them again.
  await page.click('tr.tr_user >> nth=1');
  // A refused deletion keeps the rows and tells the teacher; an accepted one removes them.
  const before = await page.$$eval('tr.info_user', els => els.length);
  // The refusal is handled once the page has told the teacher.
  const told = page.waitForEvent('dialog');
  await page.click('.cancelBut >> nth=0');
  await told;
  result.afterFailedDelete = (await page.$$eval('tr.info_user', els => els.length)) - before;
  deleteFails = false;
  await page.click('.cancelBut >> nth=0');
  await page.waitForFunction(n => document.querySelectorAll('tr.info_user').length === n - 1, before);
  result.afterDelete = (await page.$$eval('tr.info_user', els => els.length)) - before;
  result.posts = posts;
  console.log(JSON.stringify(result));
} finally {
  await browser.close();
}
