'use strict';
// The availability page: log in, find an article, see its days as the window's grid draws them; the
// shortages, the free articles of a period and the check of an order.

const $ = (id) => document.getElementById(id);
let token = sessionStorage.getItem('vmdispoToken') || '';

// The answers on screen, drawn again in a new language; each belongs to the request that brought it.
let shown = { table: null, shortages: null, free: null, order: null, request: null };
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

// Marks a text of the page that t() looks up where it is shown.
const N = (german) => german;

// "2026-12-13" in one of the service's date forms ("dd.MM.yyyy", "dd/MM", …).
function dateText(iso, format = dateFormat) {
  const [y, m, d] = iso.split('-');
  return format.replace('yyyy', y).replace('yy', y.slice(2)).replace('MM', m).replace('dd', d);
}

// The local calendar day, never UTC's: west of Greenwich the evening is still today.
function isoDay(date) {
  const p = (n) => String(n).padStart(2, '0');
  return `${date.getFullYear()}-${p(date.getMonth() + 1)}-${p(date.getDate())}`;
}

function addDays(iso, days) {
  const d = new Date(iso + 'T12:00:00');
  d.setDate(d.getDate() + days);
  return isoDay(d);
}

// A date as people type it, day first in both languages: "1.3.2027", "01/03/27", "1.3." (the 1 March
// nearest today), "010327", "01032027" or "2027-03-01". The ISO day, or '' for no date.
function parseDate(text) {
  const s = text.trim();
  let y, m, d;
  let parts = s.match(/^(\d{4})-(\d{1,2})-(\d{1,2})$/);
  if (parts) [, y, m, d] = parts.map(Number);
  else if ((parts = s.match(/^(\d{1,2})[./-](\d{1,2})[./-]?(\d{2}|\d{4})?$/))) [, d, m, y] = parts.map(Number);
  else if ((parts = s.match(/^(\d{2})(\d{2})(\d{2}|\d{4})$/))) [, d, m, y] = parts.map(Number);
  else return '';
  const today = new Date();
  if (y === undefined || Number.isNaN(y)) {
    // The year that brings the day nearest to today.
    const candidates = [-1, 0, 1].map((k) => new Date(today.getFullYear() + k, m - 1, d, 12));
    const best = candidates.reduce((a, b) => (Math.abs(b - today) < Math.abs(a - today) ? b : a));
    if (best.getMonth() !== m - 1 || best.getDate() !== d) return '';
    return isoDay(best);
  }
  if (y < 100) y += 2000;
  const date = new Date(y, m - 1, d, 12);
  if (date.getFullYear() !== y || date.getMonth() !== m - 1 || date.getDate() !== d) return '';
  return isoDay(date);
}

// The date fields hold the page's form; their ISO day is kept beside, so a language switch rewrites them.
function setDateField(input, iso) {
  input.dataset.iso = iso;
  input.value = iso ? dateText(iso) : '';
}

function readDateField(input) {
  const iso = parseDate(input.value);
  if (iso) setDateField(input, iso);
  return iso;
}

function applyTexts() {
  document.documentElement.lang = language || 'de';
  $('language').value = language || 'de';
  document.querySelectorAll('[data-text]').forEach((e) => { e.textContent = t(e.dataset.text); });
  document.querySelectorAll('[data-placeholder]').forEach((e) => { e.placeholder = t(e.dataset.placeholder); });
  document.querySelectorAll('[data-label]').forEach((e) => { e.setAttribute('aria-label', t(e.dataset.label)); });
  const form = dateFormat.replace('yyyy', t('JJJJ')).replace('MM', t('MM')).replace('dd', t('TT'));
  for (const input of [$('from'), $('to')]) {
    input.placeholder = form;
    input.setAttribute('aria-description', t('Datum als %1', form));
    const iso = parseDate(input.value) || input.dataset.iso || '';
    if (iso) setDateField(input, iso);
  }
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
  applyTexts();
}

$('language').addEventListener('change', async () => {
  // The fields keep what was typed in the old language's form.
  for (const input of [$('from'), $('to')]) readDateField(input);
  language = $('language').value;
  localStorage.setItem('vmdispoLanguage', language);
  await loadTexts();
  for (const id of ['message', 'freeMessage', 'orderMessage']) say(id, '');
  redrawAll();
});

