// The example games built for a page as an engine user builds them: the web build's engine installed into a
// fresh prefix, then each of examples/basket and examples/dungeon configured with emcmake against that prefix
// alone, from its one CMake file; then each page played in Debian's Chromium with real keys and the mouse.
//
//     ZENTHO_WEB_BUILD=build-web node --test tests/web/examples.test.mjs
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {launchChromium, serve, webBuild} from './support.mjs';

const SOURCE = new URL('../../', import.meta.url).pathname;
const PROBE = readFileSync(new URL('page-probe.js', import.meta.url), 'utf8');
const work = mkdtempSync(join(tmpdir(), 'zentho-examples-web-'));
const prefix = join(work, 'prefix');
const EXAMPLES = ['basket', 'dungeon'];

function run(command, ...args) {
    const result = spawnSync(command, args, {
        encoding: 'utf8',
        timeout: 600000,
        // Emscripten's optimizer finds Debian's acorn there.
        env: {...process.env, NODE_PATH: '/usr/share/nodejs'},
    });
    assert.equal(result.status, 0, `${command} ${args.join(' ')}:\n${result.stdout}\n${result.stderr}`);
}

// Each example's page server, by the example's name.
const servers = {};
let browser;

before(async () => {
    run('cmake', '--install', webBuild(), '--prefix', prefix);
    for (const example of EXAMPLES) {
        const build = join(work, example);
        run('emcmake', 'cmake', '-S', join(SOURCE, 'examples', example), '-B', build, '-DCMAKE_BUILD_TYPE=Release',
            `-DZentho_DIR=${prefix}/lib/cmake/Zentho`);
        run('cmake', '--build', build);
        servers[example] = await serve(join(build, 'run'));
    }
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    for (const server of Object.values(servers)) {
        await server.stop();
    }
    rmSync(work, {recursive: true, force: true});
});

// Opens the example's page in a new tab of the given size with the probe in it; the page, the errors it
// reports, and everything it wrote to the console.
async function openExample(example, viewport, search = '') {
    const page = await browser.newPage({viewport});
    const errors = [];
    const messages = [];
    page.on('console', (message) => {
        messages.push(`${message.type()}: ${message.text()}`);
        if (message.type() === 'error') {
            errors.push(message.text());
        }
    });
    page.on('pageerror', (error) => errors.push(error.message));
    await page.addInitScript(PROBE);
    await page.goto(`${servers[example].address}${search}`);
    return {page, errors, messages};
}

test('Basket plays in a page: Space lets the letters fall and an arrow moves the basket', async () => {
    const {page, errors, messages} = await openExample('basket', {width: 1100, height: 900});
    const keep = (name) => page.evaluate((name) => zenthoProbe.keep(name), name);
    const count = (name, colour, area) =>
        page.evaluate(([n, c, a]) => zenthoProbe.count(n, c, ...a), [name, colour, area]);
    // The game is up once its green "Caught" counter shows at the top left.
    await page
        .waitForFunction(() => {
            zenthoProbe.keep('start');
            return zenthoProbe.count('start', 'green', 0, 0, 512, 64) > 0;
        }, null, {timeout: 30000, polling: 200})
        .catch((error) => {
            throw new Error(`${error.message}\nThe page said:\n${messages.join('\n')}`);
        });
    // The letters fall in cyan through the middle rows; the yellow basket stands on the bottom rows.
    const sky = [0, 64, 1024, 640];
    const leftHalf = [0, 640, 512, 768];
    await keep('waiting');
    assert.equal(await count('waiting', 'cyan', sky), 0);
    await page.keyboard.press('Space');
    await page.waitForTimeout(2500);
    await keep('falling');
    assert.ok((await count('falling', 'cyan', sky)) > 20, 'no letter falls');
    const basketLeftBefore = await count('falling', 'yellow', leftHalf);
    await page.keyboard.down('ArrowLeft');
    await page.waitForTimeout(1000);
    await page.keyboard.up('ArrowLeft');
    await keep('moved');
    assert.ok((await count('moved', 'yellow', leftHalf)) > basketLeftBefore + 50, 'the basket did not move left');
    assert.deepEqual(errors, []);
});

// Dungeon's colours: the explorer's glyph, and the text that names the cell under the mouse.
const EXPLORER = [255, 240, 160];
const POINTER_TEXT = [255, 220, 120];
const CELL = {width: 10, height: 20};

