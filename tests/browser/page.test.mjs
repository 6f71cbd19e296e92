// The web page in Debian's Chromium (headless), against a running vmdispo-server on the demo:
//   VMDISPO_URL=http://127.0.0.1:8480/ node tests/browser/page.test.mjs [picture folder]
// Logs in as DEMO, searches "LS-1", opens LS-1000, checks every day's figure and colour against the
// service's own answer, opens the "why" of a day and the shortage list, at phone and desktop width.
// With a folder, pictures of both widths are written there. Exit code 0 when everything holds.
import puppeteer from 'puppeteer-core';
import assert from 'node:assert/strict';

const url = process.env.VMDISPO_URL;
const chromium = process.env.VMDISPO_CHROMIUM || '/usr/bin/chromium';
const pictures = process.argv[2];
const today = process.env.VMDISPO_TODAY; // yyyy-mm-dd of the demo data, the page's default period start

const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--lang=de-DE'],
});

async function check(width, height, name) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  await page.setViewport({ width, height });
  // German first, whatever languages the headless browser reports; checkEnglish switches.
  await page.evaluateOnNewDocument(() => { if (!localStorage.getItem('vmdispoLanguage')) localStorage.setItem('vmdispoLanguage', 'de'); });
  await page.goto(url, { waitUntil: 'networkidle0' });
  assert.equal(await page.$eval('#show', (e) => e.textContent), 'Verfügbarkeit anzeigen', 'German first');

  await page.type('#user', 'demo');
  await page.type('#password', 'DEMO');
  await page.click('#login button[type=submit]');
  await page.waitForSelector('#app:not([hidden])');

  if (today) {
    await page.$eval('#from', (e, v) => { e.value = v; }, today);
    await page.$eval('#to', (e, v) => {
      const d = new Date(v + 'T12:00:00Z'); d.setUTCDate(d.getUTCDate() + 20); e.value = d.toISOString().slice(0, 10);
    }, today);
  }
  await page.type('#search', 'LS-1');
  await page.waitForFunction(() => [...document.querySelectorAll('#hits li b')].some((b) => b.textContent === 'LS-1000'));
  const hit = await page.evaluateHandle(() => [...document.querySelectorAll('#hits li')].find((li) => li.querySelector('b')?.textContent === 'LS-1000'));
  await hit.click();
  await page.waitForSelector('#gridCard:not([hidden]) .day');

  // The grid against the service's answer for the same period.
  const result = await page.evaluate(async () => {
    const p = new URLSearchParams({
      article: 'LS-1000',
      from: document.getElementById('from').value.split('-').reverse().join('.'),
      to: document.getElementById('to').value.split('-').reverse().join('.'),
    });
    const r = await fetch('/api/v1/availability?' + p, { headers: { Authorization: 'Bearer ' + sessionStorage.getItem('vmdispoToken') } });
    const table = await r.json();
    const shown = [...document.querySelectorAll('#grid .day')].map((d) => ({
      figure: d.querySelector('.figure').textContent,
      colour: getComputedStyle(d.querySelector('.figure')).backgroundColor,
      today: d.classList.contains('today'),
    }));
    return { table, shown };
  });
  const { table, shown } = result;
  assert.equal(shown.length, table.days.length, 'one column per day');
  table.days.forEach((day, i) => {
    assert.equal(shown[i].figure, String(day.Dispo), `figure of ${day.Datum}`);
    const r = day.StatusCl & 0xff, g = (day.StatusCl >> 8) & 0xff, b = (day.StatusCl >> 16) & 0xff;
    assert.equal(shown[i].colour, `rgb(${r}, ${g}, ${b})`, `colour of ${day.Datum}`);
    assert.equal(shown[i].today, day.Datum === table.today, `today mark of ${day.Datum}`);
  });

  // The "why" of the busiest day lists its movements.
  const busiest = table.days.reduce((best, d, i) => (d.items.length > table.days[best].items.length ? i : best), 0);
  const columns = await page.$$('#grid .day');
  await columns[busiest].click();
  await page.waitForSelector('#why:not([hidden])');
  const rows = await page.$$eval('#why tr', (r) => r.length - 1);
  assert.equal(rows, Math.max(table.days[busiest].items.length, -1) || 0, 'one row per movement of the day');

  if (pictures)
    await page.screenshot({ path: `${pictures}/web-${name}.png`, fullPage: true });

  await page.click('#shortages');
  await page.waitForFunction(() => !document.getElementById('shortageCard').hidden ||
    document.getElementById('message').textContent === 'Keine Fehlmengen im Zeitraum.');
  if (name === 'desktop')
    await checkEnglish(page, table);
  assert.deepEqual(problems, [], 'no script errors');
  await page.close();
}

// The language choice: English throughout, the grid redrawn, no German text of the page left on it.
async function checkEnglish(page, table) {
  await page.select('#language', 'en');
  await page.waitForFunction(() => document.getElementById('show').textContent === 'Show availability');
  const found = await page.evaluate(async () => {
    const r = await fetch('/api/v1/texts', { headers: { 'Accept-Language': 'en' } });
    const { texts } = await r.json();
    const german = new Set(Object.entries(texts).filter(([de, en]) => de !== en).map(([de]) => de));
    const shown = [...document.querySelectorAll('body *')].flatMap((e) => [
      e.children.length ? '' : e.textContent.trim(), e.getAttribute('placeholder') || '',
      e.getAttribute('aria-label') || '', e.getAttribute('title') || '']);
    return { left: shown.filter((s) => german.has(s)), lang: document.documentElement.lang,
      firstTitle: document.querySelector('#grid .day').title };
  });
  assert.deepEqual(found.left, [], 'German texts left in English');
  assert.equal(found.lang, 'en');
  const [y, m, d] = table.days[0].Datum.split('-');
  assert.equal(found.firstTitle, `${d}/${m}/${y}: ${table.days[0].Dispo} free`, 'a day in English');
  if (pictures)
    await page.screenshot({ path: `${pictures}/web-english.png`, fullPage: true });
}

try {
  await check(375, 812, 'phone');
  await check(1280, 900, 'desktop');
  console.log('page: ok');
} catch (e) {
  console.error('page: ' + e.message);
  process.exitCode = 1;
} finally {
  await browser.close();
}
