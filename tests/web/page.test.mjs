// The game's page in Debian's headless Chromium, played with real key events as a player would, served on
// 127.0.0.1 from the web build's site. Each test has a browser context of its own: a first visit, with the
// browser's storage empty, unless the test reloads the page.
//
//     ZENTHO_WEB_BUILD=build-web ZENTHO_DESKTOP_PROGRAM=build-test/run/zentho node --test tests/web/page.test.mjs
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {launchChromium, serve, startScoreServer, verifyOnDesktop, verifyOnWeb, webBuild} from './support.mjs';

const PROBE = readFileSync(new URL('page-probe.js', import.meta.url), 'utf8');
const DESKTOP_TITLE = new URL('../../docs/screenshots/title.png', import.meta.url);
// Cells are 12.8 x 32 pixels.
const cellLeft = (column) => Math.floor(column * 12.8);
const rowTop = (row) => row * 32;

let server;
let browser;

before(async () => {
    server = await serve(resolve(webBuild(), 'site'));
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await server?.stop();
});

// A page of the game in a context of its own, with the errors that its console and scripts report.
async function openGame(context) {
    const page = await context.newPage({viewport: {width: 1100, height: 900}});
    page.errors = [];
    page.on('console', (message) => {
        if (message.type() === 'error') {
            page.errors.push(message.text());
        }
    });
    page.on('pageerror', (error) => page.errors.push(error.message));
    await page.addInitScript(PROBE);
    await loadGame(page);
    return page;
}

// Loads (or reloads) the page and waits for the game's title page.
async function loadGame(page, reload = false) {
    await (reload ? page.reload() : page.goto(server.address));
    await page.waitForFunction(() => document.getElementById('message').hidden, null, {timeout: 30000});
    // The first frame is drawn within a frame time of the start; a few more leave no doubt.
    await page.waitForTimeout(300);
}

// Runs the body on a page of the game in a context of its own; `prepare` sets the context up first (routes).
async function withGame(body, prepare = async () => {}) {
    const context = await browser.newContext({acceptDownloads: true});
    try {
        await prepare(context);
        const page = await openGame(context);
        await body(page);
        assert.deepEqual(page.errors, [], 'the page logged errors');
    } finally {
        await context.close();
    }
}

const keep = (page, name) => page.evaluate((name) => zenthoProbe.keep(name), name);
const count = (page, name, colour, area) =>
    page.evaluate(([name, colour, area]) => zenthoProbe.count(name, colour, ...area), [name, colour, area]);
const differing = (page, first, second, tolerance = 0) =>
    page.evaluate(([a, b, t]) => zenthoProbe.differing(a, b, t), [first, second, tolerance]);

// Presses keys one after another, as a person types them, each held for a frame or two.
async function type(page, ...keys) {
    for (const key of keys) {
        await page.keyboard.down(key);
        await page.waitForTimeout(80);
        await page.keyboard.up(key);
        await page.waitForTimeout(150);
    }
}

// Reads a file that the game keeps in the browser's storage; null when there is none.
const keptFile = (page, name) =>
    page.evaluate((name) => {
        try {
            return Module.FS.readFile(`/zentho-state/${name}`, {encoding: 'utf8'});
        } catch (error) {
            return null;
        }
    }, name);

// Starts a game of Sparkit from the title page and waits for its first frames.
async function playSparkit(page) {
    await type(page, 'c', '1', 'p');
    await page.waitForTimeout(500);
}

// Plays a short game of Sparkit from the title page: paused as soon as it starts and given up, so that its
// game-over page comes at once.
async function playShortGame(page) {
    await playSparkit(page);
    await type(page, 'Escape', 'q');
}

// The site's setting of its score server, as the context's page reads it: the text of scores-server.txt, or
// its absence for null.
const setScoresSetting = (setting) => async (context) => {
    await context.route('**/scores-server.txt', (route) =>
        setting === null ? route.fulfill({status: 404, body: 'Not found'})
                         : route.fulfill({status: 200, contentType: 'text/plain', body: setting}));
};

// The rows of the world's table of the creature and period ("all" or "day"), each as its cells' texts.
const worldRows = (page, creature, period) =>
    page.evaluate(([creature, period]) => Array.from(
        document.querySelectorAll(`.world-table[data-creature="${creature}"][data-period="${period}"] tr`),
        (row) => Array.from(row.cells, (cell) => cell.textContent)), [creature, period]);

// Waits until the page has the title page on its canvas again, matching the picture kept under `title`.
const titlePageBack = (page, title) =>
    page.waitForFunction((title) => {
        zenthoProbe.keep('back');
        return zenthoProbe.worstCell(title, 'back', 48, [1, 22]).pixels <= 24;
    }, title, {timeout: 5000});

// The title page matches the desktop's picture of it (docs/screenshots/title.png, taken from the window),
// cell by cell. Two rows of cells are left out: the stars of the border's second and second-to-last rows
// twinkle, each on its own beat, so some are in another phase than in the picture. Elsewhere Chromium's
// software WebGL (SwiftShader) samples the glyphs' smoothed edges a little differently from Mesa's: about one
// pixel in twenty differs by a few levels, and in the cells whose left edge falls on a whole pixel (every
// fifth column) up to 19 pixels of a glyph's edge differ by more. So a pixel counts as different beyond 48
// levels in a channel, and no cell may have more than 24 such: a character in another colour or place, or
// another character than a dot, changes more pixels of its cell than that (a star of another phase changes
// over a hundred).
test('the title page matches the desktop title picture', async () => {
    await withGame(async (page) => {
        const desktop = `data:image/png;base64,${readFileSync(DESKTOP_TITLE).toString('base64')}`;
        await page.evaluate((address) => zenthoProbe.keepImage('desktop', address), desktop);
        await keep(page, 'title');
        const worst = await page.evaluate(() => zenthoProbe.worstCell('title', 'desktop', 48, [1, 22]));
        assert.ok(worst.pixels <= 24, `${worst.pixels} pixels differ in the cell at row ${worst.row}, column ` +
                                      `${worst.column}`);
    });
});

