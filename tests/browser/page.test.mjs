// The web page in Debian's Chromium (headless), against a running vmdispo-server on the demo:
//   VMDISPO_URL=http://127.0.0.1:8480/ VMDISPO_CLI=… VMDISPO_INI=<main INI without .INI> \
//     node tests/browser/page.test.mjs [picture folder]
// One browser and one service for the whole file; each case opens its own tab. German and English, at a
// phone's and a laptop's width: the grid against the service's answer, the field and the grid agreeing
// after every sequence, a delayed older answer never winning, the keyboard flow to a day's movements,
// the free list and the order check against vmdispo-cli, nothing wider than the screen. With a folder,
// pictures of the page on a phone are written there. Exit code 0 when everything holds.
import puppeteer from 'puppeteer-core';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const url = process.env.VMDISPO_URL;
const chromium = process.env.VMDISPO_CHROMIUM || 'chromium';
const cli = process.env.VMDISPO_CLI;
const ini = process.env.VMDISPO_INI;
const pictures = process.argv[2];
const today = process.env.VMDISPO_TODAY || new Date().toISOString().slice(0, 10); // the demo's day

const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--lang=de-DE'],
});

// The page's texts as the service gives them, per language.
const textsOf = {};
for (const language of ['de', 'en']) {
  const r = await fetch(new URL('/api/v1/texts', url), { headers: { 'Accept-Language': language } });
  textsOf[language] = await r.json();
}
function T(language, german, ...values) {
  const text = textsOf[language].texts[german] ?? assert.fail(`no page text "${german}"`);
  return text.replace(/%(\d)/g, (m, n) => String(values[n - 1]));
}
function shown(language, iso) {
  const [y, m, d] = iso.split('-');
  return textsOf[language].dateFormat.replace('yyyy', y).replace('MM', m).replace('dd', d);
}
const dotted = (iso) => iso.split('-').reverse().join('.');
function plusDays(iso, n) {
  const d = new Date(iso + 'T12:00:00Z');
  d.setUTCDate(d.getUTCDate() + n);
  return d.toISOString().slice(0, 10);
}
const from = today;
const to = plusDays(today, 20); // crosses into the next year from mid-December on

function runCli(...args) {
  return JSON.parse(execFileSync(cli, [...args, `/K=${ini}`, '/U=DEMO', '/P=DEMO', '--format', 'json'], { encoding: 'utf8' }));
}

const problems = [];

async function open(language, width, { login = true, timezone } = {}) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error' && !/Failed to load resource/.test(m.text())) problems.push(m.text()); });
  await page.setViewport({ width, height: width < 500 ? 740 : 900 });
  if (timezone) await page.emulateTimezone(timezone);
  await page.evaluateOnNewDocument((l) => { localStorage.setItem('vmdispoLanguage', l); }, language);
  await page.goto(url, { waitUntil: 'networkidle0' });
  assert.equal(await page.$eval('#show', (e) => e.textContent), T(language, 'Verfügbarkeit anzeigen'));
  if (login) await logIn(page);
  return page;
}

async function logIn(page) {
  await page.$eval('#user', (e) => { e.value = ''; });
  await page.type('#user', 'demo');
  await page.type('#password', 'DEMO');
  await page.click('#login button[type=submit]');
  try {
    await page.waitForSelector('#app:not([hidden])');
  } catch (e) {
    throw new Error(`no login: "${await page.$eval('#loginMessage', (m) => m.textContent)}"`);
  }
}

async function setPeriod(page, language, first, last) {
  for (const [id, iso] of [['#from', first], ['#to', last]]) {
    await page.$eval(id, (e) => { e.value = ''; });
    await page.type(id, shown(language, iso));
  }
}

async function setField(page, id, text) {
  await page.$eval(id, (e) => { e.value = ''; });
  if (text) await page.type(id, text);
}

// Nothing runs any more: every question answered or refused.
const settled = (page) => page.waitForFunction(() => document.getElementById('progress').hidden &&
  document.body.getAttribute('aria-busy') !== 'true');

async function noWiderThanTheScreen(page, what) {
  const [scroll, client] = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  assert.equal(scroll, client, `nothing wider than the screen: ${what}`);
}

