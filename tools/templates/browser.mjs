// Everything about the templates that needs a real browser, in one headless
// Debian chromium driven by puppeteer-core:
//
//   node browser.mjs shots <Templates> <out> [n...]   1280 x 723 PNG of each home page
//   node browser.mjs check <Templates> [n...]         every page: axe-core at 375 and 1280 px,
//                                                      no sideways scrolling from 320 to 1920 px,
//                                                      the menu folded on a phone and opening by keyboard,
//                                                      every picture loads, no request leaves the folder,
//                                                      every button's fill or edge at 3:1 against what is
//                                                      behind it, tables that fit or scroll in a marked
//                                                      frame at 320-480 px, picture slots of fixed
//                                                      proportions that crop, each named in its note;
//                                                      on home pages, the main button inside the first
//                                                      screen at 375 x 667 and 1280 x 720
//
// Pages run two at a time; a page is loaded once and resized for each width.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { createRequire } from "node:module";
import puppeteer from "puppeteer-core";

const require = createRequire(import.meta.url);
const AXE = require.resolve("axe-core/axe.min.js");
const SHOT = { width: 1280, height: 723 };
const AXE_WIDTHS = [375, 1280];
const OVERFLOW_WIDTHS = [320, 375, 768, 1024, 1280, 1920];
const PARALLEL = 2;
const FIRST_SCREENS = [{ width: 375, height: 667 }, { width: 1280, height: 720 }];
const TABLE_WIDTHS = [320, 375, 480];

// Runs in the page: the rules a layout must keep that axe-core does not check.
function layoutProblems(checkTables) {
  const problems = [];
  const parse = (c) => {
    const m = c.match(/rgba?\(([^)]+)\)/);
    if (!m) return null;
    const [r, g, b, a = 1] = m[1].split(/[ ,\/]+/).filter(Boolean).map(Number);
    return { r, g, b, a };
  };
  const lum = ({ r, g, b }) => {
    const f = (v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; };
    return 0.2126 * f(r) + 0.7152 * f(g) + 0.0722 * f(b);
  };
  const contrast = (x, y) => { const [a, b] = [lum(x), lum(y)].sort((p, q) => q - p); return (a + 0.05) / (b + 0.05); };
  const behind = (el) => {
    for (let e = el.parentElement; e; e = e.parentElement) {
      const c = parse(getComputedStyle(e).backgroundColor);
      if (c && c.a > 0.5) return c;
    }
    return { r: 255, g: 255, b: 255, a: 1 };
  };
  const name = (el) => `"${el.textContent.trim().slice(0, 30)}"`;
  const visible = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== "hidden";

  for (const btn of document.querySelectorAll(".btn")) {
    if (!visible(btn)) continue;
    const style = getComputedStyle(btn);
    const back = behind(btn);
    const fill = parse(style.backgroundColor);
    const edge = parse(style.borderTopColor);
    const fillOk = fill && fill.a > 0.5 && contrast(fill, back) >= 3;
    const edgeOk = parseFloat(style.borderTopWidth) >= 1 && edge && edge.a > 0.5 && contrast(edge, back) >= 3;
    if (!fillOk && !edgeOk) problems.push(`button ${name(btn)}: neither its fill nor its edge reaches 3:1 against what is behind it`);
  }

  if (checkTables) {
    for (const table of document.querySelectorAll("main table")) {
      if (!visible(table)) continue;
      const frame = table.closest(".table-scroll");
      const box = frame || table.parentElement;
      const overflows = frame ? frame.scrollWidth > frame.clientWidth + 1 : table.getBoundingClientRect().width > box.clientWidth + 1;
      if (!overflows) continue;
      if (!frame) { problems.push(`table ${name(table.querySelector("caption, th") || table)}: wider than its column, with no scrolling frame`); continue; }
      const style = getComputedStyle(frame);
      const edge = parse(style.borderTopColor);
      const marked = ["auto", "scroll"].includes(style.overflowX) && parseFloat(style.borderTopWidth) >= 1 && edge && contrast(edge, behind(frame)) >= 3;
      if (!marked) problems.push(`table ${name(table.querySelector("th") || table)}: scrolls sideways without a visible frame`);
    }
  }

  // Every picture slot keeps its proportions and crops to them, and the note
  // before it names those proportions.
  for (const img of document.querySelectorAll("main img")) {
    const style = getComputedStyle(img);
    const where = img.getAttribute("src");
    if (style.objectFit !== "cover") problems.push(`picture ${where}: object-fit is ${style.objectFit}, not cover`);
    const ratio = style.aspectRatio.replace(/^auto\s*/, "");
    if (style.aspectRatio.startsWith("auto") && !img.closest(".hero-overlay, .launch-cover, .disc")) {
      problems.push(`picture ${where}: no fixed proportions (aspect-ratio ${style.aspectRatio})`);
    }
    let note = null;
    for (let node = img; node && !note; node = node.parentNode) {
      for (let prev = node.previousSibling; prev; prev = prev.previousSibling) {
        if (prev.nodeType === Node.COMMENT_NODE && /Picture slots?:|Portraits:|Map:/.test(prev.textContent)) { note = prev.textContent; break; }
      }
    }
    if (!note) problems.push(`picture ${where}: no note before it naming its slot`);
    else if (!/Map:/.test(note)) {
      const slot = [...img.classList].find((c) => c.startsWith("pic-"));
      const wanted = { "pic-wide": "3:2", "pic-card": "4:3", "pic-square": "1:1", "pic-tall": "4:5", "pic-banner": "2:1", "pic-face": "1:1" }[slot];
      if (!wanted || !note.includes(wanted)) problems.push(`picture ${where}: its note does not name the slot's proportions ${wanted}`);
      void ratio;
    }
  }
  return problems;
}