test('C, 1, P starts Sparkit', async () => {
    await withGame(async (page) => {
        await keep(page, 'title');
        await playSparkit(page);
        await keep(page, 'play');
        // Health (red) at the top left, and Sparkit (yellow) where the view is centred on it.
        const health = [cellLeft(8), rowTop(1), cellLeft(20), rowTop(2)];
        const centre = [cellLeft(35), rowTop(10), cellLeft(45), rowTop(14)];
        assert.equal(await count(page, 'title', 'red', health), 0);
        assert.ok((await count(page, 'play', 'red', health)) > 100, 'no health shown');
        assert.ok((await count(page, 'play', 'yellow', centre)) > 200, 'no Sparkit in the middle');
        assert.equal(await count(page, 'play', 'cyan', centre), 0, 'Dashel instead');
        assert.equal(await count(page, 'play', 'green', centre), 0, 'Molden instead');
    });
});

// The arena's top wall (a white row across the world, five cells from its top) is out of sight at the
// start, in the middle of the world; holding an arrow walks Sparkit to it and the view follows. Where an
// obstacle stands in the way up, the bottom wall is as good.
test('a held arrow moves the view', async () => {
    await withGame(async (page) => {
        await playSparkit(page);
        await keep(page, 'start');
        assert.deepEqual(await page.evaluate(() => zenthoProbe.rowsAcross('start', 'white', 0.8)), []);
        let wallRows = [];
        for (const arrow of ['ArrowUp', 'ArrowDown']) {
            await page.keyboard.down(arrow);
            for (let tries = 0; tries < 20 && wallRows.length === 0; ++tries) {
                await page.waitForTimeout(200);
                await keep(page, 'moved');
                wallRows = await page.evaluate(() => zenthoProbe.rowsAcross('moved', 'white', 0.8));
            }
            await page.keyboard.up(arrow);
            if (wallRows.length > 0) {
                break;
            }
        }
        assert.ok(wallRows.length > 0, 'the wall never came into view');
    });
});

test('Esc pauses the game and resumes it', async () => {
    await withGame(async (page) => {
        await playSparkit(page);
        await page.waitForTimeout(500);
        await type(page, 'Escape');
        await keep(page, 'paused');
        await page.waitForTimeout(1000);
        await keep(page, 'still paused');
        assert.equal(await differing(page, 'paused', 'still paused'), 0, 'the paused screen moved');
        await type(page, 'Escape');
        await page.waitForTimeout(1500);
        await keep(page, 'resumed');
        assert.ok((await differing(page, 'still paused', 'resumed')) > 0, 'play did not go on');
    });
});

test('the game pauses when the page loses the focus', async () => {
    await withGame(async (page) => {
        await playSparkit(page);
        await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
        await page.waitForTimeout(300);
        await keep(page, 'left');
        await page.waitForTimeout(1000);
        await keep(page, 'still left');
        assert.equal(await differing(page, 'left', 'still left'), 0, 'play went on without the focus');
        await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
        await type(page, 'Escape');
        await page.waitForTimeout(1500);
        await keep(page, 'back');
        assert.ok((await differing(page, 'still left', 'back')) > 0, 'Esc did not resume play');
    });
});

// F11 and Alt+Enter take the browser's full screen, where the canvas covers the screen and the picture is as
// large as it fits between black bars, and give the page back, also after the browser left it by itself.
test('F11 and Alt+Enter fill the screen between bars and give the page back', async () => {
    await withGame(async (page) => {
        const state = () =>
            page.evaluate(() => ({
                full: document.fullscreenElement ? document.fullscreenElement.id : null,
                width: document.getElementById('canvas').width,
                height: document.getElementById('canvas').height,
            }));
        const altEnter = async () => {
            await page.keyboard.down('Alt');
            await type(page, 'Enter');
            await page.keyboard.up('Alt');
        };
        for (const press of [() => type(page, 'F11'), altEnter]) {
            await press();
            await page.waitForFunction(() => document.fullscreenElement !== null);
            const full = await state();
            const screen = await page.evaluate(() => [window.screen.width, window.screen.height]);
            assert.deepEqual([full.full, full.width, full.height], ['canvas', ...screen]);
            await page.waitForTimeout(300);
            await keep(page, 'full');
            // The largest picture of the window's shape that fits, centred; a pixel either way for rounding.
            const scale = Math.min(full.width / 1024, full.height / 768);
            const [width, height] = [Math.floor(1024 * scale), Math.floor(768 * scale)];
            const [left, top] = [Math.floor((full.width - width) / 2), Math.floor((full.height - height) / 2)];
            const bars = [[0, 0, full.width, Math.max(0, top - 1)], [0, top + height + 1, full.width, full.height],
                          [0, 0, Math.max(0, left - 1), full.height], [left + width + 1, 0, full.width, full.height]];
            for (const bar of bars) {
                assert.equal(await count(page, 'full', 'yellow', bar), 0, `the bar ${bar} is not black`);
            }
            const topRows = [left, top, left + width, top + Math.floor(height / 10)];
            assert.ok((await count(page, 'full', 'yellow', topRows)) > 500, 'the picture is not in its place');
            await press();
            await page.waitForFunction(() => document.fullscreenElement === null);
            assert.deepEqual(await state(), {full: null, width: 1024, height: 768});
        }
        // The browser leaves full screen by itself on its own Esc; one F11 then takes it again.
        await type(page, 'F11');
        await page.waitForFunction(() => document.fullscreenElement !== null);
        await page.evaluate(() => document.exitFullscreen());
        // The page hears of it in the browser's fullscreenchange event, after full screen has ended.
        await page.waitForFunction(
            () => document.fullscreenElement === null && document.getElementById('canvas').width === 1024, null,
            {timeout: 5000});
        assert.deepEqual(await state(), {full: null, width: 1024, height: 768});
        await type(page, 'F11');
        await page.waitForFunction(() => document.fullscreenElement !== null, null, {timeout: 5000});
        await type(page, 'F11');
        await page.waitForFunction(() => document.fullscreenElement === null);
    });
});