async function pickByKeyboard(page, text, artNr) {
  await setField(page, '#search', text);
  await page.waitForFunction((a) => [...document.querySelectorAll('#hits [role=option] b')].some((b) => b.textContent === a), {}, artNr);
  const index = await page.$$eval('#hits [role=option]', (items, a) => items.findIndex((i) => i.querySelector('b').textContent === a), artNr);
  for (let i = 0; i <= index; ++i) await page.keyboard.press('ArrowDown');
  const activeOption = await page.evaluate(() => {
    const id = document.getElementById('search').getAttribute('aria-activedescendant');
    const option = id && document.getElementById(id);
    return option && option.getAttribute('aria-selected') === 'true' ? option.querySelector('b').textContent : '';
  });
  assert.equal(activeOption, artNr, 'the arrow keys reach the hit');
  await page.keyboard.press('Enter');
}

// What the grid shows and what the field says.
const gridState = (page) => page.evaluate(() => ({
  field: document.getElementById('search').value,
  title: document.getElementById('gridCard').hidden ? '' : document.getElementById('gridTitle').textContent,
  stale: document.getElementById('gridCard').classList.contains('stale'),
  message: document.getElementById('message').textContent,
}));

async function availability(page, params) {
  return page.evaluate(async (p) => {
    const r = await fetch('/api/v1/availability?' + new URLSearchParams(p), { headers: { Authorization: 'Bearer ' + sessionStorage.getItem('vmdispoToken') } });
    return r.json();
  }, params);
}

// --- The grid, its days and their movements, by keyboard ----------------------------------------------------

const LEGEND = { offer: 'Angebot', order: 'Auftrag', internal: 'Intern', issued: 'Aktiv/Ausgegeben', closed: 'Abgeschlossen',
  special: 'Sonderstatus', workshop: 'Werkstatt', transport: 'Transport', purchase: 'Bestellung', production: 'Fertigung' };

