'use strict';
// The availability page: log in, find an article, see its days as the window's grid draws them.

const $ = (id) => document.getElementById(id);
let token = sessionStorage.getItem('vmdispoToken') || '';
let article = '';
let lastTable = null;
let lastShortages = null;
let pickedDay = ''; // the day whose movements are open, kept over a change of language

// The page's texts and date forms come from the service, in the language chosen here or, before a choice,
// the browser's (the service decides; German when it names neither).
let language = localStorage.getItem('vmdispoLanguage') || '';
let texts = {};
let dateFormat = 'dd.MM.yyyy';
let dayMonthFormat = 'dd.MM.';

// A text of the page in its language, the German one being the key; %1, %2 … take the values.
function t(german, ...values) {
  const text = texts[german] || german;
  return text.replace(/%(\d)/g, (m, n) => (values[n - 1] !== undefined ? String(values[n - 1]) : m));
}

// "2026-12-13" in one of the service's date forms ("dd.MM.yyyy", "dd/MM", …).
function dateText(iso, format = dateFormat) {
  const [y, m, d] = iso.split('-');
  return format.replace('yyyy', y).replace('yy', y.slice(2)).replace('MM', m).replace('dd', d);
}

async function loadTexts() {
  try {
    const response = await fetch('/api/v1/texts',
      { headers: { 'Accept-Language': language || navigator.languages.join(',') } });
    const body = await response.json();
    ({ language, texts, dateFormat, dayMonthFormat } = body);
  } catch (e) {
    texts = {}; // the German the page is written in
  }
  document.documentElement.lang = language || 'de';
  $('language').value = language || 'de';
  document.querySelectorAll('[data-text]').forEach((e) => { e.textContent = t(e.dataset.text); });
  document.querySelectorAll('[data-placeholder]').forEach((e) => { e.placeholder = t(e.dataset.placeholder); });
  document.querySelectorAll('[data-label]').forEach((e) => { e.setAttribute('aria-label', t(e.dataset.label)); });
}

$('language').addEventListener('change', async () => {
  language = $('language').value;
  localStorage.setItem('vmdispoLanguage', language);
  await loadTexts();
  $('message').textContent = '';
  if (lastTable) redrawGrid();
  if (lastShortages) drawShortages(lastShortages);
});

// Colours come as the suite stores them: 0xBBGGRR.
function css(bgr) {
  const r = bgr & 0xff, g = (bgr >> 8) & 0xff, b = (bgr >> 16) & 0xff;
  return '#' + [r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('');
}

// Marks a text of the page that t() looks up where it is shown.
const N = (german) => german;

// The window's bars, bottom to top: field, colour, caption.
const BARS = [
  ['Repar', 0xFFFF00, N('Werkstatt')], ['Sonderstatus', 0x0C85F3, N('Sonderstatus')],
  ['AktivHoch', 0xA9ADFE, N('Ausgegeben (hoch)')], ['AktivNormal', 0x5555FF, N('Ausgegeben')],
  ['AktivNiedrig', 0x0000FF, N('Ausgegeben (niedrig)')], ['InternHoch', 0xFFCCCC, N('Intern (hoch)')],
  ['InternNormal', 0xFF7171, N('Intern')], ['InternNiedrig', 0xFF2424, N('Intern (niedrig)')],
  ['AuftragHoch', 0x8CFFFF, N('Auftrag (hoch)')], ['AuftragNormal', 0x00FFFF, N('Auftrag')],
  ['AuftragNiedrig', 0x0080FF, N('Auftrag (niedrig)')], ['Transport_TRANS_FILIALE', 0xCBCB98, N('Transport')],
  ['Transport_EMPFANGS_HEIMATFILIALE', 0xFF9BFF, N('Transport zurück')], ['AngebotHoch', 0x9DFF9D, N('Angebot (hoch)')],
  ['AngebotNormal', 0x00FF00, N('Angebot')], ['AngebotNiedrig', 0x009D00, N('Angebot (niedrig)')],
  ['dbFremd', 0xA4D1FF, N('Fremd')],
];
const KINDS = { position: N('Auftrag'), transport: N('Transport'), repair: N('Werkstatt'), purchase: N('Bestellung'), production: N('Fertigung') };
const WEEKDAYS = [N('So'), N('Mo'), N('Di'), N('Mi'), N('Do'), N('Fr'), N('Sa')];

function el(tag, text, className) {
  const e = document.createElement(tag);
  if (text !== undefined) e.textContent = text;
  if (className) e.className = className;
  return e;
}

// "2026-12-13" as "13.12.2026", the form the service takes dates in, whatever the language.
const serviceDate = (iso) => iso.split('-').reverse().join('.');
const isoDay = (d) => d.toISOString().slice(0, 10);

async function api(path, options = {}) {
  const headers = Object.assign({ 'Accept-Language': language || 'de' }, options.headers,
    token ? { Authorization: 'Bearer ' + token } : {});
  const response = await fetch(path, Object.assign({}, options, { headers }));
  let body = {};
  try { body = await response.json(); } catch (e) { body = {}; }
  if (response.status === 401 && !path.endsWith('/login')) showLogin(t('Bitte neu anmelden.'));
  if (!response.ok) throw new Error(body.error || t('Fehler %1', response.status));
  return body;
}

function showLogin(message) {
  token = '';
  sessionStorage.removeItem('vmdispoToken');
  $('app').hidden = true;
  $('logout').hidden = true;
  $('who').textContent = '';
  $('login').hidden = false;
  $('loginMessage').textContent = message || '';
}

function showApp(user) {
  $('login').hidden = true;
  $('app').hidden = false;
  $('logout').hidden = false;
  $('who').textContent = user || sessionStorage.getItem('vmdispoUser') || '';
}

$('login').addEventListener('submit', async (event) => {
  event.preventDefault();
  const user = $('user').value.trim();
  try {
    const body = await api('/api/v1/login', {
      method: 'POST', headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ user, password: $('password').value }),
    });
    token = body.token;
    sessionStorage.setItem('vmdispoToken', token);
    sessionStorage.setItem('vmdispoUser', user.toUpperCase());
    $('password').value = '';
    showApp(user.toUpperCase());
    $('search').focus();
  } catch (e) {
    $('loginMessage').textContent = e.message;
  }
});