// The browser grants full screen only shortly after a key press: F11 takes it as it goes down, with no other
// key needed, and does nothing else to the title page.
test('F11 takes full screen at its press alone and leaves the title page as it was', async () => {
    await withGame(async (page) => {
        await keep(page, 'title');
        await page.keyboard.down('F11');
        await page.waitForFunction(() => document.fullscreenElement !== null, null, {timeout: 5000});
        await page.keyboard.up('F11');
        await type(page, 'F11');
        await page.waitForFunction(
            () => document.fullscreenElement === null && document.getElementById('canvas').width === 1024);
        await page.waitForFunction(() => {
            zenthoProbe.keep('back');
            return zenthoProbe.worstCell('title', 'back', 48, [1, 22]).pixels <= 24;
        }, null, {timeout: 5000});
    });
});

// A page in a frame that may not take full screen has every request refused: the canvas keeps its size, and
// the next F11 asks again rather than undoing a full screen that never came.
test('a refused full screen leaves the canvas as it was and the next F11 asks again', async () => {
    const context = await browser.newContext();
    try {
        await context.route('**/framed.html', (route) => route.fulfill({
            contentType: 'text/html',
            body: `<iframe src="${server.address}" allow="fullscreen 'none'" width="1100" height="900"></iframe>`,
        }));
        const page = await context.newPage({viewport: {width: 1200, height: 1000}});
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
        await page.goto(`${server.address}framed.html`);
        const frame = await (await page.waitForSelector('iframe')).contentFrame();
        await frame.waitForFunction(() => document.getElementById('message').hidden, null, {timeout: 30000});
        await frame.evaluate(() => {
            window.refusals = 0;
            document.addEventListener('fullscreenerror', () => ++window.refusals);
        });
        await frame.locator('#canvas').click();
        const canvasBack = () => frame.waitForFunction(() => {
            const canvas = document.getElementById('canvas');
            return canvas.width === 1024 && canvas.height === 768 && canvas.style.width === '';
        }, null, {timeout: 5000});
        for (const refusal of [1, 2]) {
            await type(page, 'F11');
            await frame.waitForFunction((count) => window.refusals === count, refusal, {timeout: 5000});
            await canvasBack();
        }
        assert.deepEqual(errors, []);
    } finally {
        await context.close();
    }
});

// A tab has nothing to quit to: Q on the title page leaves the game running there, and the next key works.
test('Q on the title page does nothing in the page', async () => {
    await withGame(async (page) => {
        await keep(page, 'title');
        await type(page, 'q', 'i');
        await keep(page, 'instructions');
        assert.ok(await page.locator('#message').isHidden(), await page.locator('#message').textContent());
        assert.ok((await differing(page, 'title', 'instructions')) > 1000, 'I after Q did not open the instructions');
    });
});

// The game uses no Tab, so Tab takes the keyboard from the game to the replay links, where Enter downloads
// the replay and the keys going down stay the page's; the game has them again once its canvas has the focus.
test('Tab reaches a replay link from the game, and Enter downloads it', async () => {
    await withGame(async (page) => {
        const name = '2027-01-02-030405-sparkit.replay';
        await page.evaluate((name) => {
            if (!Module.FS.analyzePath('/zentho-state/replays').exists) {
                Module.FS.mkdir('/zentho-state/replays');
            }
            Module.FS.writeFile(`/zentho-state/replays/${name}`, 'a kept replay\n');
            Module.zenthoSaveState();
        }, name);
        await page.locator('#replays a.replay').first().waitFor();
        assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas');
        await keep(page, 'title');
        await type(page, 'Tab');
        assert.equal(await page.evaluate(() => document.activeElement.textContent), name);
        const [download] = await Promise.all([page.waitForEvent('download'), type(page, 'Enter')]);
        assert.equal(download.suggestedFilename(), name);
        await type(page, 'i');
        await keep(page, 'on the link');
        const worst = await page.evaluate(() => zenthoProbe.worstCell('title', 'on the link', 48, [1, 22]));
        assert.ok(worst.pixels <= 24, 'a key pressed on the link reached the game');
        await page.locator('#canvas').focus();
        await type(page, 'i');
        await keep(page, 'instructions');
        assert.ok((await differing(page, 'title', 'instructions')) > 1000, 'the game lost its keys');
    });
});

test('the key strip names every key of the game, and the replays note says what a browser player can do',
     async () => {
         await withGame(async (page) => {
             const keys = await page.locator('#keys kbd').allTextContents();
             const everyKey = ['C', '1', '2', '3', 'F1', 'F2', 'F3', 'I', 'H', 'P', 'B', 'W', 'A', 'S', 'D',
                               'Shift', 'Q', 'E', 'Esc', 'R', 'M', 'F11', 'Alt', 'Enter', 'Tab'];
             assert.deepEqual(everyKey.filter((key) => !keys.includes(key)), []);
             const strip = (await page.locator('#keys').textContent()).replace(/\s+/g, ' ');
             assert.match(strip, /while paused, Q gives the game up/);
             assert.doesNotMatch(strip, /quit/i);
             const note = (await page.locator('#replays-note').textContent()).replace(/\s+/g, ' ');
             assert.match(note, /its link below downloads it/);
             assert.match(note, /desktop program checks a downloaded replay, or plays it back/);
             assert.doesNotMatch(note, /--verify|--replay/);
         });
     });