test('Dungeon plays in a page: its 100 x 40 cells, a walk of one cell a key, the cell under the mouse named', async () => {
    // A window in which the canvas is laid out at the picture's own size, 1000 x 800.
    const {page, errors, messages} = await openExample('dungeon', {width: 1016, height: 900});
    // The cell the explorer stands in, from the box of the pixels in its colour; null while none shows.
    const explorerCell = () =>
        page.evaluate((colour) => {
            zenthoProbe.keep('now');
            const box = zenthoProbe.boundsNear('now', colour, 24);
            return box && {x: Math.floor(box.left / 10), y: Math.floor(box.top / 20)};
        }, EXPLORER);
    await page
        .waitForFunction((colour) => {
            zenthoProbe.keep('start');
            return zenthoProbe.boundsNear('start', colour, 24) !== null;
        }, EXPLORER, {timeout: 30000, polling: 200})
        .catch((error) => {
            throw new Error(`${error.message}\nThe page said:\n${messages.join('\n')}`);
        });
    assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [1000, 800]);
    const start = await explorerCell();

    // Of the four ways, the first that is not walled walks exactly one cell.
    const ways = {ArrowRight: [1, 0], ArrowLeft: [-1, 0], ArrowDown: [0, 1], ArrowUp: [0, -1]};
    let walked = null;
    for (const [key, [dx, dy]] of Object.entries(ways)) {
        await page.keyboard.press(key);
        const moved = await page
            .waitForFunction(([colour, x, y]) => {
                zenthoProbe.keep('walk');
                const box = zenthoProbe.boundsNear('walk', colour, 24);
                return box && (Math.floor(box.left / 10) !== x || Math.floor(box.top / 20) !== y);
            }, [EXPLORER, start.x, start.y], {timeout: 2000, polling: 100})
            .then(() => true, () => false);
        if (moved) {
            walked = {key, to: {x: start.x + dx, y: start.y + dy}};
            break;
        }
    }
    assert.ok(walked, 'no key walked the explorer');
    assert.deepEqual(await explorerCell(), walked.to, `${walked.key} did not walk one cell`);

    // The mouse over the explorer names it at the right of the status line.
    const canvasBox = await page.locator('#canvas').boundingBox();
    await page.mouse.move(canvasBox.x + walked.to.x * CELL.width + 5, canvasBox.y + walked.to.y * CELL.height + 10);
    await page.waitForFunction((colour) => {
        zenthoProbe.keep('named');
        return zenthoProbe.boundsNear('named', colour, 24, 500, 0, 1000, 20) !== null;
    }, POINTER_TEXT, {timeout: 10000, polling: 100});
    assert.deepEqual(errors, []);
});

// Reads, in the page, the tile of '@' in the tileset the page loaded and the canvas, and finds the cell that
// shows that tile best: for each cell, the pixels that are not the tile's coverage of the explorer's colour
// over the cell's background (taken where the tile covers nothing). The fewest such pixels, and the tile's
// covered pixels.
async function explorerAgainstItsTile(page) {
    return page.evaluate(async (colour) => {
        const map = await (await fetch('dungeon-tiles.map')).text();
        const tile = Number(/^U\+0040 (\d+)$/m.exec(map)[1]);
        const read = (source) => {
            const copy = document.createElement('canvas');
            copy.width = source.width;
            copy.height = source.height;
            const context = copy.getContext('2d');
            context.drawImage(source, 0, 0);
            return context.getImageData(0, 0, copy.width, copy.height);
        };
        const tiles = read(await createImageBitmap(await (await fetch('dungeon-tiles.png')).blob(),
                                                   {premultiplyAlpha: 'none', colorSpaceConversion: 'none'}));
        const cells = read(document.getElementById('canvas'));
        const pixelOf = (picture, x, y) => picture.data.slice((y * picture.width + x) * 4, (y * picture.width + x) * 4 + 3);
        const alphaOf = (x, y) => tiles.data[((Math.floor(tile / 16) * 20 + y) * tiles.width + (tile % 16) * 10 + x) * 4 + 3] / 255;
        let clear = null;
        let covered = 0;
        for (let y = 0; y < 20; ++y) {
            for (let x = 0; x < 10; ++x) {
                clear = clear ?? (alphaOf(x, y) === 0 ? {x, y} : null);
                covered += alphaOf(x, y) > 0.5 ? 1 : 0;
            }
        }
        let fewest = Infinity;
        for (let row = 0; row < 40; ++row) {
            for (let column = 0; column < 100; ++column) {
                const background = pixelOf(cells, column * 10 + clear.x, row * 20 + clear.y);
                let wrong = 0;
                for (let y = 0; y < 20 && wrong < fewest; ++y) {
                    for (let x = 0; x < 10; ++x) {
                        const alpha = alphaOf(x, y);
                        const seen = pixelOf(cells, column * 10 + x, row * 20 + y);
                        wrong += [0, 1, 2].some((c) => Math.abs(seen[c] - (background[c] + (colour[c] - background[c]) * alpha)) > 2)
                            ? 1 : 0;
                    }
                }
                fewest = Math.min(fewest, wrong);
            }
        }
        return {fewest, covered};
    }, EXPLORER);
}

test('Dungeon with ?tileset draws its cells from its tileset: a cell shows the explorer\'s @ tile, pixel for pixel', async () => {
    const {page, errors, messages} = await openExample('dungeon', {width: 1016, height: 900}, '?tileset');
    await page
        .waitForFunction((colour) => {
            zenthoProbe.keep('start');
            return zenthoProbe.boundsNear('start', colour, 24) !== null;
        }, EXPLORER, {timeout: 30000, polling: 200})
        .catch((error) => {
            throw new Error(`${error.message}\nThe page said:\n${messages.join('\n')}`);
        });
    const {fewest, covered} = await explorerAgainstItsTile(page);
    assert.ok(covered > 10, `the @ tile covers only ${covered} pixels`);
    assert.equal(fewest, 0, 'no cell shows the @ tile in the explorer\'s colour');
    assert.deepEqual(errors, []);
});
