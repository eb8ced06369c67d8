// Plays the browser build as a phone would, in headless Chromium:
//   node tests/web/play.mjs URL SHOTS_FOLDER
// Opens the page at the main menu, then the kitchen; taps the stone button and the man
// with emulated touch and checks through the game's console that the damage shown rose;
// chooses the grenade, reloads the page and checks the choice was kept; saves a
// screenshot of each screen and checks it is a picture (neither blank nor uniform).
// Prints the load and frame times. Exits non-zero on the first failed check.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import {decodePng, pictureStats} from './png.mjs';

const [url, shots] = process.argv.slice(2);
if (!url || !shots) {
    console.error('usage: node tests/web/play.mjs URL SHOTS_FOLDER');
    process.exit(2);
}
fs.mkdirSync(shots, {recursive: true});
const phone = {
    viewport: {width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true},
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36',
};
const failures = [];
function check(ok, what) {
    console.log((ok ? 'ok    ' : 'FAIL  ') + what);
    if (!ok) failures.push(what);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A profile of its own, so that the page's storage starts empty and survives the reload.
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sandbox-chromium-'));
const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--ignore-gpu-blocklist', '--autoplay-policy=no-user-gesture-required'],
});
const page = await browser.newPage();
await page.emulate(phone);
const log = [];
page.on('console', (m) => log.push(m.text()));
page.on('pageerror', (e) => log.push('page error: ' + e.message));

// Runs a console line in the game; returns what it printed, throws when it failed.
async function run(line) {
    const result = await page.evaluate((l) => Module.ccall('sandbox_console', 'string', ['string'], [l]), line);
    const [status, ...out] = result.split('\n');
    if (status !== 'ok') throw new Error(`${line}: ${out.join(' ')}`);
    return out.join('\n');
}
// Opens the page and waits for the game's first frames; returns the milliseconds it took.
async function open(query) {
    const start = Date.now();
    await page.goto(url + query, {waitUntil: 'load'});
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, {timeout: 60000});
    await page.waitForFunction(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))).then(() => true));
    return Date.now() - start;
}
async function shot(name) {
    const file = path.join(shots, name + '.png');
    await page.screenshot({path: file});
    const stats = pictureStats(decodePng(fs.readFileSync(file)));
    check(stats.colours > 200 && stats.spread > 200,
          `${name}: the screenshot is a picture (${stats.colours} colours, spread ${stats.spread})`);
}
async function tapObject(objectPath) {
    const [x, y, w, h] = (await run(`rect "${objectPath}"`)).split(' ').map(Number);
    await page.touchscreen.tap(x + w / 2, y + h / 2);
    await sleep(300);
}
async function frameTimes(seconds) {
    return page.evaluate((s) => new Promise((done) => {
        const times = [];
        let last = performance.now();
        function frame(now) {
            times.push(now - last);
            last = now;
            if (times.length < s * 60) requestAnimationFrame(frame);
            else done(times.sort((a, b) => a - b)[times.length >> 1]);
        }
        requestAnimationFrame(frame);
    }), seconds);
}

try {
    const menuLoad = await open('');
    check((await run('scene')).startsWith('StartMenu '), 'the page opens at the main menu');
    await shot('main-menu');

    const kitchenLoad = await open('?scene=Scene19mansuitedkitchen');
    check((await run('scene')).startsWith('Scene19mansuitedkitchen '), 'the kitchen opens from the address');
    const damage = async () => Number((await run('get HUD/hurtmagsoma:Text.text')).replace(/\D+/g, ''));
    await tapObject('Weapons UI/StoneButton');
    const before = await damage();
    for (let i = 0; i < 6 && (await damage()) <= before; ++i) {
        const at = await run('screen "Man in suit/Pelvis/Spine/Chest"');
        if (at === 'offscreen') break;
        const [x, y] = at.split(' ').map(Number);
        await page.touchscreen.tap(x, y);
        await sleep(1200);
    }
    const after = await damage();
    check(after > before, `tapping the man with stones raised the damage shown (${before} -> ${after})`);
    const frame = await frameTimes(2);
    await shot('kitchen');

    // Two thumbs at once: the left stick walks while the right one turns the view.
    const centre = async (objectPath) => {
        const [x, y, w, h] = (await run(`rect "${objectPath}"`)).split(' ').map(Number);
        return {x: x + w / 2, y: y + h / 2};
    };
    const move = await centre('Walker Controls/MoveStick'), aim = await centre('Walker Controls/AimStick');
    const walkedFrom = await run('position Player'), turnedFrom = await run('rotation "Player/Main Camera"');
    const cdp = await page.createCDPSession();
    const thumbs = (dy, dx) => [{x: move.x, y: move.y - dy, id: 1}, {x: aim.x + dx, y: aim.y, id: 2}];
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: thumbs(0, 0)});
    for (let i = 1; i <= 10; ++i) {
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: thumbs(4 * i, 4 * i)});
        await sleep(100);
    }
    await sleep(800);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    const walkedTo = await run('position Player'), turnedTo = await run('rotation "Player/Main Camera"');
    check(walkedTo !== walkedFrom, `the left stick walked the player (${walkedFrom} -> ${walkedTo})`);
    check(turnedTo !== turnedFrom, `the right stick, held at the same time, turned the view (${turnedFrom} -> ${turnedTo})`);

    // The other orientation: the page follows the turned phone.
    await page.setViewport({width: 844, height: 390, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true});
    await sleep(1500);
    const drawn = await page.evaluate(() => [canvas.width, canvas.height]);
    check(drawn[0] === 844 && drawn[1] === 390, `the game draws the turned screen (${drawn.join(' x ')})`);
    await shot('kitchen-landscape');
    await page.setViewport(phone.viewport);
    await sleep(500);

    await tapObject('Weapons UI/GrenadeButton');
    const chosen = Number(await run('pref get int weapon_number'));
    check(chosen === 1, `the grenade button chose the grenade (weapon_number ${chosen})`);
    await sleep(1500);  // the store is written back to the browser's storage after the frame
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, {timeout: 60000});
    await sleep(500);
    const kept = Number(await run('pref get int weapon_number'));
    check(kept === 1, `the weapon choice survived a reload of the page (weapon_number ${kept})`);
    await shot('kitchen-after-reload');

    console.log(`load: main menu ${menuLoad} ms, kitchen ${kitchenLoad} ms; median frame ${frame.toFixed(1)} ms`);
} catch (e) {
    check(false, 'the page played through: ' + e.message);
}
const problems = log.filter((l) => /page error|\[error\]|Aborted|RuntimeError/.test(l));
check(problems.length === 0, 'no errors on the page' + (problems.length ? ': ' + problems.slice(0, 5).join(' | ') : ''));
fs.writeFileSync(path.join(shots, 'page.log'), log.join('\n') + '\n');
await browser.close();
fs.rmSync(profile, {recursive: true, force: true});
process.exit(failures.length ? 1 : 0);