// The page's Web Audio (the engine's library_zentho.js keeps its clips in ZnAudio): the eight effects and the
// two tracks decode, the title page's music plays, M silences everything through the one output gain, and
// play has its own music and its effects.
test('the sounds and music play, and M silences them all', async () => {
    await withGame(async (page) => {
        const audio = () =>
            page.evaluate(() => ({
                running: ZnAudio.context.state === 'running',
                decoded: ZnAudio.clips.filter((clip) => clip && clip.buffer).length,
                playing: ZnAudio.clips.filter((clip) => clip && clip.source).map((clip) => clip.loop),
                gain: ZnAudio.output.gain.value,
            }));
        await page.waitForFunction(() => ZnAudio.clips.filter((clip) => clip && clip.buffer).length === 10);
        assert.deepEqual(await audio(), {running: true, decoded: 10, playing: [true], gain: 1});
        await type(page, 'm');
        assert.equal((await audio()).gain, 0);
        await type(page, 'm');
        assert.equal((await audio()).gain, 1);
        // In play the battle music loops, and Sparkit's Pulse Ring sounds once beside it.
        await playSparkit(page);
        await page.keyboard.press('e');
        await page.waitForFunction(() => ZnAudio.clips.some((clip) => clip && clip.source && !clip.loop));
        assert.deepEqual((await audio()).playing.sort(), [false, true]);
    });
});

test('M shows the mark and the next load starts muted', async () => {
    await withGame(async (page) => {
        const mark = [cellLeft(60), rowTop(0), 1024, rowTop(1)];
        await keep(page, 'heard');
        assert.equal(await count(page, 'heard', 'white', mark), 0);
        await type(page, 'm');
        await keep(page, 'muted');
        assert.ok((await count(page, 'muted', 'white', mark)) > 50, 'no mark');
        await page.waitForFunction(() => {
            try {
                return Module.FS.readFile('/zentho-state/sound.txt', {encoding: 'utf8'}).includes('muted');
            } catch (error) {
                return false;
            }
        });
        await loadGame(page, true);
        await keep(page, 'reloaded');
        assert.ok((await count(page, 'reloaded', 'white', mark)) > 50, 'the next load is not muted');
        assert.equal(await keptFile(page, 'sound.txt'), 'zentho sound 1\nmuted\n');
    });
});

// A whole game, left to the enemies: its score is on the best-scores page after a reload, and its replay,
// downloaded from the page, verifies with the desktop program.
test('a whole game is kept among the best scores and its replay verifies on the desktop', async () => {
    await withGame(async (page) => {
        await type(page, 'h');
        const noScores = await page.locator('#canvas').screenshot();
        await type(page, 'b');
        await playSparkit(page);
        const link = page.locator('#replays a.replay');
        await link.first().waitFor({timeout: 180000});
        const replayName = await link.first().textContent();
        const replay = await keptFile(page, `replays/${replayName}`);
        const score = Number(/^score (\d+)$/m.exec(replay)[1]);

        await loadGame(page, true);
        const scores = await keptFile(page, 'best-scores.txt');
        // Dated by the day the game began, in the browser's time zone: within a day of its date in UTC.
        const entry = new RegExp(`^Sparkit ${score} (\\d{4}-\\d{2}-\\d{2})$`, 'm').exec(scores);
        assert.ok(entry, scores);
        const began = Date.parse(/^date (\S+)$/m.exec(replay)[1]);
        const dated = Date.parse(`${entry[1]}T12:00:00Z`);
        assert.ok(Math.abs(dated - began) <= 36 * 3600 * 1000,
                  `dated ${entry[1]}, begun ${new Date(began).toISOString()}`);
        await page.evaluate((address) => zenthoProbe.keepImage('no scores', address),
                            `data:image/png;base64,${noScores.toString('base64')}`);
        await type(page, 'h');
        await keep(page, 'scores');
        assert.ok((await differing(page, 'no scores', 'scores')) > 100, 'the best-scores page shows no new score');

        const [download] = await Promise.all([page.waitForEvent('download'), link.first().click()]);
        const saved = join(mkdtempSync(join(tmpdir(), 'zentho-web-')), download.suggestedFilename());
        await download.saveAs(saved);
        assert.equal(readFileSync(saved, 'utf8'), replay);
        const result = verifyOnDesktop(saved);
        assert.equal(result.status, 0, result.stderr + result.stdout);
        assert.match(result.stdout, new RegExp(`^score ${score} steps \\d+\\n$`));
    });
});

// Where the picture and the key strip stand on the page, and the canvas's drawing size, once the engine has
// drawn a frame at the size the page gives the canvas.
async function settledLayout(page) {
    await page.waitForFunction(() => {
        const canvas = document.getElementById('canvas');
        const box = canvas.getBoundingClientRect();
        const scale = Math.max(devicePixelRatio, 1024 / box.width, 768 / box.height);
        const [width, height] = [Math.round(box.width * scale), Math.round(box.height * scale)];
        const own = Math.abs(width - 1024) <= 1 && Math.abs(height - 768) <= 1;
        return canvas.width === (own ? 1024 : width) && canvas.height === (own ? 768 : height);
    }, null, {timeout: 5000});
    await page.waitForTimeout(200);
    return page.evaluate(() => {
        const box = (id) => {
            const {left, top, right, bottom, width, height} = document.getElementById(id).getBoundingClientRect();
            return {left, top, right, bottom, width, height};
        };
        const canvas = document.getElementById('canvas');
        return {canvas: box('canvas'), keys: box('keys'), drawing: [canvas.width, canvas.height],
                room: [document.documentElement.clientWidth, document.documentElement.clientHeight]};
    });
}

function assertInside(layout, what) {
    const [width, height] = layout.room;
    for (const name of ['canvas', 'keys']) {
        const box = layout[name];
        assert.ok(box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height,
                  `${what}: the ${name} (${JSON.stringify(box)}) is not inside the ${width} x ${height} window`);
    }
    assert.ok(Math.abs(layout.canvas.width * 768 - layout.canvas.height * 1024) <= 1024,
              `${what}: the picture's shape is lost (${layout.canvas.width} x ${layout.canvas.height})`);
}