// Colours come as the suite stores them: 0xBBGGRR.
function css(bgr) {
  const r = bgr & 0xff, g = (bgr >> 8) & 0xff, b = (bgr >> 16) & 0xff;
  return '#' + [r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('');
}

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
// Sonderstatus and "Auftrag (niedrig)" are both orange: the special status is striped to tell them apart.
const STRIPED = new Set(['Sonderstatus']);

// What a movement is, as the window's colour legend names it; transports by their kind as the transports
// page names them.
const MOVEMENTS = {
  offer: N('Angebot'), order: N('Auftrag'), internal: N('Intern'), issued: N('Aktiv/Ausgegeben'),
  closed: N('Abgeschlossen'), special: N('Sonderstatus'), workshop: N('Werkstatt'), transport: N('Transport'),
  purchase: N('Bestellung'), production: N('Fertigung'),
};
const TRANSPORTS = { 1: N('Transport SendeAuftrag'), 2: N('Transport EmpfangsAuftrag'),
  3: N('RückTransport SendeAuftrag'), 4: N('RückTransport EmpfangsAuftrag') };
// An order position's status in words.
const STATUS = { 1: N('ausgegeben'), 2: N('Auftrag'), 3: N('Angebot'), 4: N('interner Auftrag'), 6: N('abgeschlossen') };
const WEEKDAYS = [N('So'), N('Mo'), N('Di'), N('Mi'), N('Do'), N('Fr'), N('Sa')];

function movementName(key, status, transportKind) {
  if (key === 'transport' && TRANSPORTS[transportKind]) return t(TRANSPORTS[transportKind]);
  if (MOVEMENTS[key]) return t(MOVEMENTS[key]);
  return t('Status %1', status);
}

function el(tag, text, className) {
  const e = document.createElement(tag);
  if (text !== undefined && text !== null) e.textContent = text;
  if (className) e.className = className;
  return e;
}

// "2026-12-13" as "13.12.2026", the form the service takes dates in, whatever the language.
const serviceDate = (iso) => iso.split('-').reverse().join('.');

// Figures as the CLI writes them; "inf" and "nan" come as strings.
const figure = (v) => String(v);
const pieces = (v) => (v === 1 ? t('1 Stück') : t('%1 Stück', figure(v)));

// --- Talking to the service -------------------------------------------------------------------------------

class PageError extends Error {}

// A failure in the page's own words and language: the service's sentence only where it says what a person
// can act on (an unknown article, branch or order, a right, a wait), never a parameter or a status line.
function failure(status, serviceText) {
  const plain = typeof serviceText === 'string' && serviceText && !/--|=|\/api\//.test(serviceText);
  switch (status) {
  case 401: return t('Die Anmeldung ist abgelaufen. Bitte neu anmelden.');
  case 403: case 404: case 429:
    if (plain) return serviceText;
    return status === 429 ? t('Zu viele Versuche. Bitte etwas warten.') : t('Das ist nicht zu finden oder nicht erlaubt.');
  case 400: return t('Die Angaben wurden nicht angenommen. Bitte prüfen.');
  case 500: return t('Die Daten konnten nicht vollständig gelesen werden. Bitte noch einmal versuchen.');
  case 503: return t('Der Dienst kann gerade nicht antworten. Bitte gleich noch einmal versuchen.');
  default: return t('Fehler %1', status);
  }
}

async function api(path, options = {}) {
  const headers = Object.assign({ 'Accept-Language': language || 'de' }, options.headers,
    token ? { Authorization: 'Bearer ' + token } : {});
  let response;
  let body = null;
  try {
    response = await fetch(path, Object.assign({}, options, { headers }));
    try { body = await response.json(); } catch (e) { if (e.name === 'AbortError') throw e; body = null; }
  } catch (e) {
    if (e.name === 'AbortError') throw e;
    throw new PageError(t('Der Dienst ist nicht erreichbar. Bitte die Verbindung prüfen.'));
  }
  if (response.status === 401 && !path.endsWith('/login')) {
    showLogin(failure(401));
    throw new PageError('');
  }
  if (!response.ok) throw new PageError(failure(response.status, body && body.error));
  if (!body) throw new PageError(failure(500));
  return body;
}

// One request at a time per question: a new one cancels the one before, and an answer that is not the
// latest's is dropped, however late it comes.
const running = new Map(); // question -> { controller }

async function latest(question, request) {
  const old = running.get(question);
  if (old) old.controller.abort();
  const mine = { controller: new AbortController() };
  running.set(question, mine);
  showProgress();
  const { path, method, body: sent } = typeof request === 'string' ? { path: request } : request;
  try {
    const body = await api(path, method ? { signal: mine.controller.signal, method, body: sent,
      headers: { 'Content-Type': 'application/json' } } : { signal: mine.controller.signal });
    return running.get(question) === mine ? body : null;
  } catch (e) {
    if (running.get(question) !== mine || e.name === 'AbortError') return null;
    throw e;
  } finally {
    if (running.get(question) === mine) running.delete(question);
    showProgress();
  }
}

function cancel(question) {
  const old = running.get(question);
  if (old) { old.controller.abort(); running.delete(question); }
  showProgress();
}

// A thin bar at the top while anything runs; each question says in its own place what it waits for.
function showProgress() {
  $('progress').hidden = ![...running.keys()].some((q) => q !== 'search');
  document.body.setAttribute('aria-busy', String(running.size > 0));
}

function say(id, text, kind = 'error') {
  const e = $(id);
  e.textContent = text;
  e.className = 'message ' + (text ? kind : '');
}

// --- Login ------------------------------------------------------------------------------------------------

function showLogin(message) {
  token = '';
  sessionStorage.removeItem('vmdispoToken');
  sessionStorage.removeItem('vmdispoUser');
  for (const question of [...running.keys()]) cancel(question);
  $('app').hidden = true;
  $('logout').hidden = true;
  $('who').textContent = '';
  $('login').hidden = false;
  $('loginMessage').textContent = message || '';
}

// A new login starts empty: nothing of the previous user's questions stays on screen.
function clearAnswers() {
  shown = { table: null, shortages: null, free: null, order: null, request: null };
  requestLines = [];
  $('requestLines').replaceChildren();
  pickedDay = '';
  $('search').value = '';
  closeHits();
  $('hitsNote').textContent = '';
  $('order').value = '';
  for (const id of ['gridCard', 'shortageCard', 'freeCard', 'orderCard', 'requestCard']) $(id).hidden = true;
  for (const id of ['message', 'freeMessage', 'orderMessage', 'requestMessage']) say(id, '');
  $('grid').replaceChildren();
  $('why').replaceChildren();
}

function showApp(user) {
  $('login').hidden = true;
  $('loginMessage').textContent = '';
  $('app').hidden = false;
  $('logout').hidden = false;
  $('who').textContent = user || sessionStorage.getItem('vmdispoUser') || '';
  $('who').title = $('who').textContent;
}

$('login').addEventListener('submit', async (event) => {
  event.preventDefault();
  const user = $('user').value.trim();
  $('loginMessage').textContent = '';
  try {
    const body = await api('/api/v1/login', {
      method: 'POST', headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ user, password: $('password').value }),
    });
    token = body.token;
    sessionStorage.setItem('vmdispoToken', token);
    sessionStorage.setItem('vmdispoUser', user.toUpperCase());
    $('password').value = '';
    clearAnswers();
    showApp(user.toUpperCase());
    $('search').focus();
  } catch (e) {
    $('loginMessage').textContent = e.message;
  }
});

