// The engine's cells in a page (tests/web/cells/, built by the web build into build-web/cells-site/), in
// Debian's headless Chromium, read back from the canvas: RGB foregrounds and backgrounds in their exact
// colours, box-drawing and Latin-1 glyphs whole inside their cells, a code point the font lacks drawn as
// U+FFFD and logged once, a canvas of twice the pixels at a device pixel ratio of 2 with crisp glyphs, and
// the pointer on the right cell at every size.
//
//     ZENTHO_WEB_BUILD=build-web node --test tests/web/cells.test.mjs
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {resolve} from 'node:path';
import {launchChromium, serve, webBuild} from './support.mjs';

// What the page draws (tests/web/cells/CellsPicture.h), and where.
const FOREGROUNDS = [[20, 220, 140], [250, 250, 10], [90, 40, 200]];
const BACKGROUNDS = [[200, 30, 60], [10, 60, 120], [128, 64, 0]];
const LINES = [120, 200, 255];
const POINTER = [255, 128, 0];
const ALONE = ['é', 'Ñ', 'ß', '¿', '┼', '╬', '█', '@', 'U+1F600'];
const ALONE_ROW = 10;
const aloneColumn = (index) => 2 + 4 * index;
const BOX = {left: 2, top: 4, right: 10, bottom: 7};

// Reads the canvas back in the page, so that only answers leave it: the pixels whose centres lie in a cell of
// the page's grid (80 x 24, or as its address says), at the canvas's drawing size.
function probe() {
    const grid = new URLSearchParams(location.search);
    window.cellsProbe = {
        picture: null,
        columns: Number(grid.get('columns')) || 80,
        rows: Number(grid.get('rows')) || 24,
        keep() {
            const canvas = document.getElementById('canvas');
            const copy = document.createElement('canvas');
            copy.width = canvas.width;
            copy.height = canvas.height;
            const context = copy.getContext('2d');
            context.drawImage(canvas, 0, 0);
            this.picture = context.getImageData(0, 0, copy.width, copy.height);
            return [copy.width, copy.height];
        },
        // The whole pixels of cells (column, row) to (right, bottom), not included, as [left, top, right, bottom).
        cellPixels(column, row, right = column + 1, bottom = row + 1) {
            const {width, height} = this.picture;
            const edge = (cells, size, count) => Math.ceil((cells * size) / count - 0.5);
            const [columns, rows] = [this.columns, this.rows];
            return [edge(column, width, columns), edge(row, height, rows), edge(right, width, columns),
                    edge(bottom, height, rows)];
        },
        pixel(x, y) {
            const at = (y * this.picture.width + x) * 4;
            return Array.from(this.picture.data.slice(at, at + 3));
        },
        // The pixels of the rectangle that are not black, inside and outside the inner rectangle.
        ink([left, top, right, bottom], [innerLeft, innerTop, innerRight, innerBottom]) {
            let inside = 0;
            let outside = 0;
            for (let y = Math.max(top, 0); y < Math.min(bottom, this.picture.height); ++y) {
                for (let x = Math.max(left, 0); x < Math.min(right, this.picture.width); ++x) {
                    if (this.pixel(x, y).some((value) => value > 0)) {
                        const within = x >= innerLeft && x < innerRight && y >= innerTop && y < innerBottom;
                        within ? ++inside : ++outside;
                    }
                }
            }
            return {inside, outside};
        },
        // The distinct colours of the rectangle's pixels, as 'r,g,b'.
        colours([left, top, right, bottom]) {
            const found = new Set();
            for (let y = top; y < bottom; ++y) {
                for (let x = left; x < right; ++x) {
                    found.add(this.pixel(x, y).join(','));
                }
            }
            return [...found];
        },
        // The red channel of a row of pixels.
        row(y, left, right) {
            const values = [];
            for (let x = left; x < right; ++x) {
                values.push(this.pixel(x, y)[0]);
            }
            return values;
        },
        column(x, top, bottom) {
            const values = [];
            for (let y = top; y < bottom; ++y) {
                values.push(this.pixel(x, y)[0]);
            }
            return values;
        },
    };
}

let server;
let browser;