// A laptop's browser window (1366 x 768 less the browser's bars) shows the whole picture, as large as the
// window allows, and the whole key strip; a window made smaller or larger is fitted again, never beyond the
// picture's own size. Shown smaller than its own size, the picture keeps all its pixels (the browser scales
// them down): exactly the title page of a window with room for it.
test('the picture and the key strip fit a 1366 x 657 window, and fit again when it is resized', async () => {
    const context = await browser.newContext({viewport: {width: 1100, height: 900}});
    try {
        const page = await openGame(context);
        const full = await settledLayout(page);
        assert.deepEqual([full.canvas.width, full.canvas.height, ...full.drawing], [1024, 768, 1024, 768]);
        await keep(page, 'room for it');
        // The window's size, and how high the picture is at the least there: beside the strip in the wide
        // window, nearly as high as the window; in the narrow one, the strip's lines take half of it.
        for (const [width, height, lowest] of [[1366, 657, 620], [800, 600, 360], [1600, 1000, 768]]) {
            await page.setViewportSize({width, height});
            const layout = await settledLayout(page);
            assertInside(layout, `${width} x ${height}`);
            assert.ok(layout.canvas.height >= lowest, `${width} x ${height}: a picture ${layout.canvas.height} ` +
                      'high is smaller than the window allows');
            assert.deepEqual(layout.drawing, [1024, 768]);
            await keep(page, 'fitted');
            const worst = await page.evaluate(() => zenthoProbe.worstCell('room for it', 'fitted', 0, [1, 22]));
            assert.equal(worst.pixels, 0, `${width} x ${height}: the cell at row ${worst.row}, column ` +
                         `${worst.column} differs`);
        }
    } finally {
        await context.close();
    }
});

// At a device pixel ratio of 2 the canvas draws in the screen's pixels: twice as many each way, the picture
// filling them.
test('at a device pixel ratio of 2 the canvas draws in twice the pixels', async () => {
    const context = await browser.newContext({viewport: {width: 1100, height: 900}, deviceScaleFactor: 2});
    try {
        const page = await openGame(context);
        const layout = await settledLayout(page);
        assert.deepEqual([layout.canvas.width, layout.canvas.height, ...layout.drawing], [1024, 768, 2048, 1536]);
        await keep(page, 'title');
        // The title page's yellow border: its top row across the whole picture, in the doubled pixels.
        assert.ok((await count(page, 'title', 'yellow', [0, 0, 2048, 64])) > 4000, 'no border at the top');
        assert.ok((await count(page, 'title', 'yellow', [0, 1472, 2048, 1536])) > 4000, 'no border at the bottom');
    } finally {
        await context.close();
    }
});

// What the page says when one of its files cannot be had or is not what the build made.
const FAULTS = [
    {file: 'zentho.data', fault: 'missing', says: /zentho\.data is missing/},
    {file: 'zentho.data', fault: 'damaged', says: /zentho\.data is damaged/},
    {file: 'zentho.data', fault: 'cut short', says: /zentho\.data is damaged/},
    {file: 'zentho.wasm', fault: 'missing', says: /The game stopped with an error/},
    {file: 'zentho.wasm', fault: 'damaged', says: /The game stopped with an error/},
    {file: 'zentho.js', fault: 'missing', says: /zentho\.js cannot be loaded/},
];

for (const {file, fault, says} of FAULTS) {
    test(`${file} ${fault} shows a clear message on the page`, async () => {
        const context = await browser.newContext();
        try {
            await context.route(`**/${file}`, async (route) => {
                if (fault === 'missing') {
                    await route.fulfill({status: 404, body: 'Not found'});
                    return;
                }
                const body = await (await route.fetch()).body();
                const broken = fault === 'cut short' ? body.subarray(0, body.length >> 1) : Buffer.from(body);
                if (fault === 'damaged') {
                    for (let i = 0; i < broken.length; i += 997) {
                        broken[i] ^= 0x5a;
                    }
                }
                await route.fulfill({status: 200, body: broken, contentType: 'application/octet-stream'});
            });
            const page = await context.newPage();
            await page.goto(server.address);
            const message = page.locator('#message');
            await page.waitForFunction(() => document.getElementById('message').classList.contains('failed'),
                                       null, {timeout: 30000});
            assert.ok(await message.isVisible());
            assert.match(await message.textContent(), says);
        } finally {
            await context.close();
        }
    });
}