// The page is left at once; the service is told after, with the token that ends.
$('logout').addEventListener('click', () => {
  const ending = token;
  clearAnswers();
  showLogin('');
  $('user').focus();
  fetch('/api/v1/logout', { method: 'POST', headers: { Authorization: 'Bearer ' + ending } }).catch(() => {});
});

// --- Article search: a combobox with its list -----------------------------------------------------------

const SHOWN_HITS = 50;
let hits = [];
let active = -1;
let searchTimer = 0;

function closeHits() {
  clearTimeout(searchTimer);
  cancel('search');
  hits = [];
  active = -1;
  $('hits').replaceChildren();
  $('hits').hidden = true;
  $('search').setAttribute('aria-expanded', 'false');
  $('search').removeAttribute('aria-activedescendant');
}

function setActive(index) {
  const items = $('hits').querySelectorAll('[role=option]');
  active = items.length ? (index + items.length) % items.length : -1;
  items.forEach((item, i) => item.setAttribute('aria-selected', String(i === active)));
  if (active >= 0) {
    $('search').setAttribute('aria-activedescendant', items[active].id);
    items[active].scrollIntoView({ block: 'nearest' });
  } else {
    $('search').removeAttribute('aria-activedescendant');
  }
}

$('search').addEventListener('input', () => {
  clearTimeout(searchTimer);
  searchTimer = setTimeout(search, 200);
  markStale();
});

$('search').addEventListener('keydown', (e) => {
  const open = !$('hits').hidden && hits.length > 0;
  if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
    e.preventDefault();
    if (open) setActive(active < 0 && e.key === 'ArrowUp' ? -1 : active + (e.key === 'ArrowDown' ? 1 : -1));
    else if ($('search').value.trim()) search();
  } else if (e.key === 'Enter' && open && active >= 0) {
    e.preventDefault();
    pick(hits[active].ARTNR);
  } else if (e.key === 'Escape' && open) {
    e.preventDefault();
    closeHits();
  }
});

async function search() {
  const text = $('search').value.trim();
  if (!text) { closeHits(); $('hitsNote').textContent = ''; return; }
  let body;
  try {
    // One more than shown tells whether more articles exist.
    body = await latest('search', '/api/v1/articles?' + new URLSearchParams({ text, limit: SHOWN_HITS + 1 }));
  } catch (e) {
    say('message', e.message);
    return;
  }
  if (!body || $('search').value.trim() !== text) return;
  const articles = body.articles || [];
  hits = articles.slice(0, SHOWN_HITS);
  active = -1;
  const list = $('hits');
  list.replaceChildren(...hits.map((a, i) => {
    const item = el('li');
    item.id = 'hit-' + i;
    item.setAttribute('role', 'option');
    item.setAttribute('aria-selected', 'false');
    item.append(el('b', a.ARTNR), el('span', a.TYP || a.BEZEICHNUNG || ''));
    // Keeps the focus in the field: a tap on the list must not blur it first.
    item.addEventListener('mousedown', (e) => e.preventDefault());
    item.addEventListener('click', () => pick(a.ARTNR));
    return item;
  }));
  list.hidden = hits.length === 0;
  $('search').setAttribute('aria-expanded', String(hits.length > 0));
  $('search').removeAttribute('aria-activedescendant');
  $('hitsNote').textContent = !articles.length ? t('Kein Artikel gefunden.')
    : articles.length > SHOWN_HITS ? t('Mehr als %1 Artikel gefunden: bitte genauer suchen.', SHOWN_HITS)
      : '';
}

