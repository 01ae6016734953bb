import { chromium } from 'playwright-core';
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium-headless-shell', headless: true });
const page = await browser.newPage();
const hist = {}; let worst = null;
const N = +process.argv[2] || 300;
for (let r = 0; r < N; r++) {
  await page.goto('file:///work/main/build/web-pages/clasifi/sort/sort.htm');
  await page.waitForFunction(() => typeof txt_G !== 'undefined' && $('#plexonBoard li.bGame').length > 0);
  const m = await page.evaluate(() => {
    const count = {};
    for (let k = 0; k < 1000; k++) { randomSort(); count[ram_G.join()] = (count[ram_G.join()] || 0) + 1; }
    return [Math.max(...Object.values(count)), Object.keys(count).length, ram_G.length];
  });
  hist[m[0]] = (hist[m[0]] || 0) + 1;
  if (!worst || m[0] > worst[0]) worst = m;
}
console.log(hist, worst);
await browser.close();