// Runs in the page: where the main button of a home page ends, and whether it shows.
function mainButton() {
  const btn = document.querySelector("main .hero .btn, main .launch .btn");
  if (!btn) return null;
  const r = btn.getBoundingClientRect();
  return { text: btn.textContent.trim(), top: r.top + window.scrollY, bottom: r.bottom + window.scrollY };
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tolvane-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--hide-scrollbars", "--font-render-hinting=none",
           // Pages run side by side; a page in a background tab must not be throttled.
           "--disable-background-timer-throttling", "--disable-backgrounding-occluded-windows",
           "--disable-renderer-backgrounding"],
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

function numbersFrom(args, root) {
  if (args.length) return args.map(Number);
  return fs.readdirSync(root).filter((n) => /^\d+$/.test(n)).map(Number).sort((a, b) => a - b);
}

// Each worker has a browser of its own: a tab in the background of a shared
// browser may never produce a frame to screenshot.
async function inParallel(items, work) {
  let next = 0;
  const workers = Array.from({ length: PARALLEL }, async () => {
    const { browser, close } = await launch();
    try {
      while (next < items.length) {
        const item = items[next++];
        await work(browser, item);
      }
    } finally {
      await close();
    }
  });
  await Promise.all(workers);
}

// Loads a page and waits for its fonts and every picture, lazy ones included.
async function loadFully(page, file) {
  await page.goto(pathToFileURL(file).href, { waitUntil: "load" });
  await page.evaluate(async () => {
    document.querySelectorAll('img[loading="lazy"]').forEach((img) => { img.loading = "eager"; });
    await Promise.all([...document.images].map((img) => (img.complete ? null : new Promise((done) => {
      img.addEventListener("load", done); img.addEventListener("error", done);
    }))));
    await document.fonts.ready;
  });
}

async function shots(root, out, numbers) {
  await inParallel(numbers, async (browser, n) => {
    const page = await browser.newPage();
    await page.setViewport({ ...SHOT, deviceScaleFactor: 1 });
    await loadFully(page, path.join(root, String(n), `${n}.htm`));
    await page.screenshot({ path: path.join(out, `${n}.png`), clip: { x: 0, y: 0, ...SHOT } });
    await page.close();
  });
}

// One tab per worker, reused for every page: axe-core is injected into each
// new document, and requests are judged against the page being checked.
async function checkerTab(browser) {
  if (browser.checkerTab) return browser.checkerTab;
  const page = await browser.newPage();
  const tab = { page, folderUrl: "", where: "", problems: [] };
  await page.evaluateOnNewDocument(fs.readFileSync(AXE, "utf8"));
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    const url = request.url();
    // data: URLs are the browser's own (date and time field icons); the pages have none.
    if (url.startsWith(tab.folderUrl) || url.startsWith("data:")) {
      request.continue();
    } else {
      tab.problems.push(`${tab.where}: request outside the template folder: ${url}`);
      request.abort();
    }
  });
  page.on("pageerror", (error) => tab.problems.push(`${tab.where}: script error ${error.message}`));
  browser.checkerTab = tab;
  return tab;
}