// A game played in the page and sent with a name by the player's Enter: the server's answer shows, the game
// has its keys back, and after a reload the world's tables hold the game under that name, with a link to
// its replay that downloads the very file the game kept. The name typed is kept for the next game's offer,
// and typing it steers nothing: on the game-over page R would play again and P go back to the title page.
test('a game sent with a name enters the world tables, shown after a reload with its replay', async () => {
    const scores = await startScoreServer();
    try {
        await withGame(async (page) => {
            await page.locator('.world-table').nth(5).waitFor({timeout: 10000});
            assert.equal(await page.locator('.world-empty').count(), 6, 'a new server has empty tables');
            assert.ok(await page.locator('#send').isHidden(), 'a game is offered before one is played');
            await keep(page, 'title');
            await playShortGame(page);
            await page.locator('#send').waitFor({timeout: 30000});
            const replayName = await page.locator('#replays a.replay').first().textContent();
            const replay = await keptFile(page, `replays/${replayName}`);
            const score = Number(/^score (\d+)$/m.exec(replay)[1]);
            assert.equal(await page.locator('#send-game').textContent(), `Your game of Sparkit scored ${score}.`);
            assert.equal(await page.locator('#send-name').inputValue(), '');

            await page.locator('#send-name').focus();
            await page.keyboard.type('Ripley P', {delay: 60});
            await page.waitForTimeout(300);
            await keep(page, 'typed');
            assert.equal(await page.locator('#send-name').inputValue(), 'Ripley P');
            const health = [cellLeft(8), rowTop(1), cellLeft(20), rowTop(2)];
            assert.equal(await count(page, 'typed', 'red', health), 0, 'R started a game');
            assert.ok((await differing(page, 'title', 'typed')) > 1000, 'P went back to the title page');

            await page.keyboard.press('Enter');
            await page.waitForFunction(() => document.getElementById('send-answer').textContent.startsWith('Entered'),
                                       null, {timeout: 30000});
            assert.equal(await page.locator('#send-answer').textContent(),
                         "Entered: place 1 in Sparkit's table of all time.");
            assert.ok(await page.locator('#send-button').isDisabled(), 'the game entered may be sent again');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas');
            await type(page, 'p');
            await titlePageBack(page, 'title');

            await loadGame(page, true);
            await page.locator('.world-table[data-creature="sparkit"] tr').nth(1).waitFor({timeout: 10000});
            const began = /^date (\d{4}-\d{2}-\d{2})T/m.exec(replay)[1];
            const row = ['1', 'Ripley P', String(score), began, 'replay'];
            assert.deepEqual(await worldRows(page, 'sparkit', 'all'), [row]);
            assert.deepEqual(await worldRows(page, 'sparkit', 'day'), [row]);
            assert.deepEqual(await worldRows(page, 'dashel', 'all'), []);
            const link = page.locator('.world-table[data-creature="sparkit"][data-period="all"] a.world-replay');
            const [download] = await Promise.all([page.waitForEvent('download'), link.click()]);
            const saved = join(mkdtempSync(join(tmpdir(), 'zentho-web-')), download.suggestedFilename());
            await download.saveAs(saved);
            assert.equal(readFileSync(saved, 'utf8'), replay);

            await page.locator('#canvas').focus();
            await playShortGame(page);
            await page.locator('#send').waitFor({timeout: 30000});
            assert.equal(await page.locator('#send-name').inputValue(), 'Ripley P');
        }, setScoresSetting(`${scores.address}\n`));
    } finally {
        await scores.stop();
    }
});

// The server refuses a name with markup, and the page shows its reason as text; a table from a server of
// any make, whose names may hold anything, shows them as text too, and follows no link but the server's own
// route to a replay.
test('names with markup are shown as text, and only replay links of the server are followed', async () => {
    const scores = await startScoreServer();
    const injected = '<img src=x onerror="window.injected=1">';
    const entry = (place, name, replay) => ({
        place, name, replay, id: 'a'.repeat(64), creature: 'sparkit', score: 40 - place, steps: 900,
        date: '2027-01-02T05:06:07Z', submitted: '2027-01-02T06:00:00Z',
    });
    const table = (route) => route.fulfill({
        status: 200,
        headers: {'Access-Control-Allow-Origin': '*'},
        contentType: 'application/json',
        body: JSON.stringify({creature: 'sparkit', period: 'all', entries: [
            entry(1, injected, `/api/replays/${'a'.repeat(64)}`),
            entry(2, '<b>bold</b>', 'javascript:window.injected=2'),
        ]}),
    });
    try {
        await withGame(async (page) => {
            await page.locator('.world-table[data-creature="sparkit"][data-period="all"] tr').nth(1).waitFor();
            assert.deepEqual((await worldRows(page, 'sparkit', 'all')).map((cells) => cells[1]),
                             [injected, '<b>bold</b>']);
            const links = page.locator('.world-table[data-creature="sparkit"][data-period="all"] a');
            assert.deepEqual(await links.evaluateAll((found) => found.map((link) => link.href)),
                             [`${scores.address}/api/replays/${'a'.repeat(64)}`]);

            await playShortGame(page);
            await page.locator('#send').waitFor({timeout: 30000});
            await page.locator('#send-name').fill('<b>Ada</b>');
            await page.locator('#send-button').click();
            await page.waitForFunction(() => document.getElementById('send-answer').textContent.startsWith('Refused'),
                                       null, {timeout: 30000});
            assert.match(await page.locator('#send-answer').textContent(), /^Refused: .+/);
            assert.equal(await page.locator('#send-answer').evaluate((answer) => answer.children.length), 0);
            assert.ok(await page.locator('#send-button').isEnabled(), 'a refused name cannot be put right');
            assert.equal(await page.locator('main img, main b').count(), 0);
            assert.equal(await page.evaluate(() => window.injected), undefined);
            // The browser reports the server's 400 as an error of the page: the one error expected here.
            assert.equal(page.errors.length, 1, page.errors.join('\n'));
            assert.match(page.errors[0], /status of 400/);
            page.errors = [];
        }, async (context) => {
            await setScoresSetting(scores.address)(context);
            await context.route('**/api/tables?creature=sparkit&period=all*', table);
        });
    } finally {
        await scores.stop();
    }
});

// A port of 127.0.0.1 that nothing listens on: taken from the system, then let go.
function freePort() {
    return new Promise((resolved) => {
        const probe = createServer().listen(0, '127.0.0.1', () => {
            const {port} = probe.address();
            probe.close(() => resolved(port));
        });
    });
}