async function gridAndMovements(language, width) {
  const page = await open(language, width);
  await setPeriod(page, language, from, to);
  await pickByKeyboard(page, 'LS-1', 'LS-1000');
  await page.waitForSelector('#gridCard:not([hidden]) .day');
  await settled(page);
  const table = await availability(page, { article: 'LS-1000', from: dotted(from), to: dotted(to) });
  const days = await page.$$eval('#grid .day', (columns) => columns.map((d) => ({
    figure: d.querySelector('.figure').textContent,
    colour: getComputedStyle(d.querySelector('.figure')).backgroundColor,
    today: d.classList.contains('today'),
    frame: getComputedStyle(d, '::after').borderTopColor,
    label: d.getAttribute('aria-label'),
    year: d.querySelector('.year').textContent,
  })));
  assert.equal(days.length, table.days.length, 'one column per day');
  const weekdays = ['So', 'Mo', 'Di', 'Mi', 'Do', 'Fr', 'Sa'];
  table.days.forEach((day, i) => {
    assert.equal(days[i].figure, String(day.Dispo), `figure of ${day.Datum}`);
    const r = day.StatusCl & 0xff, g = (day.StatusCl >> 8) & 0xff, b = (day.StatusCl >> 16) & 0xff;
    assert.equal(days[i].colour, `rgb(${r}, ${g}, ${b})`, `colour of ${day.Datum}`);
    assert.equal(days[i].today, day.Datum === table.today, `today mark of ${day.Datum}`);
    if (days[i].today) assert.equal(days[i].frame, 'rgb(0, 120, 215)', 'today framed blue as in the window');
    const weekday = weekdays[new Date(day.Datum + 'T12:00:00Z').getUTCDay()];
    assert.equal(days[i].label, T(language, '%1 %2: %3 frei – Bestand %4, belegt %5', T(language, weekday),
      shown(language, day.Datum), day.Dispo, table.stock.disposable, day.Menge), `free, stock and in use of ${day.Datum}`);
    const crosses = from.slice(0, 4) !== to.slice(0, 4);
    assert.equal(days[i].year, crosses && (i === 0 || day.Datum.endsWith('-01-01')) ? day.Datum.slice(0, 4) : '', `year over ${day.Datum}`);
  });

  // The focus went to the grid; arrows walk to the busiest day, Enter opens its movements.
  const busiest = table.days.reduce((best, d, i) => (d.items.length > table.days[best].items.length ? i : best), 0);
  const start = await page.evaluate(() => [...document.querySelectorAll('#grid .day')].indexOf(document.activeElement));
  assert.ok(start >= 0, 'the focus is on a day after the pick');
  for (let i = start; i < busiest; ++i) await page.keyboard.press('ArrowRight');
  for (let i = start; i > busiest; --i) await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#why:not([hidden])');
  const why = await page.evaluate(() => ({
    heads: [...document.querySelectorAll('#why .movement')].map((m) => ({ name: m.querySelector('.what b').textContent,
      pieces: m.querySelector('.what .pieces')?.textContent || '', who: m.querySelector('.who')?.textContent || '' })),
    top: document.getElementById('why').getBoundingClientRect().top,
    height: window.innerHeight,
  }));
  const items = table.days[busiest].items;
  assert.equal(why.heads.length, items.length, 'one entry per movement of the day');
  assert.deepEqual(await page.evaluate(() => [document.activeElement.dataset.day, document.getElementById('announce').textContent]),
    [table.days[busiest].Datum, await page.$eval('#why h3', (h) => h.textContent)], 'the focus stays on the day, its opening is announced');
  items.forEach((item, i) => {
    assert.equal(why.heads[i].name, `${T(language, LEGEND[item.movement])} ${item.nr}`, `kind of movement ${i}`);
    const count = item.incoming ?? item.qty;
    const pieces = count === 1 ? T(language, '1 Stück') : T(language, '%1 Stück', count);
    if (item.incoming !== undefined) assert.equal(why.heads[i].pieces, T(language, 'Zugang: %1', pieces), `incoming ${i}`);
    else if (item.movement !== 'transport') assert.equal(why.heads[i].pieces, pieces, `pieces of movement ${i}`);
    const event = [item.event, item.venue ? T(language, 'in %1', item.venue) : ''].filter(Boolean).join(' ');
    assert.equal(why.heads[i].who, [item.customer, event].filter(Boolean).join(': '), `customer and event of movement ${i}`);
  });
  assert.ok(why.top >= 0 && why.top < why.height, 'the day\'s movements came into view');
  await noWiderThanTheScreen(page, `grid and movements, ${language} ${width}`);

  // Special status striped, apart from the orange of a low-priority order.
  const striped = await page.$$eval('#legend span', (s) => s.filter((e) => e.classList.contains('striped'))
    .map((e) => getComputedStyle(e, '::before').backgroundImage));
  for (const image of striped) assert.match(image, /repeating-linear-gradient/);

  if (pictures && language === 'de' && width === 375) {
    // A tall phone: the search, the grid and the day's first movements in one picture.
    await page.setViewport({ width, height: 1180 });
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: `${pictures}/screenshot-web-phone.png` });
  }
  if (pictures && language === 'de' && width > 1000) {
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: `${pictures}/screenshot-web-desktop.png` });
  }
  await page.close();
}

// --- Field and grid agree, the latest request wins -------------------------------------------------------------