before(async () => {
    server = await serve(resolve(webBuild(), 'cells-site'));
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await server?.stop();
});

// The page in a window of the size, at the device pixel ratio, once it draws; its errors are collected.
async function withCells(viewport, deviceScaleFactor, body, grid = '') {
    const context = await browser.newContext({viewport, deviceScaleFactor});
    try {
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
        await page.addInitScript(probe);
        await page.goto(`${server.address}${grid}`);
        await page.waitForFunction(() => document.title !== 'Loading', null, {timeout: 30000});
        assert.equal(await page.title(), 'Cells');
        await page.waitForTimeout(300);
        await body(page);
        assert.deepEqual(errors, []);
    } finally {
        await context.close();
    }
}

const keep = (page) => page.evaluate(() => cellsProbe.keep());
const cellPixels = (page, ...cells) => page.evaluate((cells) => cellsProbe.cellPixels(...cells), cells);
const colours = (page, rect) => page.evaluate((rect) => cellsProbe.colours(rect), rect);
const ink = (page, rect, inner) => page.evaluate(([rect, inner]) => cellsProbe.ink(rect, inner), [rect, inner]);

// Every pixel of a cell with a background and no glyph has exactly the background's colour, and the middle of
// a full block exactly the foreground's, at both sizes.
for (const scale of [1, 2]) {
    test(`RGB foregrounds and backgrounds are drawn in their exact colours, at ${scale}x`, async () => {
        await withCells({width: 1024, height: 768}, scale, async (page) => {
            assert.deepEqual(await keep(page), [1024 * scale, 768 * scale]);
            for (let i = 0; i < 3; ++i) {
                assert.deepEqual(await colours(page, await cellPixels(page, 5 + i, 1)), [BACKGROUNDS[i].join(',')],
                                 `the background of cell ${5 + i}`);
                const [left, top, right, bottom] = await cellPixels(page, 2 + i, 1);
                const middle = [left + 3 * scale, top + 4 * scale, right - 3 * scale, bottom - 4 * scale];
                assert.deepEqual(await colours(page, middle), [FOREGROUNDS[i].join(',')], `the block of cell ${2 + i}`);
            }
        });
    });
}

// Each glyph alone on its row, with blank cells all round, has its ink in its own cell and none beyond it;
// the code point the font lacks shows U+FFFD there, and is logged once however many frames draw it. So too in
// a grid of 100 x 40 cells, whose size has no glyphs baked for it: they are drawn from the nearest size.
for (const [grid, scale] of [['', 1], ['', 2], ['?columns=100&rows=40', 1], ['?columns=100&rows=40', 2]]) {
    const named = `${grid ? '100 x 40' : '80 x 24'} cells at ${scale}x`;
    test(`Latin-1, box-drawing and missing glyphs stand whole inside their cells, ${named}`, async () => {
        await withCells({width: 1024, height: 768}, scale, async (page) => {
            await keep(page);
            const area = grid ? 10.24 * 19.2 : 12.8 * 32;
            for (let i = 0; i < ALONE.length; ++i) {
                const column = aloneColumn(i);
                const around = await cellPixels(page, column - 1, ALONE_ROW - 1, column + 2, ALONE_ROW + 2);
                const cell = await cellPixels(page, column, ALONE_ROW);
                const found = await ink(page, around, cell);
                assert.equal(found.outside, 0, `${ALONE[i]} reaches out of its cell`);
                assert.ok(found.inside >= area / 20 * scale * scale, `${ALONE[i]} has no glyph (${found.inside} pixels)`);
            }
            // The box of lines reaches nowhere beyond its cells.
            const box = await cellPixels(page, BOX.left, BOX.top, BOX.right, BOX.bottom);
            const around = await cellPixels(page, BOX.left - 1, BOX.top - 1, BOX.right + 1, BOX.bottom + 1);
            const found = await ink(page, around, box);
            assert.equal(found.outside, 0, 'the box reaches out of its cells');
            assert.ok(found.inside > 100 * scale, 'no box');
            // The backgrounds too cover their cells exactly.
            for (let i = 0; i < 3; ++i) {
                assert.deepEqual(await colours(page, await cellPixels(page, 5 + i, 1)), [BACKGROUNDS[i].join(',')],
                                 `the background of cell ${5 + i}`);
            }
            const log = await page.evaluate(() => Module.FS.readFile('/zentho.log', {encoding: 'utf8'}));
            const lines = log.split('\n').filter((line) => line.includes('U+1F600'));
            assert.deepEqual(lines, ['The font has no glyph for U+1F600; drawing U+FFFD in its place.']);
        }, grid);
    });
}