function pick(artNr) {
  $('search').value = artNr;
  closeHits();
  $('hitsNote').textContent = '';
  showArticle(artNr, true);
}

document.addEventListener('click', (e) => {
  if (!e.target.closest('.combo')) { closeHits(); }
});

// --- The period ---------------------------------------------------------------------------------------------

// The period of the fields, or a message in the page's words when they hold none.
function readPeriod(messageId) {
  const from = readDateField($('from'));
  const to = readDateField($('to'));
  const bad = !from ? $('from') : !to ? $('to') : null;
  if (bad) {
    say(messageId, bad.value.trim() ? t('„%1“ ist kein gültiges Datum.', bad.value.trim())
      : t('Bitte ein Datum eingeben.'));
    bad.focus();
    return null;
  }
  if (to < from) {
    say(messageId, t('Das Ende des Zeitraums liegt vor seinem Anfang.'));
    $('to').focus();
    return null;
  }
  const p = new URLSearchParams({ from: serviceDate(from), to: serviceDate(to) });
  if ($('branch').value.trim()) p.set('branch', $('branch').value.trim());
  return p;
}

for (const id of ['from', 'to', 'branch']) $(id).addEventListener('input', markStale);
for (const id of ['from', 'to']) {
  $(id).addEventListener('change', () => { if (parseDate($(id).value)) readDateField($(id)); });
}

// --- The grid -----------------------------------------------------------------------------------------------

// The field is the truth: the button shows the article typed there now.
$('periodForm').addEventListener('submit', (e) => {
  e.preventDefault();
  closeHits();
  showArticle($('search').value.trim(), document.activeElement === $('search'));
});

async function showArticle(artNr, focusGrid = false) {
  if (!artNr) {
    say('message', t('Bitte zuerst einen Artikel wählen.'));
    $('search').focus();
    return;
  }
  const p = readPeriod('message');
  if (!p) return;
  p.set('article', artNr);
  const card = $('gridCard');
  card.classList.add('stale');
  card.setAttribute('aria-busy', 'true');
  say('message', t('Verfügbarkeit von %1 wird berechnet …', artNr), 'busy');
  let table;
  try {
    table = await latest('grid', '/api/v1/availability?' + p);
  } catch (e) {
    shown.table = null;
    card.hidden = true;
    card.removeAttribute('aria-busy');
    say('message', e.message);
    return;
  }
  if (!table) return; // a newer request took over
  card.removeAttribute('aria-busy');
  say('message', '');
  drawGrid(table);
  if (focusGrid && (document.activeElement === $('search') || document.activeElement === document.body)) {
    const current = $('grid').querySelector('[tabindex="0"]');
    if (current) current.focus();
  }
}

// The grid stays, marked, while the fields no longer ask for what it shows.
function markStale() {
  const table = shown.table;
  if (!table || $('gridCard').hidden || running.has('grid')) return;
  const asked = $('search').value.trim().toUpperCase() === table.article.toUpperCase() &&
    parseDate($('from').value) === table.from && parseDate($('to').value) === table.to &&
    $('branch').value.trim().toUpperCase() === (table.branch || '').toUpperCase();
  $('gridCard').classList.toggle('stale', !asked);
  $('staleNote').hidden = asked;
  $('staleNote').textContent = asked ? '' : t('Die Anzeige gilt noch für %1. „Verfügbarkeit anzeigen“ zeigt die Eingaben.', table.article);
}

function redrawAll() {
  if (shown.table) {
    const picked = pickedDay;
    drawGrid(shown.table);
    const i = shown.table.days.findIndex((d) => d.Datum === picked);
    if (i >= 0) showWhy(shown.table.days[i], $('grid').children[i], false);
  }
  if (shown.shortages) drawShortages(shown.shortages);
  if (shown.free) drawFree(shown.free);
  if (shown.order) drawOrder(shown.order);
  drawRequestLines();
  if (shown.request) drawRequest(shown.request);
}

function periodText(from, to) {
  return t('%1 bis %2', dateText(from), dateText(to));
}