async function sequences(language, width) {
  const page = await open(language, width);
  await setPeriod(page, language, from, to);
  const cases = [
    { name: 'a pick, then a typed number and the button', steps: async () => {
      await pickByKeyboard(page, 'LS-1', 'LS-1000');
      await settled(page);
      await setField(page, '#search', 'LS-1001');
      await page.click('#show');
    }, article: 'LS-1001' },
    { name: 'an unknown article, then a known one by Enter', steps: async () => {
      await setField(page, '#search', 'XX-9999');
      await page.click('#show');
      await settled(page);
      const refused = await gridState(page);
      assert.equal(refused.title, '', 'no grid for an unknown article');
      assert.ok(refused.message.includes('XX-9999'), `the unknown article is named: ${refused.message}`);
      await setField(page, '#search', 'LS-1000');
      await page.keyboard.press('Escape');
      await page.keyboard.press('Enter');
    }, article: 'LS-1000' },
    { name: 'a typed number in another case', steps: async () => {
      await setField(page, '#search', 'ls-1001');
      await page.keyboard.press('Escape');
      await page.click('#show');
    }, article: 'LS-1001' },
  ];
  for (const c of cases) {
    await c.steps();
    await settled(page);
    const state = await gridState(page);
    assert.equal(state.title, c.article, `grid after ${c.name}`);
    assert.equal(state.field.toUpperCase(), c.article, `field after ${c.name}`);
    assert.equal(state.message, '', `no message left after ${c.name}`);
    assert.equal(state.stale, false, `grid not marked after ${c.name}`);
  }

  // Typing marks the grid as not the field's any more.
  await setField(page, '#search', 'LS-1002');
  await page.keyboard.press('Escape');
  assert.equal((await gridState(page)).stale, true, 'a grid of another article is marked');

  // A slow older answer: LS-1000 held back while LS-1001 is asked for and shown.
  await page.setRequestInterception(true);
  let held = null;
  let heldDone;
  const heldEnds = new Promise((resolve) => { heldDone = resolve; });
  const onRequest = (request) => {
    if (!held && request.url().includes('article=LS-1000')) { held = request; return; }
    request.continue();
  };
  page.on('request', onRequest);
  page.on('requestfinished', (r) => { if (r === held) heldDone(); });
  page.on('requestfailed', (r) => { if (r === held) heldDone(); });
  await setField(page, '#search', 'LS-1000');
  await page.keyboard.press('Escape');
  await page.click('#show');
  await page.waitForFunction(() => !document.getElementById('progress').hidden);
  const busy = await page.evaluate(() => ({ stale: document.getElementById('gridCard').classList.contains('stale'),
    message: document.getElementById('message').textContent }));
  assert.ok(busy.stale, 'the grid is marked while its request runs');
  assert.equal(busy.message, T(language, 'Verfügbarkeit von %1 wird berechnet …', 'LS-1000'), 'what runs is said');
  await setField(page, '#search', 'LS-1001');
  await page.keyboard.press('Escape');
  await page.click('#show');
  await page.waitForFunction(() => document.getElementById('gridTitle').textContent === 'LS-1001' &&
    !document.getElementById('gridCard').classList.contains('stale'));
  try { await held.continue(); } catch (e) { /* the page already cancelled it */ }
  await heldEnds;
  // Whatever the page does with that answer happens in the tasks after it: let them run.
  for (let i = 0; i < 3; ++i) await page.evaluate(() => new Promise((r) => setTimeout(r, 0)));
  assert.equal((await gridState(page)).title, 'LS-1001', 'the delayed older answer never wins');
  page.off('request', onRequest);

  // A service out of reach, said in the page's words; the next answer clears it.
  const refuse = (request) => (request.url().includes('/availability') ? request.abort('connectionrefused') : request.continue());
  page.on('request', refuse);
  await page.click('#show');
  await settled(page);
  let state = await gridState(page);
  assert.equal(state.message, T(language, 'Der Dienst ist nicht erreichbar. Bitte die Verbindung prüfen.'));
  assert.equal(state.title, '', 'no grid stays after a failure');
  page.off('request', refuse);
  await page.setRequestInterception(false);
  await page.click('#show');
  await settled(page);
  state = await gridState(page);
  assert.equal(state.title, 'LS-1001');
  assert.equal(state.message, '', 'a success clears the old error');

  // Refusals the page can see itself, in its own words.
  const refusals = [
    ['31.02.2027', '31/02/2027', from, (v) => T(language, '„%1“ ist kein gültiges Datum.', v)],
    [shown(language, to), shown(language, to), from, () => T(language, 'Das Ende des Zeitraums liegt vor seinem Anfang.')],
  ];
  for (const [german, english, last, message] of refusals) {
    const typed = language === 'de' ? german : english;
    await setField(page, '#from', typed);
    await setField(page, '#to', shown(language, last));
    await page.click('#show');
    await settled(page);
    assert.equal((await gridState(page)).message, message(typed), `refusal of ${typed}`);
  }
  await setPeriod(page, language, from, to);

  // An expired login asks for a new one; the new login shows no old error and no old grid.
  await page.evaluate(() => { token = 'expired'; sessionStorage.setItem('vmdispoToken', 'expired'); });
  await page.click('#show');
  await page.waitForSelector('#login:not([hidden])');
  assert.equal(await page.$eval('#loginMessage', (e) => e.textContent), T(language, 'Die Anmeldung ist abgelaufen. Bitte neu anmelden.'));
  await logIn(page);
  state = await gridState(page);
  assert.deepEqual([state.title, state.field, state.message], ['', '', ''], 'a new login starts empty');
  await pickByKeyboard(page, 'LS-1', 'LS-1000');
  await settled(page);
  await page.click('#logout');
  await page.waitForSelector('#login:not([hidden])');
  await logIn(page);
  state = await gridState(page);
  assert.deepEqual([state.title, state.field], ['', ''], 'after logout nothing of the previous user stays');
  await page.close();
}