// A site whose score server is not there: the page says that the tables cannot be had, and a game sent says
// that the server cannot be reached; play goes on as ever.
test('a score server that cannot be reached is said so, and the game goes on', async () => {
    const address = `http://127.0.0.1:${await freePort()}`;
    await withGame(async (page) => {
        await page.waitForFunction(() => document.getElementById('world-note').textContent !== '', null,
                                   {timeout: 10000});
        assert.match(await page.locator('#world-note').textContent(),
                     new RegExp(`^The tables cannot be had from the score server at ${address} \\(.+\\)\\.$`));
        await playShortGame(page);
        await page.locator('#send').waitFor({timeout: 30000});
        await page.locator('#send-name').fill('Ada');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => /reached/.test(document.getElementById('send-answer').textContent),
                                   null, {timeout: 30000});
        assert.match(await page.locator('#send-answer').textContent(),
                     new RegExp(`^The score server at ${address} cannot be reached \\(.+\\)\\.$`));
        assert.ok(await page.locator('#send-button').isEnabled(), 'the game cannot be sent again later');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas');
        await keep(page, 'over');
        await type(page, 'r');
        await page.waitForTimeout(500);
        await keep(page, 'again');
        const health = [cellLeft(8), rowTop(1), cellLeft(20), rowTop(2)];
        assert.ok((await count(page, 'again', 'red', health)) > 100, 'R did not play again');
        // The browser reports each refused connection as an error of the page: the only errors here.
        assert.deepEqual(page.errors.filter((error) => !/ERR_CONNECTION_REFUSED/.test(error)), []);
        page.errors = [];
    }, setScoresSetting(address));
});

// A site that names no score server, with no setting at all, an empty one as the build stages it, or one of
// blank lines: the page asks no server anything, shows no world table and offers no game to send.
for (const [what, setting] of [['as the build stages it', undefined], ['missing', null], ['blank', ' \n\n']]) {
    test(`a page without a score server (setting ${what}) shows no world table and offers nothing`, async () => {
        const context = await browser.newContext();
        try {
            if (setting !== undefined) {
                await setScoresSetting(setting)(context);
            }
            const page = await openGame(context);
            const asked = [];
            page.on('request', (request) => asked.push(request.url()));
            await playShortGame(page);
            await page.locator('#replays a.replay').first().waitFor({timeout: 30000});
            await page.waitForTimeout(500);
            assert.ok(await page.locator('#world').isHidden());
            assert.ok(await page.locator('#send').isHidden());
            assert.deepEqual(asked.filter((url) => !url.startsWith(server.address)), []);
            // The browser itself reports a missing file as an error of the page; nothing else may be one.
            assert.deepEqual(page.errors.filter((error) => !(setting === null && /404/.test(error))), []);
        } finally {
            await context.close();
        }
    });
}

// Clicks the element, which reloads the page to play a replay back, and waits for the new load's module to
// run: the watch's first frames, or the check's answer.
async function reloadedBy(page, selector) {
    await Promise.all([page.waitForEvent('load'), page.locator(selector).first().click()]);
    await page.waitForFunction(() => document.getElementById('message').hidden, null, {timeout: 60000});
}

// The game's picture now, as a PNG's data: URL, that a later load of the page can keep again.
const pictureAddress = async (page) =>
    `data:image/png;base64,${(await page.locator('#canvas').screenshot()).toString('base64')}`;

// The rows of cells of a watched game-over page that differ from the game-over page as it was played: the top
// row carries the REPLAY mark, the hint row says that the replay ends (Esc ends it now) instead of offering
// P and R, and the bottom row has no notice of a new best score, since a watch records none.
const MARK_ROW = 0;
const HINT_ROW = 17;
const NOTICE_ROW = 23;
const rowBand = (row) => [0, rowTop(row), 1024, rowTop(row + 1)];

// Added to each load of the page after the probe: once the page's session holds a game-over page under
// 'zentho-test-over', looks for it on the canvas, the rows above aside, and keeps in 'zentho-test-seen' what
// those rows show when it comes. The session outlives the reloads around a watch, which ends too soon after
// its game over for a test to look in between.
function watchForGameOver([ignored, mark, notice]) {
    const over = sessionStorage.getItem('zentho-test-over');
    if (!over || sessionStorage.getItem('zentho-test-seen')) {
        return;
    }
    zenthoProbe.keepImage('over', over).then(() => {
        const looking = setInterval(() => {
            zenthoProbe.keep('now');
            if (zenthoProbe.worstCell('over', 'now', 48, ignored).pixels <= 24) {
                clearInterval(looking);
                sessionStorage.setItem('zentho-test-seen', JSON.stringify({
                    mark: zenthoProbe.count('now', 'white', ...mark),
                    notice: zenthoProbe.count('now', 'cyan', ...notice),
                }));
            }
        }, 50);
    });
}

// A short game's game-over page, watched again from its kept replay, comes back as it was played, marked as
// a replay and without a new best score; the watch ends on the title page and leaves the best scores as the
// game left them: a watch that recorded its game would enter its score a second time. The window is large
// enough for the picture's own size, whose rows of cells the test reads.
test('a kept replay is watched to its game-over page, then the title page is back and the best scores as ' +
     'they were', async () => {
         const context = await browser.newContext({viewport: {width: 1400, height: 1000}});
         try {
             const page = await openGame(context);
             const title = await pictureAddress(page);
             await playShortGame(page);
             await page.locator('#replays a.replay').first().waitFor({timeout: 30000});
             const scores = await keptFile(page, 'best-scores.txt');
             assert.match(scores, /^Sparkit \d+ /m);
             await keep(page, 'played over');
             const noticed = await count(page, 'played over', 'cyan', rowBand(NOTICE_ROW));
             assert.ok(noticed > 200, 'no best score noted');
             await page.evaluate((address) => sessionStorage.setItem('zentho-test-over', address),
                                 await pictureAddress(page));
             const ignored = [MARK_ROW, HINT_ROW, NOTICE_ROW];
             await page.addInitScript(watchForGameOver, [ignored, rowBand(MARK_ROW), rowBand(NOTICE_ROW)]);

             await reloadedBy(page, '#replays button.replay-watch');
             // The watch's end reloads the page onto the title page, after the game over has been seen.
             const titleBack = () => sessionStorage.getItem('zentho-test-seen') &&
                                     document.getElementById('message').hidden && !ZenthoWatch.watching;
             await page.waitForFunction(titleBack, null, {timeout: 90000, polling: 100});
             const seen = JSON.parse(await page.evaluate(() => sessionStorage.getItem('zentho-test-seen')));
             assert.ok(seen.mark > 200, 'no REPLAY mark on the watched game-over page');
             assert.equal(seen.notice, 0, 'the watched game over notes a new best score');
             await page.evaluate((address) => zenthoProbe.keepImage('title', address), title);
             await titlePageBack(page, 'title');
             assert.equal(await keptFile(page, 'best-scores.txt'), scores);
             assert.deepEqual(page.errors, [], 'the page logged errors');
         } finally {
             await context.close();
         }
     });