function drawGrid(table) {
  pickedDay = '';
  shown.table = table;
  const card = $('gridCard');
  card.hidden = false;
  card.classList.remove('stale');
  $('staleNote').hidden = true;
  $('why').hidden = true;
  $('why').replaceChildren();
  $('announce').textContent = '';
  $('gridTitle').textContent = table.branch ? t('%1 – Filiale %2', table.article, table.branch) : table.article;
  const stock = table.stock.groupWide !== undefined && table.branch
    ? t('Bestand %1, konzernweit %2', figure(table.stock.disposable), figure(table.stock.groupWide))
    : t('Bestand %1', figure(table.stock.disposable));
  $('stockLine').textContent = `${periodText(table.from, table.to)} · ${stock}`;
  const scale = Math.max(table.scaleReference, 1);
  const grid = $('grid');
  const years = table.from.slice(0, 4) !== table.to.slice(0, 4);
  grid.classList.toggle('years', years);
  grid.replaceChildren(...table.days.map((day, i) => dayColumn(day, table, scale, years && (i === 0 || day.Datum.endsWith('-01-01')))));
  const columns = [...grid.children];
  const current = columns.find((c) => c.classList.contains('today')) || columns[0];
  if (current) {
    current.tabIndex = 0;
    grid.scrollLeft = Math.max(0, current.offsetLeft - (grid.clientWidth - current.offsetWidth) / 2);
  }
  $('legend').replaceChildren(...BARS.filter(([field]) => table.days.some((d) => d[field] > 0))
    .map(([field, colour, caption]) => {
      const s = el('span', t(caption));
      s.style.setProperty('--c', css(colour));
      if (STRIPED.has(field)) s.classList.add('striped');
      return s;
    }));
}

const weekday = (iso) => new Date(iso + 'T12:00:00').getDay();

// "Mo 14.12.2026: 20 frei – Bestand 42, belegt 22": free, stock and occupied each named.
function dayText(day, table) {
  return t('%1 %2: %3 frei – Bestand %4, belegt %5', t(WEEKDAYS[weekday(day.Datum)]), dateText(day.Datum),
    figure(day.Dispo), figure(table.stock.disposable), figure(day.Menge));
}

function dayColumn(day, table, scale, withYear) {
  const date = new Date(day.Datum + 'T12:00:00');
  const column = el('button', undefined, 'day');
  column.type = 'button';
  column.tabIndex = -1;
  column.dataset.day = day.Datum;
  if (date.getMonth() % 2) column.classList.add('odd');
  if (day.Datum === table.today) {
    column.classList.add('today');
    column.setAttribute('aria-current', 'date');
  }
  const head = el('span', undefined, 'head');
  if (date.getDay() === 0 || date.getDay() === 6) head.classList.add('weekend');
  head.append(el('span', t(WEEKDAYS[date.getDay()])), el('span', dateText(day.Datum, dayMonthFormat)),
    el('span', withYear ? day.Datum.slice(0, 4) : '', 'year'));
  const number = el('span', figure(day.Dispo), 'figure');
  number.style.background = css(day.StatusCl);
  const bars = el('span', undefined, 'bars');
  let bottom = 0;
  for (const [field, colour] of BARS) {
    const value = day[field];
    if (!(value > 0)) continue;
    const bar = el('span', undefined, STRIPED.has(field) ? 'bar striped' : 'bar');
    bar.style.bottom = (bottom / scale * 100) + '%';
    bar.style.height = (value / scale * 100) + '%';
    bar.style.setProperty('--c', css(colour));
    bars.append(bar);
    bottom += value;
  }
  const line = el('span', undefined, 'stock');
  line.style.bottom = Math.min(table.stock.disposable / scale * 100, 100) + '%';
  if (day.MengeGefertigtSoll > 0) line.style.background = '#008000';
  bars.append(line);
  if (table.branch && table.stock.groupWide !== undefined) {
    const group = el('span', undefined, 'stock group');
    group.style.bottom = Math.min(table.stock.groupWide / scale * 100, 100) + '%';
    bars.append(group);
  }
  column.append(head, number, bars);
  const text = dayText(day, table);
  column.title = text;
  column.setAttribute('aria-label', text);
  column.setAttribute('aria-pressed', 'false');
  column.addEventListener('click', () => showWhy(day, column, true));
  return column;
}

// Arrow keys walk the days, the one with the focus being the grid's only tab stop.
$('grid').addEventListener('keydown', (e) => {
  const columns = [...$('grid').children];
  const i = columns.indexOf(document.activeElement);
  if (i < 0) return;
  const to = { ArrowRight: i + 1, ArrowLeft: i - 1, Home: 0, End: columns.length - 1,
    PageDown: i + 7, PageUp: i - 7 }[e.key];
  if (to === undefined) return;
  e.preventDefault();
  const next = columns[Math.max(0, Math.min(columns.length - 1, to))];
  columns[i].tabIndex = -1;
  next.tabIndex = 0;
  next.focus();
});

// "2026-11-23 08:00" as "23.11.26 08:00": short enough for a phone's row.
function moment(text) {
  const [day, time] = text.split(' ');
  return `${dateText(day, dateFormat.replace('yyyy', 'yy'))} ${time && time !== '00:00' ? time : ''}`.trim();
}

// Customer and event, as far as the answer names them.
function party(m) {
  const event = [m.event, m.venue ? t('in %1', m.venue) : ''].filter(Boolean).join(' ');
  return [m.customer, event].filter(Boolean).join(': ');
}