// --- Free list and order check, as the CLI answers ---------------------------------------------------------------

async function freeList(language, width) {
  const page = await open(language, width);
  await setPeriod(page, language, from, to);
  const cases = [{ group: 'Licht', min: '2' }, { group: '', min: '40' }];
  for (const c of cases) {
    await setField(page, '#group', c.group);
    await setField(page, '#min', c.min);
    await page.click('#free');
    await settled(page);
    const expected = runCli('free', '--from', dotted(from), '--to', dotted(to), '--min', c.min, ...(c.group ? ['--group', c.group] : []));
    const rows = await page.$$eval('#freeTable tbody tr', (r) => r.map((row) => [...row.cells].map((cell) => cell.textContent)));
    assert.ok(expected.articles.length > 0, 'the demo has free articles');
    assert.deepEqual(rows, expected.articles.map((a) => [a.article, a.type, String(a.lowestDispo), shown(language, a.lowestDay)]),
      `free list ${JSON.stringify(c)}`);
    await noWiderThanTheScreen(page, `free list, ${language} ${width}`);
    if (pictures && language === 'de' && width === 375 && c.group) {
      await page.evaluate(() => document.getElementById('freeForm').scrollIntoView({ block: 'start' }));
      await page.screenshot({ path: `${pictures}/screenshot-web-free.png` });
    }
  }
  // A tap on an article opens its grid for the period.
  const first = await page.$('#freeTable tbody button');
  const artNr = await first.evaluate((b) => b.textContent);
  await first.click();
  await page.waitForFunction((a) => document.getElementById('gridTitle').textContent === a && !document.getElementById('gridCard').classList.contains('stale'), {}, artNr);
  assert.equal(await page.$eval('#search', (e) => e.value), artNr);
  await page.close();
}

async function orderCheck(language, width) {
  const page = await open(language, width);
  const verdicts = { deliverable: 'Auftrag %1: lieferbar', notDeliverable: 'Auftrag %1: nicht lieferbar', notFullyChecked: 'Auftrag %1: nicht vollständig prüfbar' };
  const pieces = (n) => (n === 1 ? T(language, '1 Stück') : T(language, '%1 Stück', n));
  // One short position with what competes, eight of which some are short, one deliverable.
  for (const order of ['10173', '10005', '10175']) {
    await setField(page, '#order', order);
    await page.keyboard.press('Enter');
    await settled(page);
    const expected = runCli('order-check', '--order', order);
    const found = await page.evaluate(() => ({
      title: document.getElementById('orderTitle').textContent,
      positions: [...document.querySelectorAll('#positions > li')].map((li) => ({
        article: li.querySelector('button.link').textContent,
        short: li.classList.contains('short'), refused: li.classList.contains('refused'),
        competing: li.querySelectorAll('details li').length,
        pieces: li.querySelector('.what .pieces').textContent,
        verdict: li.querySelector('.verdict').textContent,
      })),
    }));
    assert.equal(found.title, T(language, verdicts[expected.verdict], order), `verdict of ${order}`);
    assert.deepEqual(found.positions, expected.positions.map((p) => ({
      article: p.article, short: p.short, refused: p.refused, competing: p.competing.length, pieces: pieces(p.quantity),
      verdict: p.refused ? T(language, 'Artikel nicht gefunden: nicht geprüft')
        : p.lowestFree === null ? T(language, 'ohne Zeitraum: belegt nichts')
          : p.short ? T(language, 'es fehlen %1 – am %2 bleiben %3', pieces(p.missing), shown(language, p.worstDay), p.lowestFree)
            : T(language, 'lieferbar – am %1 bleiben %2 frei', shown(language, p.worstDay), p.lowestFree),
    })), `positions of ${order}`);
    await noWiderThanTheScreen(page, `order check, ${language} ${width}`);
  }
  await setField(page, '#order', '4711');
  await page.keyboard.press('Enter');
  await settled(page);
  assert.ok((await page.$eval('#orderMessage', (e) => e.textContent)).includes('4711'), 'an unknown order is named');
  await setField(page, '#order', '10173');
  await page.keyboard.press('Enter');
  await settled(page);
  assert.equal(await page.$eval('#orderMessage', (e) => e.textContent), '', 'the answer clears the old error');
  if (pictures && language === 'de' && width === 375) {
    await page.evaluate(() => document.getElementById('orderForm').scrollIntoView({ block: 'start' }));
    await page.screenshot({ path: `${pictures}/screenshot-web-order.png` });
  }
  // A tap on a position opens its article's grid for the position's period and branch, as the CLI's.
  const position = runCli('order-check', '--order', '10173').positions[0];
  await page.click('#positions button.link');
  await page.waitForFunction((a) => document.getElementById('gridTitle').textContent.startsWith(a) && !document.getElementById('gridCard').classList.contains('stale'), {}, position.article);
  const fields = await page.evaluate(() => ['search', 'from', 'to', 'branch'].map((id) => document.getElementById(id).value));
  assert.deepEqual(fields, [position.article, shown(language, position.from), shown(language, position.to), position.branch]);
  const table = runCli('--article', position.article, '--from', dotted(position.from), '--to', dotted(position.to), '--branch', position.branch);
  const figures = await page.$$eval('#grid .figure', (f) => f.map((e) => e.textContent));
  assert.deepEqual(figures, table.days.map((d) => String(d.Dispo)), 'the position\'s grid as the CLI computes it');
  await page.close();
}