$('logout').addEventListener('click', async () => {
  try { await api('/api/v1/logout', { method: 'POST' }); } catch (e) { /* ends here anyway */ }
  showLogin('');
});

// The search as you type: the last answer wins, older ones are dropped.
let searchSerial = 0;
let searchTimer = 0;
$('search').addEventListener('input', () => {
  clearTimeout(searchTimer);
  searchTimer = setTimeout(search, 200);
});

async function search() {
  const text = $('search').value.trim();
  const serial = ++searchSerial;
  const list = $('hits');
  if (!text) { list.replaceChildren(); return; }
  try {
    const body = await api('/api/v1/articles?text=' + encodeURIComponent(text));
    if (serial !== searchSerial) return;
    list.replaceChildren(...body.articles.slice(0, 50).map((a) => {
      const item = el('li');
      item.tabIndex = 0;
      item.append(el('b', a.ARTNR), el('span', a.TYP || a.BEZEICHNUNG || ''));
      const pick = () => { $('search').value = a.ARTNR; list.replaceChildren(); showArticle(a.ARTNR); };
      item.addEventListener('click', pick);
      item.addEventListener('keydown', (e) => { if (e.key === 'Enter') pick(); });
      return item;
    }));
    if (!body.articles.length) list.replaceChildren(el('li', t('Kein Artikel gefunden.')));
  } catch (e) {
    if (serial === searchSerial) $('message').textContent = e.message;
  }
}

function period() {
  const p = new URLSearchParams({ from: serviceDate($('from').value), to: serviceDate($('to').value) });
  if ($('branch').value.trim()) p.set('branch', $('branch').value.trim());
  return p;
}

$('show').addEventListener('click', () => showArticle(article || $('search').value.trim()));

async function showArticle(artNr) {
  if (!artNr) { $('message').textContent = t('Bitte zuerst einen Artikel wählen.'); return; }
  article = artNr;
  $('message').textContent = '';
  const p = period();
  p.set('article', artNr);
  try {
    drawGrid(await api('/api/v1/availability?' + p));
  } catch (e) {
    $('message').textContent = e.message;
  }
}

// The grid again in the page's language, with the day that was open.
function redrawGrid() {
  const picked = pickedDay;
  drawGrid(lastTable);
  const i = lastTable.days.findIndex((d) => d.Datum === picked);
  if (i >= 0) showWhy(lastTable.days[i], $('grid').children[i]);
}

function drawGrid(table) {
  pickedDay = '';
  lastTable = table;
  $('gridCard').hidden = false;
  $('why').hidden = true;
  $('gridTitle').textContent = table.branch ? t('%1 – Filiale %2', table.article, table.branch) : table.article;
  $('stockLine').textContent = table.stock.groupWide !== undefined && table.branch
    ? t('Bestand %1, konzernweit %2', table.stock.disposable, table.stock.groupWide)
    : t('Bestand %1', table.stock.disposable);
  const scale = Math.max(table.scaleReference, 1);
  const grid = $('grid');
  grid.replaceChildren(...table.days.map((day) => dayColumn(day, table, scale)));
  const today = grid.querySelector('.today');
  if (today) today.scrollIntoView({ block: 'nearest', inline: 'center' });
  $('legend').replaceChildren(...BARS.filter(([field]) => table.days.some((d) => d[field] > 0))
    .map(([, colour, caption]) => { const s = el('span', t(caption)); s.style.setProperty('--c', css(colour)); return s; }));
}

