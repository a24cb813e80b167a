// Cells drawn from a tileset in a page (tests/web/tiles/, built by the web build into build-web/tiles-site/),
// in Debian's headless Chromium, read back from the canvas and compared pixel by pixel with the tiles the page
// made by the formula of tests/support/TilesetPicture.cpp: tinted white-on-transparent and white-on-black
// tiles in the cells' colours, coloured tiles in their own, at the tiles' own size and stretched, at 1x and
// at a device pixel ratio of 2.
//
//     ZENTHO_WEB_BUILD=build-web node --test tests/web/tiles.test.mjs
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {resolve} from 'node:path';
import {launchChromium, serve, webBuild} from './support.mjs';

let server;
let browser;

before(async () => {
    server = await serve(resolve(webBuild(), 'tiles-site'));
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await server?.stop();
});

// Counts, in the page, the pixels of the cells that differ from their tiles by more than 2 in a channel, and
// gives the first of them. Runs in the page: the formula is the tests' support's, written again here.
function wrongPixels({pattern, tileSize, cells}) {
    const canvas = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d');
    context.drawImage(canvas, 0, 0);
    const picture = context.getImageData(0, 0, copy.width, copy.height);
    const scale = copy.width / 320;
    const coverage = (tile, x, y) => ((x + y + tile) % 3 === 0 ? 255 : (x * y + tile) % 5 === 0 ? 128 : 0);
    const tilePixel = (tile, x, y) => {
        const value = coverage(tile, x, y);
        if (pattern === 'transparent') {
            return [255, 255, 255, value];
        }
        if (pattern === 'black') {
            return [value, value, value, 255];
        }
        return [tile & 255, (40 + 24 * x) & 255, (200 - 20 * y) & 255, (x + tile) % 4 === 0 ? 0 : 255];
    };
    const navy = [0, 0, 160];
    const result = {wrong: 0, first: null, checked: 0};
    for (const {column, row, tile, foreground} of cells) {
        for (let y = row * 16 * scale; y < (row + 1) * 16 * scale; ++y) {
            for (let x = column * 16 * scale; x < (column + 1) * 16 * scale; ++x) {
                const inCellX = (x + 0.5) / scale - column * 16;
                const inCellY = (y + 0.5) / scale - row * 16;
                const texel = tilePixel(tile, Math.floor((inCellX * tileSize) / 16), Math.floor((inCellY * tileSize) / 16));
                const kept = pattern === 'coloured';
                const cover = kept ? texel[3] / 255 : (pattern === 'black' ? texel[0] : texel[3]) / 255;
                const above = kept ? texel : foreground;
                const at = (y * picture.width + x) * 4;
                const seen = [picture.data[at], picture.data[at + 1], picture.data[at + 2]];
                const expected = navy.map((below, c) => Math.round(below + (above[c] - below) * cover));
                ++result.checked;
                if (seen.some((value, c) => Math.abs(value - expected[c]) > 2)) {
                    if (result.wrong++ === 0) {
                        result.first = {column, row, x, y, seen, expected};
                    }
                }
            }
        }
    }
    return result;
}

const ORANGE = [255, 160, 0];
const TEAL = [0, 128, 128];
// What the page draws, and the tiles the cells must show: row 2 from column 1, then 'A' on row 4.
const CELLS = [
    {column: 1, row: 2, tile: 'A'.charCodeAt(0), foreground: ORANGE},
    {column: 2, row: 2, tile: 3, foreground: ORANGE},
    {column: 3, row: 2, tile: '@'.charCodeAt(0), foreground: ORANGE},
    {column: 4, row: 2, tile: 0xb2, foreground: ORANGE},
    {column: 5, row: 2, tile: '?'.charCodeAt(0), foreground: ORANGE},
    {column: 1, row: 4, tile: 'A'.charCodeAt(0), foreground: TEAL},
];

for (const [pattern, tileSize] of [['transparent', 8], ['black', 8], ['coloured', 8], ['coloured', 16], ['transparent', 4]]) {
    for (const scale of [1, 2]) {
        test(`${pattern} tiles of ${tileSize} pixels show pixel for pixel in their cells, at ${scale}x`, async () => {
            const context = await browser.newContext({viewport: {width: 320, height: 160}, deviceScaleFactor: scale});
            try {
                const page = await context.newPage();
                const errors = [];
                page.on('pageerror', (error) => errors.push(error.message));
                await page.goto(`${server.address}?pattern=${pattern}&tile=${tileSize}`);
                await page.waitForFunction(() => document.title !== 'Loading', null, {timeout: 30000});
                assert.equal(await page.title(), 'Tiles');
                // The canvas takes its drawing size, and a frame is drawn at it.
                await page.waitForFunction((width) => document.getElementById('canvas').width === width, 320 * scale);
                await page.waitForTimeout(300);
                const result = await page.evaluate(wrongPixels, {pattern, tileSize, cells: CELLS});
                assert.equal(result.checked, CELLS.length * 256 * scale * scale);
                assert.equal(result.wrong, 0, JSON.stringify(result.first));
                assert.deepEqual(errors, []);
            } finally {
                await context.close();
            }
        });
    }
}