// --- A request not yet booked: lines by article search and quantity, one period and branch for all --------------

async function requestCheck(language, width) {
  const page = await open(language, width);
  const last = plusDays(today, 5);
  await setPeriod(page, language, today, last);
  await setField(page, '#branch', 'ZENT');
  // Nothing to check yet: said, and the search field gets the focus.
  await page.click('#checkRequest');
  assert.equal(await page.$eval('#requestMessage', (e) => e.textContent),
    T(language, 'Noch keine Zeilen: Artikel suchen, Menge eingeben, „Zur Anfrage“.'));
  const wanted = [['LS-1', 'LS-1000', '14'], ['AD-10', 'AD-1001', '2'], ['LS-1', 'LS-1000', '3']];
  for (const [text, artNr, quantity] of wanted) {
    await pickByKeyboard(page, text, artNr);
    await settled(page);
    await page.focus('#quantity');
    await setField(page, '#quantity', quantity);
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'search', 'back to the search for the next line');
  }
  // A line added by mistake is removed by its button.
  await pickByKeyboard(page, 'AD-10', 'AD-1003');
  await settled(page);
  await setField(page, '#quantity', '1');
  await page.click('#addLine');
  assert.equal(await page.$$eval('#requestLines li', (l) => l.length), 4);
  await page.click('#requestLines li:last-child button');
  const listed = await page.$$eval('#requestLines li b', (b) => b.map((e) => e.textContent));
  assert.deepEqual(listed, wanted.map((w) => w[1]));
  // A quantity that is no number is said before anything is asked.
  await setField(page, '#search', 'LS-1000');
  await setField(page, '#quantity', '-1');
  await page.click('#addLine');
  assert.equal(await page.$eval('#requestMessage', (e) => e.textContent), T(language, 'Bitte bei „Menge“ eine Zahl ab 0 eingeben.'));
  await page.click('#checkRequest');
  await settled(page);
  // What check-lines answers for the same lines.
  const folder = mkdtempSync(join(tmpdir(), 'vmdispo-request-'));
  const file = join(folder, 'lines.csv');
  writeFileSync(file, 'article;from;to;quantity;branch\n' +
    wanted.map((w) => `${w[1]};${dotted(today)};${dotted(last)};${w[2]};ZENT\n`).join(''));
  const expected = runCli('check-lines', '--lines', file);
  const verdicts = { deliverable: 'Anfrage: lieferbar', notDeliverable: 'Anfrage: nicht lieferbar', notFullyChecked: 'Anfrage: nicht vollständig prüfbar' };
  const pieces = (n) => (n === 1 ? T(language, '1 Stück') : T(language, '%1 Stück', n));
  const found = await page.evaluate(() => ({
    title: document.getElementById('requestTitle').textContent,
    lines: [...document.querySelectorAll('#checkedLines > li')].map((li) => ({
      article: li.querySelector('button.link').textContent, short: li.classList.contains('short'),
      verdict: li.querySelector('.verdict').textContent,
      sources: [...li.querySelectorAll('.sources')].map((s) => s.textContent),
    })),
  }));
  assert.equal(found.title, T(language, verdicts[expected.verdict]));
  assert.ok(expected.lines.some((l) => l.short && l.sources.branches.length), 'a line is short and has sources');
  assert.deepEqual(found.lines, expected.lines.map((l) => ({
    article: l.article, short: l.short,
    verdict: l.short ? T(language, 'es fehlen %1 – am %2 bleiben %3', pieces(l.missing), shown(language, l.worstDay), l.lowestFree)
      : T(language, 'lieferbar – am %1 bleiben %2 frei', shown(language, l.worstDay), l.lowestFree),
    sources: l.sources ? [
      T(language, 'Andere Filialen: %1', l.sources.branches.map((b) => T(language, '%1: %2 frei', b.branch, b.pieces)).join(', ') || T(language, 'keine')),
      T(language, 'Vorschlag: %1 · fremd anzumieten: %2', l.sources.suggestion.map((g) => `${g.branch} ${g.pieces}`).join(', ') || T(language, 'keine'), l.sources.subHire),
      ...l.sources.incoming.map((i) => T(language, 'Zugang: %1', T(language, '%1 %2 ab %3: %4',
        T(language, i.kind === 'purchase' ? 'Bestellung' : 'Fertigung'), i.number, shown(language, i.day), pieces(i.pieces)))),
    ] : [],
  })), 'the lines as check-lines answers them');
  await noWiderThanTheScreen(page, `request check, ${language} ${width}`);
  if (pictures && language === 'de' && width === 375) {
    await setField(page, '#quantity', '');
    await page.evaluate(() => document.getElementById('requestCard').scrollIntoView({ block: 'start' }));
    await page.screenshot({ path: `${pictures}/screenshot-web-request.png` });
  }
  // A tap on a line opens its article's grid for the period and branch.
  await page.click('#checkedLines button.link');
  await page.waitForFunction((a) => document.getElementById('gridTitle').textContent.startsWith(a) && !document.getElementById('gridCard').classList.contains('stale'), {}, wanted[0][1]);
  await page.close();
}