function dayColumn(day, table, scale) {
  const date = new Date(day.Datum + 'T12:00:00');
  const column = el('div', undefined, 'day');
  if (date.getMonth() % 2) column.classList.add('odd');
  if (day.Datum === table.today) column.classList.add('today');
  const head = el('div', undefined, 'head');
  if (date.getDay() === 0 || date.getDay() === 6) head.classList.add('weekend');
  head.append(el('div', t(WEEKDAYS[date.getDay()])), el('div', dateText(day.Datum, dayMonthFormat)));
  const figure = el('div', String(day.Dispo), 'figure');
  figure.style.background = css(day.StatusCl);
  const bars = el('div', undefined, 'bars');
  let bottom = 0;
  for (const [field, colour] of BARS) {
    const value = day[field];
    if (!(value > 0)) continue;
    const bar = el('div', undefined, 'bar');
    bar.style.bottom = (bottom / scale * 100) + '%';
    bar.style.height = (value / scale * 100) + '%';
    bar.style.background = css(colour);
    bars.append(bar);
    bottom += value;
  }
  const line = el('div', undefined, 'stock');
  line.style.bottom = Math.min(table.stock.disposable / scale * 100, 100) + '%';
  if (day.MengeGefertigtSoll > 0) line.style.background = '#008000';
  bars.append(line);
  if (table.branch && table.stock.groupWide !== undefined) {
    const group = el('div', undefined, 'stock group');
    group.style.bottom = Math.min(table.stock.groupWide / scale * 100, 100) + '%';
    bars.append(group);
  }
  column.append(head, figure, bars);
  column.title = t('%1: %2 frei', dateText(day.Datum), day.Dispo);
  column.addEventListener('click', () => showWhy(day, column));
  return column;
}

// "2026-11-23 08:00" as "23.11.26 08:00": short enough for a phone's row.
function moment(text) {
  const [day, time] = text.split(' ');
  return `${dateText(day, dateFormat.replace('yyyy', 'yy'))} ${time || ''}`.trim();
}

// What uses or adds stock on a day.
function showWhy(day, column) {
  document.querySelectorAll('.day.picked').forEach((d) => d.classList.remove('picked'));
  column.classList.add('picked');
  pickedDay = day.Datum;
  const why = $('why');
  why.hidden = false;
  const title = el('h2', t('%1: %2 frei von %3', dateText(day.Datum), day.Dispo, day.Menge));
  if (!day.items.length) { why.replaceChildren(title, el('p', t('Nichts belegt diesen Tag.'), 'muted')); return; }
  const table = el('table');
  const head = el('tr');
  [t('Art'), t('Nr.'), t('Status'), t('Von'), t('Bis'), t('Menge')]
    .forEach((c, i) => head.append(el('th', c, i === 5 ? 'num' : '')));
  table.append(head);
  for (const item of day.items) {
    const row = el('tr');
    row.append(el('td', KINDS[item.kind] ? t(KINDS[item.kind]) : item.kind), el('td', String(item.nr)), el('td', String(item.status)),
      el('td', moment(item.from)), el('td', moment(item.to)), el('td', String(item.qty), 'num'));
    table.append(row);
  }
  why.replaceChildren(title, table);
}

function drawShortages(rows) {
  lastShortages = rows;
  $('shortageCard').hidden = false;
  $('shortageTable').tBodies[0].replaceChildren(...rows.map((a) => {
    const row = el('tr');
    row.append(el('td', a.article), el('td', a.type || ''), el('td', String(a.lowestDispo), 'num'),
      el('td', a.firstShortDay ? dateText(a.firstShortDay) : ''), el('td', String(a.shortDays), 'num'));
    row.addEventListener('click', () => { $('search').value = a.article; showArticle(a.article); window.scrollTo(0, 0); });
    return row;
  }));
}

$('shortages').addEventListener('click', async () => {
  $('message').textContent = t('Fehlmengen werden gesucht …');
  try {
    const body = await api('/api/v1/shortages?' + period());
    const rows = body.articles || body.shortages || [];
    drawShortages(rows);
    $('message').textContent = rows.length ? '' : t('Keine Fehlmengen im Zeitraum.');
  } catch (e) {
    $('message').textContent = e.message;
  }
});

// Today to four weeks on, as a planner looks first.
const start = new Date();
$('from').value = isoDay(start);
$('to').value = isoDay(new Date(start.getTime() + 27 * 86400000));
loadTexts().then(() => { if (token) showApp(); else showLogin(''); });