// One movement of a day, in a sales person's words: what it is, its status, its pieces, when, for whom.
function movementEntry(item) {
  const entry = el('li', undefined, 'movement');
  const key = item.movement || '';
  const incoming = key === 'purchase' || key === 'production';
  const head = el('div', undefined, 'what');
  head.append(el('b', `${movementName(key, item.status)} ${item.nr}`));
  if (incoming) {
    head.append(el('span', t('Zugang: %1', pieces(item.incoming)), 'pieces incoming'));
  } else if (key !== 'transport' || item.qty > 0) {
    head.append(el('span', pieces(item.qty), 'pieces'));
  }
  entry.append(head);
  const notes = [];
  if (item.kind === 'position' && STATUS[item.status] && key !== MOVEMENT_OF_STATUS[item.status]) notes.push(t(STATUS[item.status]));
  if (incoming) {
    // Purchases bring their pieces from the delivery day on, production from the day after its end.
    const first = key === 'purchase' ? item.from.split(' ')[0] : addDays(item.to.split(' ')[0], 1);
    notes.push(t('verfügbar ab %1', dateText(first)));
  } else {
    notes.push(`${moment(item.from)} – ${moment(item.to)}`);
  }
  entry.append(el('div', notes.join(' · '), 'when'));
  const who = party(item);
  if (who) entry.append(el('div', who, 'who'));
  return entry;
}
// The status a kind already says: "Angebot" needs no "Angebot" beside it.
const MOVEMENT_OF_STATUS = { 1: 'issued', 2: 'order', 3: 'offer', 4: 'internal', 6: 'closed' };

// What uses or adds stock on a day, brought into view.
function showWhy(day, column, scroll) {
  document.querySelectorAll('.day[aria-pressed=true]').forEach((d) => d.setAttribute('aria-pressed', 'false'));
  column.setAttribute('aria-pressed', 'true');
  [...$('grid').children].forEach((c) => { c.tabIndex = c === column ? 0 : -1; });
  pickedDay = day.Datum;
  const why = $('why');
  why.hidden = false;
  const title = el('h3', dayText(day, shown.table));
  const list = el('ul', undefined, 'movements');
  list.append(...day.items.map(movementEntry));
  why.replaceChildren(title, day.items.length ? list : el('p', t('Nichts belegt diesen Tag.'), 'muted'));
  // The focus stays on the day for the arrow keys; a screen reader hears which day opened.
  if (scroll) $('announce').textContent = title.textContent;
  if (scroll) {
    const r = why.getBoundingClientRect();
    if (r.top < 0 || r.bottom > window.innerHeight)
      why.scrollIntoView({ block: r.height > window.innerHeight ? 'start' : 'end' });
  }
}

// --- Shortages ----------------------------------------------------------------------------------------------

// An article of a list opens its grid for the period of the fields.
function articleButton(artNr, from, to, branch) {
  const button = el('button', artNr, 'link');
  button.type = 'button';
  button.addEventListener('click', () => {
    $('search').value = artNr;
    if (from) setDateField($('from'), from);
    if (to) setDateField($('to'), to);
    if (branch !== undefined) $('branch').value = branch;
    closeHits();
    $('periodForm').scrollIntoView({ block: 'start' });
    showArticle(artNr, false).then(() => {
      const current = $('grid').querySelector('[tabindex="0"]');
      if (shown.table && current) current.focus({ preventScroll: true });
    });
  });
  return button;
}

function drawShortages(rows) {
  shown.shortages = rows;
  $('shortageCard').hidden = false;
  $('shortageCard').classList.remove('stale');
  $('shortageTable').tBodies[0].replaceChildren(...rows.map((a) => {
    const row = el('tr');
    const first = el('td');
    first.append(articleButton(a.article));
    row.append(first, el('td', a.type || '', 'wide'), el('td', figure(a.lowestDispo), 'num'),
      el('td', a.firstShortDay ? dateText(a.firstShortDay) : ''), el('td', figure(a.shortDays), 'num'));
    return row;
  }));
}

$('shortages').addEventListener('click', async () => {
  const p = readPeriod('message');
  if (!p) return;
  $('shortageCard').classList.add('stale');
  say('message', t('Fehlmengen werden gesucht …'), 'busy');
  try {
    const body = await latest('shortages', '/api/v1/shortages?' + p);
    if (!body) return;
    const rows = body.articles || [];
    drawShortages(rows);
    say('message', rows.length ? '' : t('Keine Fehlmengen im Zeitraum.'), 'info');
    if (!rows.length) $('shortageCard').hidden = true;
  } catch (e) {
    shown.shortages = null;
    $('shortageCard').hidden = true;
    say('message', e.message);
  }
});

// --- Free articles ------------------------------------------------------------------------------------------

function drawFree(body) {
  shown.free = body;
  $('freeCard').hidden = false;
  $('freeCard').classList.remove('stale');
  $('freeTitle').textContent = t('Mindestens %1 frei: %2 bis %3', figure(body.min), dateText(body.from), dateText(body.to)) +
    (body.branch ? ' · ' + t('Filiale %1', body.branch) : '') + (body.group ? ' · ' + t('Gruppe %1', body.group) : '');
  $('freeTable').tBodies[0].replaceChildren(...body.articles.map((a) => {
    const row = el('tr');
    const first = el('td');
    first.append(articleButton(a.article));
    row.append(first, el('td', a.type || '', 'wide'), el('td', figure(a.lowestDispo), 'num'),
      el('td', a.lowestDay ? dateText(a.lowestDay) : ''));
    return row;
  }));
}