// --- Small things ---------------------------------------------------------------------------------------------

async function headerSearchAndLanguage(language, width) {
  const page = await open(language, width);
  // A broad search says that more articles exist than are shown.
  await setField(page, '#search', 'L');
  await page.waitForFunction(() => document.getElementById('hitsNote').textContent !== '');
  assert.equal(await page.$eval('#hitsNote', (e) => e.textContent), T(language, 'Mehr als %1 Artikel gefunden: bitte genauer suchen.', 50));
  await page.keyboard.press('Escape');
  // The header holds a user name of ten characters.
  await page.$eval('#who', (e) => { e.textContent = 'WWWWWWWWWW'; });
  await noWiderThanTheScreen(page, `header, ${language} ${width}`);
  const header = await page.$eval('header', (h) => [h.scrollWidth, h.clientWidth]);
  assert.ok(header[0] <= header[1], 'the header fits');
  // Shortages as the CLI lists them, each article a button the keyboard reaches and opens.
  await setPeriod(page, language, from, to);
  await setField(page, '#branch', 'ZENT');
  await page.click('#shortages');
  await settled(page);
  const expected = runCli('shortages', '--from', dotted(from), '--to', dotted(to), '--branch', 'ZENT');
  assert.ok(expected.articles.length > 0, 'the demo runs short in its branch');
  const rows = await page.$$eval('#shortageTable tbody tr', (r) => r.map((row) => [...row.cells].map((c) => c.textContent)));
  assert.deepEqual(rows, expected.articles.map((a) => [a.article, a.type, String(a.lowestDispo), shown(language, a.firstShortDay), String(a.shortDays)]));
  await noWiderThanTheScreen(page, `shortages, ${language} ${width}`);
  await page.focus('#shortageTable tbody button');
  await page.keyboard.press('Enter');
  await page.waitForFunction((a) => document.getElementById('gridTitle').textContent.startsWith(a) &&
    !document.getElementById('gridCard').classList.contains('stale'), {}, expected.articles[0].article);
  // The language switch rewrites the date fields in the new language's form.
  const other = language === 'de' ? 'en' : 'de';
  await page.select('#language', other);
  await page.waitForFunction((text) => document.getElementById('show').textContent === text, {}, T(other, 'Verfügbarkeit anzeigen'));
  assert.deepEqual(await page.evaluate(() => [document.getElementById('from').value, document.getElementById('to').value]),
    [shown(other, from), shown(other, to)], 'date fields in the page\'s language');
  await page.close();
}