// Cells drawn over each other show the last one drawn, as if each were drawn in its turn: a background over
// a block covers it, a translucent background blends with the one under it, and the character drawCell's character,
// with its black background a tenth of a cell down and to the left, covers a cell's background there.
for (const scale of [1, 2]) {
    test(`cells drawn over each other show what was drawn last, at ${scale}x`, async () => {
        await withCells({width: 1024, height: 768}, scale, async (page) => {
            await keep(page);
            assert.deepEqual(await colours(page, await cellPixels(page, 2, 13)), [BACKGROUNDS[1].join(',')]);
            const blended = (await colours(page, await cellPixels(page, 4, 13))).map((c) => c.split(',').map(Number));
            assert.equal(blended.length, 1, `${blended.length} colours in the blended cell`);
            const expected = BACKGROUNDS[0].map((value, c) => value * (1 - 128 / 255) + [0, 0, 255][c] * 128 / 255);
            assert.ok(blended[0].every((value, c) => Math.abs(value - expected[c]) <= 1.5),
                      `blended ${blended[0]}, not ${expected.map(Math.round)}`);
            const [left, top, right] = await cellPixels(page, 6, 13);
            const pixel = (x, y) => page.evaluate(([x, y]) => cellsProbe.pixel(x, y), [x, y]);
            // The strip above the character drawCell's background keeps the cell's; below it, only black and the glyph.
            assert.deepEqual(await pixel(left + scale, top + scale), FOREGROUNDS[0]);
            for (const y of [top + 8 * scale, top + 20 * scale, top + 30 * scale]) {
                for (let x = left; x < right - 2 * scale; ++x) {
                    assert.notDeepEqual(await pixel(x, y), FOREGROUNDS[0], `the background shows at ${x}, ${y}`);
                }
            }
        });
    });
}

// The box's lines join from cell to cell: along the middle of its top line and of its left line every pixel
// is lit, at both sizes.
for (const scale of [1, 2]) {
    test(`box-drawing lines join their neighbours, at ${scale}x`, async () => {
        await withCells({width: 1024, height: 768}, scale, async (page) => {
            await keep(page);
            const [left, , right] = await cellPixels(page, BOX.left, BOX.top, BOX.right, BOX.bottom);
            const [, firstRowTop, , firstRowBottom] = await cellPixels(page, BOX.left + 1, BOX.top);
            // The row of the top line's full strength: the brightest of the top cell's rows.
            const rows = [];
            for (let y = firstRowTop; y < firstRowBottom; ++y) {
                rows.push(await page.evaluate(([y, a, b]) => cellsProbe.row(y, a, b), [y, left, right]));
            }
            const line = rows.reduce((best, row) =>
                row.reduce((sum, value) => sum + value, 0) > best.reduce((sum, value) => sum + value, 0) ? row : best);
            const [lineLeft, , lineRight] = await cellPixels(page, BOX.left + 1, BOX.top, BOX.right - 1);
            const along = line.slice(lineLeft - left, lineRight - left);
            assert.ok(along.every((value) => value >= LINES[0] / 2), `the top line has gaps: ${along.join(' ')}`);
            const [, , middleRight] = await cellPixels(page, BOX.left, BOX.top + 1);
            const [, downTop, , downBottom] = await cellPixels(page, BOX.left, BOX.top + 1, BOX.left + 1, BOX.bottom - 1);
            let brightest = [];
            for (let x = left; x < middleRight; ++x) {
                const down = await page.evaluate(([x, a, b]) => cellsProbe.column(x, a, b), [x, downTop, downBottom]);
                if (down.reduce((sum, value) => sum + value, 0) > brightest.reduce((sum, value) => sum + value, 0)) {
                    brightest = down;
                }
            }
            assert.ok(brightest.every((value) => value >= LINES[0] / 2), `the left line has gaps: ${brightest.join(' ')}`);
        });
    });
}