// Opens a file in the page, chosen with the picker or dropped on it, and asks for it to be checked or
// watched ('check' or 'watch'); the words of the answer, or of a watch that cannot begin.
async function playOpened(page, how, mode, file) {
    if (how === 'picker') {
        await page.setInputFiles('#replay-file', file);
    } else {
        const dropped = await page.evaluateHandle(({name, text}) => {
            const transfer = new DataTransfer();
            transfer.items.add(new File([text], name, {type: 'text/plain'}));
            return transfer;
        }, {name: file.name, text: file.buffer.toString('latin1')});
        await page.dispatchEvent('#canvas', 'drop', {dataTransfer: dropped});
    }
    await page.locator('#replay-file-name').filter({hasText: file.name}).waitFor();
    await reloadedBy(page, `#${mode}-file`);
    await page.locator('#playback').waitFor({timeout: 120000});
    return (await page.locator('#playback p').first().textContent());
}

// A file that is no replay gets the reader's own words, naming the file as the player knows it, whether it
// is chosen or dropped, checked or watched; a replay of the recorded games is found to come out as its file
// says, as the program checks it under Node.js.
const NOT_A_REPLAY = {name: 'notes.txt', mimeType: 'text/plain',
                      buffer: Buffer.from('shopping: eggs, tea\n')};
const CORPUS_REPLAY = new URL('../replays/dashel-2.replay', import.meta.url).pathname;
for (const [how, mode] of [['picker', 'check'], ['drop', 'watch']]) {
    const where = how === 'drop' ? 'dropped on the page' : 'chosen';
    test(`a file that is not a replay, ${where}, to ${mode}, shows the reader's message`, async () => {
             const saved = join(mkdtempSync(join(tmpdir(), 'zentho-web-')), NOT_A_REPLAY.name);
             writeFileSync(saved, NOT_A_REPLAY.buffer);
             const reader = verifyOnWeb(saved);
             assert.equal(reader.status, 2, reader.stderr);
             await withGame(async (page) => {
                 const answer = await playOpened(page, how, mode, NOT_A_REPLAY);
                 assert.equal(`${answer}\n`, reader.stderr.replaceAll(saved, NOT_A_REPLAY.name));
                 const back = page.locator('#playback button', {hasText: 'Back to the title page'});
                 await Promise.all([page.waitForEvent('load'), back.click()]);
                 await page.waitForFunction(() => document.getElementById('message').hidden);
                 assert.ok(await page.locator('#playback').isHidden());
             });
         });
}

test('a replay of the recorded games, checked in the page, verifies, and can be watched from there',
     async () => {
    const program = verifyOnWeb(CORPUS_REPLAY);
    assert.equal(program.status, 0, program.stderr);
    await withGame(async (page) => {
        const file = {name: 'dashel-2.replay', mimeType: 'text/plain', buffer: readFileSync(CORPUS_REPLAY)};
        const answer = await playOpened(page, 'picker', 'check', file);
        assert.equal(answer, 'dashel-2.replay verifies: played again, the game comes out as the file says ' +
                             `(${program.stdout.trim()}).`);
        await reloadedBy(page, '#playback button >> text=Watch it');
        await keep(page, 'watching');
        // The REPLAY mark, white, across the top row.
        const mark = await count(page, 'watching', 'white', [0, 0, cellLeft(40), rowTop(1)]);
        assert.ok(mark > 200, 'no REPLAY mark');
    });
});

// M silences a watch, and the setting is kept for the game; Esc ends the watch at once, long before the
// replay's own end (a game of 961 steps, 32 seconds, and its game-over page), and the game is back.
test('M silences a watched replay for good, and Esc ends the watch', async () => {
    await withGame(async (page) => {
        const file = {name: 'sparkit-3.replay', mimeType: 'text/plain',
                      buffer: readFileSync(new URL('../replays/sparkit-3.replay', import.meta.url))};
        await page.setInputFiles('#replay-file', file);
        await reloadedBy(page, '#watch-file');
        assert.equal(await page.evaluate(() => ZenthoWatch.watching), true);
        await type(page, 'm');
        await Promise.all([page.waitForEvent('load', {timeout: 15000}), type(page, 'Escape')]);
        await page.waitForFunction(() => document.getElementById('message').hidden, null, {timeout: 30000});
        assert.equal(await page.evaluate(() => ZenthoWatch.watching), false);
        assert.equal(await keptFile(page, 'sound.txt'), 'zentho sound 1\nmuted\n');
    });
});

// A game played in the page and checked from its list verifies there, with the answer the program under
// Node.js gives for the same file.
test('a kept replay checked from the list verifies, as the program finds it', async () => {
    await withGame(async (page) => {
        await playShortGame(page);
        const link = page.locator('#replays a.replay');
        await link.first().waitFor({timeout: 30000});
        const name = await link.first().textContent();
        const saved = join(mkdtempSync(join(tmpdir(), 'zentho-web-')), name);
        writeFileSync(saved, await keptFile(page, `replays/${name}`));
        const program = verifyOnWeb(saved);
        assert.equal(program.status, 0, program.stderr);
        await reloadedBy(page, '#replays button.replay-check');
        await page.locator('#playback').waitFor({timeout: 120000});
        assert.equal(await page.locator('#playback p').first().textContent(),
                     `${name} verifies: played again, the game comes out as the file says ` +
                     `(${program.stdout.trim()}).`);
    });
});