// The default period starts on the local day, never UTC's: far west and far east of Greenwich.
async function localDay() {
  for (const timezone of ['Etc/GMT+12', 'Pacific/Kiritimati']) {
    const page = await open('de', 375, { login: false, timezone });
    const local = new Intl.DateTimeFormat('en-CA', { timeZone: timezone, year: 'numeric', month: '2-digit', day: '2-digit' }).format(new Date());
    assert.equal(await page.$eval('#from', (e) => e.value), shown('de', local), `default start in ${timezone}`);
    await page.close();
  }
}

// In English every text of the page is English, with the grid and a day's movements open.
async function noGermanInEnglish() {
  const page = await open('en', 1366);
  await setPeriod(page, 'en', from, to);
  await pickByKeyboard(page, 'LS-1', 'LS-1000');
  await settled(page);
  await page.keyboard.press('Enter');
  const german = new Set(Object.entries(textsOf.en.texts).filter(([de, en]) => de !== en).map(([de]) => de));
  const left = await page.evaluate((g) => {
    const set = new Set(g);
    return [...document.querySelectorAll('body *')].flatMap((e) => [
      e.children.length ? '' : e.textContent.trim(), e.getAttribute('placeholder') || '',
      e.getAttribute('aria-label') || '', e.getAttribute('title') || '']).filter((s) => set.has(s));
  }, [...german]);
  assert.deepEqual(left, [], 'German texts left in English');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  await page.close();
}

const cases = [];
for (const language of ['de', 'en']) {
  for (const width of [375, 1366]) {
    cases.push([`grid and movements ${language} ${width}`, () => gridAndMovements(language, width)]);
    cases.push([`free list ${language} ${width}`, () => freeList(language, width)]);
    cases.push([`order check ${language} ${width}`, () => orderCheck(language, width)]);
    cases.push([`request check ${language} ${width}`, () => requestCheck(language, width)]);
    cases.push([`header, search and language ${language} ${width}`, () => headerSearchAndLanguage(language, width)]);
  }
  cases.push([`sequences ${language}`, () => sequences(language, language === 'de' ? 375 : 1366)]);
}
// The narrowest phone: every view still fits.
cases.push(['grid and movements at 320 px', () => gridAndMovements('de', 320)]);
cases.push(['free list at 320 px', () => freeList('en', 320)]);
cases.push(['order check at 320 px', () => orderCheck('de', 320)]);
cases.push(['request check at 320 px', () => requestCheck('en', 320)]);
cases.push(['header at 320 px', () => headerSearchAndLanguage('en', 320)]);
cases.push(['local day', localDay]);
cases.push(['no German in English', noGermanInEnglish]);

// VMDISPO_CASES=<regular expression> runs only the cases whose names match.
const only = new RegExp(process.env.VMDISPO_CASES || '');
let failed = 0;
for (const [name, run] of cases.filter(([name]) => only.test(name))) {
  try {
    await run();
    console.log(`ok: ${name}`);
  } catch (e) {
    failed += 1;
    console.error(`FAILED: ${name}: ${e.message}`);
  }
}
if (problems.length) {
  failed += 1;
  console.error('FAILED: script errors: ' + problems.join(' | '));
}
await browser.close();
console.log(`${cases.filter(([name]) => only.test(name)).length - failed} passed, ${failed} failed`);
process.exitCode = failed ? 1 : 0;