$('freeForm').addEventListener('submit', async (e) => {
  e.preventDefault();
  const p = readPeriod('freeMessage');
  if (!p) return;
  const min = $('min').value.trim() || '1';
  if (!/^-?\d{1,9}$/.test(min)) {
    say('freeMessage', t('Bitte bei „Mindestens frei“ eine ganze Zahl eingeben.'));
    $('min').focus();
    return;
  }
  p.set('min', min);
  if ($('group').value.trim()) p.set('group', $('group').value.trim());
  $('freeCard').classList.add('stale');
  say('freeMessage', t('Freie Artikel werden gesucht …'), 'busy');
  try {
    const body = await latest('free', '/api/v1/free?' + p);
    if (!body) return;
    drawFree(body);
    say('freeMessage', body.articles.length ? '' : t('Kein Artikel ist im ganzen Zeitraum so oft frei.'), 'info');
    if (!body.articles.length) $('freeCard').hidden = true;
  } catch (err) {
    shown.free = null;
    $('freeCard').hidden = true;
    say('freeMessage', err.message);
  }
});

// --- Order check --------------------------------------------------------------------------------------------

const VERDICTS = { deliverable: N('Auftrag %1: lieferbar'), notDeliverable: N('Auftrag %1: nicht lieferbar'),
  notFullyChecked: N('Auftrag %1: nicht vollständig prüfbar') };

function competingEntry(c) {
  const entry = el('li', undefined, 'movement');
  const number = c.movement === 'workshop' || c.movement === 'transport' ? String(c.number)
    : `${c.number}/${c.POSNR}.${c.UNTPOSNR}`;
  const head = el('div', undefined, 'what');
  head.append(el('b', `${movementName(c.movement, c.status, c.transportKind)} ${number}`),
    el('span', pieces(c.pieces), 'pieces'));
  entry.append(head, el('div', `${moment(c.from)} – ${moment(c.to)}`, 'when'));
  const who = party(c);
  if (who) entry.append(el('div', who, 'who'));
  return entry;
}

function positionEntry(p) {
  const item = el('li', undefined, 'position');
  if (p.short) item.classList.add('short');
  if (p.refused) item.classList.add('refused');
  const head = el('div', undefined, 'what');
  head.append(el('span', `${p.POSNR}.${p.UNTPOSNR}`, 'pos'), articleButton(p.article, p.from || '', p.to || '', p.branch || ''),
    el('span', pieces(p.quantity), 'pieces'));
  item.append(head);
  const facts = [];
  if (p.from && p.to) facts.push(periodText(p.from, p.to));
  else if (p.from || p.to) facts.push(dateText(p.from || p.to));
  if (p.branch) facts.push(t('Filiale %1', p.branch));
  item.append(el('div', facts.join(' · '), 'when'));
  let verdict;
  if (p.refused) verdict = t('Artikel nicht gefunden: nicht geprüft');
  else if (p.lowestFree === null) verdict = t('ohne Zeitraum: belegt nichts');
  else if (p.short) verdict = t('es fehlen %1 – am %2 bleiben %3', pieces(p.missing), dateText(p.worstDay), figure(p.lowestFree));
  else verdict = t('lieferbar – am %1 bleiben %2 frei', dateText(p.worstDay), figure(p.lowestFree));
  item.append(el('div', verdict, 'verdict'));
  if (p.competing && p.competing.length) {
    const more = el('details');
    more.open = p.short;
    more.append(el('summary', t('Was am %1 sonst belegt (%2)', dateText(p.worstDay), p.competing.length)));
    const list = el('ul', undefined, 'movements');
    list.append(...p.competing.map(competingEntry));
    more.append(list);
    item.append(more);
  }
  return item;
}

function drawOrder(body) {
  shown.order = body;
  $('orderCard').hidden = false;
  $('orderCard').classList.remove('stale');
  $('orderTitle').textContent = t(VERDICTS[body.verdict] || VERDICTS.notFullyChecked, body.order);
  $('orderTitle').className = body.verdict;
  $('positions').replaceChildren(...body.positions.map(positionEntry));
}

$('orderForm').addEventListener('submit', async (e) => {
  e.preventDefault();
  const number = $('order').value.trim();
  if (!/^\d{1,9}$/.test(number)) {
    say('orderMessage', t('Bitte eine Auftragsnummer aus Ziffern eingeben.'));
    $('order').focus();
    return;
  }
  $('orderCard').classList.add('stale');
  say('orderMessage', t('Auftrag %1 wird geprüft …', number), 'busy');
  try {
    const body = await latest('order', `/api/v1/orders/${number}/check`);
    if (!body) return;
    say('orderMessage', '');
    drawOrder(body);
  } catch (err) {
    shown.order = null;
    $('orderCard').hidden = true;
    say('orderMessage', err.message);
  }
});

// --- A request not yet booked ---------------------------------------------------------------------------------