// How many of the pixels of the letters alone on their row are glyph edges (lit, but short of full
// strength) for each one at full strength: the smaller, the crisper.
async function edgeShare(page) {
    let edges = 0;
    let full = 0;
    for (const letter of ['é', 'Ñ', 'ß', '@']) {
        const cell = await cellPixels(page, aloneColumn(ALONE.indexOf(letter)), ALONE_ROW);
        const [left, top, right, bottom] = cell;
        for (let y = top; y < bottom; ++y) {
            for (const value of await page.evaluate(([y, a, b]) => cellsProbe.row(y, a, b), [y, left, right])) {
                edges += value > 15 && value < 240 ? 1 : 0;
                full += value >= 240 ? 1 : 0;
            }
        }
    }
    return edges / full;
}

// At twice the pixels, glyphs are drawn from glyphs baked at twice the size, as sharp as at their own: their
// edges take a pixel of the finer grid, so the share of edge pixels drops well below that at 1x. (Glyphs of
// 1x scaled up would smear each edge over two pixels and keep the share as it was.)
test('at a device pixel ratio of 2 the canvas has twice the pixels and glyph edges stay crisp', async () => {
    let single = 0;
    await withCells({width: 1024, height: 768}, 1, async (page) => {
        await keep(page);
        single = await edgeShare(page);
    });
    await withCells({width: 1024, height: 768}, 2, async (page) => {
        const size = await page.evaluate(() => {
            const canvas = document.getElementById('canvas');
            const box = canvas.getBoundingClientRect();
            return [canvas.width, canvas.height, box.width, box.height];
        });
        assert.deepEqual(size, [2048, 1536, 1024, 768]);
        await keep(page);
        const double = await edgeShare(page);
        assert.ok(double <= 0.75 * single, `edge pixels per full one: ${double.toFixed(2)} at 2x, ` +
                  `${single.toFixed(2)} at 1x`);
    });
});

// The pointer's cell is marked wherever the page puts the canvas, and however large: the marker falls in the
// cell under the pointer's place on the page.
test('the pointer marks the cell under it at every size and pixel ratio', async () => {
    const sizes = [
        [{width: 1024, height: 768}, 1], [{width: 1024, height: 768}, 2], [{width: 700, height: 600}, 1],
        [{width: 1400, height: 800}, 1], [{width: 900, height: 500}, 2],
    ];
    for (const [viewport, scale] of sizes) {
        await withCells(viewport, scale, async (page) => {
            for (const [column, row] of [[20, 15], [79, 23], [0, 0], [47, 8]]) {
                const at = await page.evaluate(([column, row]) => {
                    const box = document.getElementById('canvas').getBoundingClientRect();
                    return [box.left + (column + 0.5) * box.width / 80, box.top + (row + 0.5) * box.height / 24];
                }, [column, row]);
                await page.mouse.move(...at);
                await page.waitForFunction(([column, row, colour]) => {
                    cellsProbe.keep();
                    const [left, top, right, bottom] = cellsProbe.cellPixels(column, row);
                    return cellsProbe.pixel(Math.floor((left + right) / 2), Math.floor((top + bottom) / 2)).join(',') === colour;
                }, [column, row, POINTER.join(',')], {timeout: 5000}).catch(() => {
                    assert.fail(`${viewport.width} x ${viewport.height} at ${scale}x: cell ${column}, ${row} not marked`);
                });
                const marked = await colours(page, await cellPixels(page, column, row));
                assert.deepEqual(marked, [POINTER.join(',')], `${viewport.width} x ${viewport.height} at ${scale}x`);
            }
        });
    }
});

// Counts the vertices drawn in each animation-frame call of the page that drew anything: a frame of the
// engine.
function drawCallCounter() {
    window.drawCalls = {frames: [], during: 0};
    const drawArrays = WebGLRenderingContext.prototype.drawArrays;
    WebGLRenderingContext.prototype.drawArrays = function(...args) {
        drawCalls.during += args[2];
        return drawArrays.apply(this, args);
    };
    const requestFrame = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => requestFrame((time) => {
        drawCalls.during = 0;
        callback(time);
        if (drawCalls.during > 0) {
            drawCalls.frames.push(drawCalls.during);
        }
    });
}