async function checkPage(browser, root, n, file, problems, totals) {
  const tab = await checkerTab(browser);
  const page = tab.page;
  const folder = path.join(root, String(n));
  tab.folderUrl = pathToFileURL(folder).href + "/";
  tab.where = `${n}/${file}`;
  tab.problems = problems;
  const where = tab.where;
  await page.setViewport({ width: 1280, height: 800 });
  await loadFully(page, path.join(folder, file));

  const broken = await page.evaluate(() => [...document.images].filter((img) => !img.naturalWidth).map((img) => img.getAttribute("src")));
  for (const src of broken) problems.push(`${where}: picture does not load: ${src}`);

  for (const width of OVERFLOW_WIDTHS) {
    await page.setViewport({ width, height: 800 });
    const extra = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    totals.widths++;
    if (extra > 0) problems.push(`${where}: ${extra} px sideways scrolling at ${width} px`);
  }

  // On a phone the menu starts folded and opens from the keyboard (Tab to the
  // Menu button, Space), with no script.
  await page.setViewport({ width: 375, height: 800 });
  const menu = await page.evaluate(() => {
    const nav = document.querySelector(".site-nav");
    return { hidden: nav.offsetHeight === 0, toggle: !!document.querySelector("#nav-toggle") };
  });
  if (!menu.toggle || !menu.hidden) problems.push(`${where}: the menu is not folded at 375 px`);
  await page.focus("#nav-toggle");
  await page.keyboard.press("Space");
  const opened = await page.evaluate(() => document.querySelector(".site-nav").offsetHeight > 0);
  if (!opened) problems.push(`${where}: Space on the Menu button does not open the menu at 375 px`);
  await page.keyboard.press("Space");

  for (const width of TABLE_WIDTHS) {
    await page.setViewport({ width, height: 800 });
    for (const p of await page.evaluate(layoutProblems, true)) problems.push(`${where} at ${width} px: ${p}`);
  }
  if (file === `${n}.htm`) {
    for (const screen of FIRST_SCREENS) {
      await page.setViewport(screen);
      await page.evaluate(() => window.scrollTo(0, 0));
      const btn = await page.evaluate(mainButton);
      totals.firstScreens++;
      if (!btn) problems.push(`${where}: no main button in the hero`);
      else if (btn.bottom > screen.height) {
        problems.push(`${where}: the main button "${btn.text}" ends at ${Math.round(btn.bottom)} px, below the first screen of ${screen.width} x ${screen.height}`);
      }
    }
  }

  for (const width of AXE_WIDTHS) {
    await page.setViewport({ width, height: 800 });
    if (width !== 375) {
      for (const p of await page.evaluate(layoutProblems, false)) problems.push(`${where} at ${width} px: ${p}`);
    }
    const result = await page.evaluate(async () => {
      const r = await window.axe.run(document, {
        runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"] },
        resultTypes: ["violations"],
      });
      return r.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.slice(0, 3).map((node) => node.target.join(" ")).join(", ")}`);
    });
    totals.axeRuns++;
    for (const v of result) problems.push(`${where} at ${width} px: axe ${v}`);
  }
  totals.pages++;
}

async function check(root, numbers) {
  const problems = [];
  const totals = { pages: 0, widths: 0, axeRuns: 0, firstScreens: 0 };
  const jobs = [];
  for (const n of numbers) {
    for (const file of fs.readdirSync(path.join(root, String(n))).filter((f) => f.endsWith(".htm")).sort()) {
      jobs.push([n, file]);
    }
  }
  // A line every 50 pages: the whole library takes minutes.
  let done = 0;
  await inParallel(jobs, (browser, [n, file]) => checkPage(browser, root, n, file, problems, totals).catch((e) => {
    problems.push(`${n}/${file}: ${e.message}`);
  }).finally(() => {
    if (++done % 50 === 0 || done === jobs.length) console.log(`browser: ${done} of ${jobs.length} pages checked`);
  }));
  console.log(`browser: ${totals.pages} pages, ${totals.axeRuns} axe-core runs (375 and 1280 px), ` +
              `${totals.widths} page widths (320-1920 px), ${totals.firstScreens} first screens: ${problems.length} problems`);
  for (const p of problems.sort()) console.log("  " + p);
  return problems.length ? 1 : 0;
}

const [mode, root, ...rest] = process.argv.slice(2);
if (mode === "shots") {
  const [out, ...numbers] = rest;
  await shots(path.resolve(root), path.resolve(out), numbersFrom(numbers, root));
} else if (mode === "check") {
  process.exitCode = await check(path.resolve(root), numbersFrom(rest, root));
} else {
  console.error("usage: browser.mjs shots <Templates> <out> [n...] | check <Templates> [n...]");
  process.exitCode = 2;
}