// The lines of the request: the article of the search field and a quantity each; period and branch are the
// fields above, the same for all.
let requestLines = [];

const REQUEST_VERDICTS = { deliverable: N('Anfrage: lieferbar'), notDeliverable: N('Anfrage: nicht lieferbar'),
  notFullyChecked: N('Anfrage: nicht vollständig prüfbar') };

function drawRequestLines() {
  $('requestLines').replaceChildren(...requestLines.map((line, index) => {
    const item = el('li');
    const remove = el('button', t('Entfernen'), 'secondary');
    remove.type = 'button';
    remove.setAttribute('aria-label', t('%1 entfernen', line.article));
    remove.addEventListener('click', () => {
      requestLines.splice(index, 1);
      drawRequestLines();
      $(requestLines.length ? 'checkRequest' : 'search').focus();
    });
    item.append(el('b', line.article), el('span', pieces(line.quantity), 'pieces'), remove);
    return item;
  }));
}

$('requestForm').addEventListener('submit', (e) => {
  e.preventDefault();
  const article = $('search').value.trim();
  if (!article) {
    say('requestMessage', t('Bitte zuerst einen Artikel wählen.'));
    $('search').focus();
    return;
  }
  const text = $('quantity').value.trim().replace(',', '.');
  if (!/^\d{1,9}(\.\d{1,3})?$/.test(text)) {
    say('requestMessage', t('Bitte bei „Menge“ eine Zahl ab 0 eingeben.'));
    $('quantity').focus();
    return;
  }
  requestLines.push({ article, quantity: Number(text) });
  say('requestMessage', '');
  drawRequestLines();
  $('quantity').value = '1';
  $('search').value = '';
  $('search').focus();
});

function sourcesText(s) {
  const lines = [];
  lines.push(t('Andere Filialen: %1', s.branches.length
    ? s.branches.map((b) => t('%1: %2 frei', b.branch, figure(b.pieces))).join(', ') : t('keine')));
  lines.push(t('Vorschlag: %1 · fremd anzumieten: %2', s.suggestion.length
    ? s.suggestion.map((g) => `${g.branch} ${figure(g.pieces)}`).join(', ') : t('keine'), figure(s.subHire)));
  for (const i of s.incoming) {
    const kind = i.kind === 'purchase' ? t('Bestellung') : t('Fertigung');
    lines.push(t('Zugang: %1', t('%1 %2 ab %3: %4', kind, i.number, dateText(i.day), pieces(i.pieces))));
  }
  return lines;
}

function checkedLineEntry(l) {
  const item = el('li', undefined, 'position');
  if (l.short) item.classList.add('short');
  const head = el('div', undefined, 'what');
  head.append(el('span', String(l.line), 'pos'), articleButton(l.article, l.from, l.to, l.branch),
    el('span', pieces(l.quantity), 'pieces'));
  item.append(head);
  const facts = [periodText(l.from, l.to)];
  if (l.branch) facts.push(t('Filiale %1', l.branch));
  item.append(el('div', facts.join(' · '), 'when'));
  item.append(el('div', l.short
    ? t('es fehlen %1 – am %2 bleiben %3', pieces(l.missing), dateText(l.worstDay), figure(l.lowestFree))
    : t('lieferbar – am %1 bleiben %2 frei', dateText(l.worstDay), figure(l.lowestFree)), 'verdict'));
  if (l.sources) {
    for (const line of sourcesText(l.sources)) item.append(el('div', line, 'sources'));
  }
  return item;
}

function drawRequest(body) {
  shown.request = body;
  $('requestCard').hidden = false;
  $('requestCard').classList.remove('stale');
  $('requestTitle').textContent = t(REQUEST_VERDICTS[body.verdict] || REQUEST_VERDICTS.notFullyChecked);
  $('requestTitle').className = body.verdict;
  $('checkedLines').replaceChildren(...body.lines.map(checkedLineEntry));
}

$('checkRequest').addEventListener('click', async () => {
  if (!requestLines.length) {
    say('requestMessage', t('Noch keine Zeilen: Artikel suchen, Menge eingeben, „Zur Anfrage“.'));
    $('search').focus();
    return;
  }
  const p = readPeriod('requestMessage');
  if (!p) return;
  const lines = requestLines.map((l) => ({ article: l.article, from: p.get('from'), to: p.get('to'),
    quantity: l.quantity, branch: p.get('branch') || '' }));
  $('requestCard').classList.add('stale');
  say('requestMessage', t('Anfrage wird geprüft …'), 'busy');
  try {
    const body = await latest('request', { path: '/api/v1/check', method: 'POST', body: JSON.stringify(lines) });
    if (!body) return;
    say('requestMessage', '');
    drawRequest(body);
  } catch (err) {
    shown.request = null;
    $('requestCard').hidden = true;
    say('requestMessage', err.message);
  }
});

// Today to four weeks on, as a planner looks first: the local day.
const start = isoDay(new Date());
setDateField($('from'), start);
setDateField($('to'), addDays(start, 27));
loadTexts().then(() => { if (token) showApp(); else showLogin(''); });