// The page's picture of a whole screen of cells (GridPicture.h), as its pixels' bytes, and the vertices of
// the frames drawn meanwhile.
async function gridPicture(picture, grid) {
    const context = await browser.newContext({viewport: {width: 1024, height: 768}, deviceScaleFactor: 1});
    try {
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
        await page.addInitScript(probe);
        await page.addInitScript(drawCallCounter);
        await page.goto(`${server.address}?picture=${picture}${grid}`);
        await page.waitForFunction(() => document.title !== 'Loading', null, {timeout: 30000});
        assert.equal(await page.title(), 'Cells');
        await page.waitForFunction(() => drawCalls.frames.length >= 3, null, {timeout: 30000});
        const frames = await page.evaluate(() => drawCalls.frames.slice(1));
        const pixels = Buffer.from(await page.evaluate(() => {
            cellsProbe.keep();
            let text = '';
            const data = cellsProbe.picture.data;
            for (let i = 0; i < data.length; i += 0x8000) {
                text += String.fromCharCode(...data.subarray(i, i + 0x8000));
            }
            return btoa(text);
        }), 'base64');
        assert.deepEqual(errors, []);
        return {frames, pixels};
    } finally {
        await context.close();
    }
}

// A whole screen of cells of code points is drawn as one quad (six vertices), and has the pixels of the same
// cells drawn as quads, within a few levels: the edges of glyphs scaled or stretched onto their cells sample
// the font's coverage between its texels, and WebGL's smooth sampling there is not exact to the last bit when
// the same quad is drawn whole pixels away in the atlas, and a scaled glyph's quad may take or leave a pixel
// at its edge (see below). The cells' outermost pixels are left out: WebGL
// snaps the quads' corners to fractions of a pixel, so a quad's edge a hair from a pixel's centre may take or
// leave that pixel, where the grid lays cells out exactly (each pixel in the cell that holds its centre).
for (const [columns, rows] of [[80, 24], [200, 60], [320, 120]]) {
    test(`a screen of ${columns} x ${rows} cells is one quad, with the pixels of its cells drawn as quads`,
         async () => {
        const grid = columns === 80 ? '' : `&columns=${columns}&rows=${rows}`;
        const asGrid = await gridPicture('grid', grid);
        const asQuads = await gridPicture('grid-as-quads', grid);
        assert.ok(asGrid.frames.every((vertices) => vertices === 6), `vertices: ${asGrid.frames}`);
        assert.ok(asQuads.frames.every((vertices) => vertices > 6), `vertices: ${asQuads.frames}`);
        assert.equal(asGrid.pixels.length, 1024 * 768 * 4);
        // Whether the pixel is a cell's first or last along the axis of `count` cells over `size` pixels.
        const edge = (cells, size, count) => Math.ceil((cells * size) / count - 0.5);
        const onEdge = (pixel, size, count) => {
            const cell = Math.floor(((pixel + 0.5) * count) / size);
            return [cell, cell + 1].some((at) => Math.abs(edge(at, size, count) - pixel - 0.5) < 1);
        };
        let compared = 0;
        let apartByMore = 0;
        let most = 0;
        for (let y = 0; y < 768; ++y) {
            for (let x = 0; x < 1024; ++x) {
                if (onEdge(x, 1024, columns) || onEdge(y, 768, rows)) {
                    continue;
                }
                const i = (y * 1024 + x) * 4;
                const apart = Math.max(...[0, 1, 2].map((c) => Math.abs(asGrid.pixels[i + c] - asQuads.pixels[i + c])));
                most = Math.max(most, apart);
                apartByMore += apart > 1 ? 1 : 0;
                ++compared;
            }
        }
        assert.ok(compared > 1024 * 768 / 10, `${compared} pixels compared`);
        // Where a scaled glyph's own edge snaps the other way, its pixel shows more or less of its ink.
        assert.ok(most <= 32, `a pixel ${most} levels apart`);
        assert.ok(apartByMore < compared / 100, `${apartByMore} pixels more than a level apart`);
    });
}
