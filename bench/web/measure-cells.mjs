// Measures frames of cells in Debian's headless Chromium with SwiftShader, side by side in one run: a whole
// screen of 200 x 60 cells whose glyphs, foregrounds and backgrounds all change every frame, beside the
// floor of that picture (one quad of its size, textured from the glyphs), and 80 x 24 cells through the
// character drawCell. The page is build-web/cells-bench/ (bench/web/CellsLoadPage.cpp). A frame's time is the
// browser's call that ran it, the WebGL work included: the page waits for WebGL to finish before the call
// ends. Run it by hand after scripts/build-web.sh and `npm ci` in tests/web:
//
//     node bench/web/measure-cells.mjs [SECONDS] [SITE]
//
// SITE, a folder holding another build's page, measures that build's characters mode too, beside this one's.
// Then whole screens of 80 x 24, 200 x 60 and 320 x 120 cells in a 1024 x 768 picture, all changing every
// frame, beside the floor of that picture, each against the floor.
import {launchChromium, serve, webBuild} from '../../tests/web/support.mjs';
import {resolve} from 'node:path';

const seconds = Number(process.argv[2] || 10);
const otherSite = process.argv[3];

// Times every animation-frame call that ran a frame (one that drew), WebGL's work finished inside it.
const FRAME_TIMER = `
window.cellFrames = {calls: [], drew: false, gl: null, pixel: new Uint8Array(4)};
const getContext = HTMLCanvasElement.prototype.getContext;
HTMLCanvasElement.prototype.getContext = function(...args) {
    const context = getContext.apply(this, args);
    if (context && String(args[0]).startsWith('webgl')) {
        cellFrames.gl = context;
    }
    return context;
};
const drawArrays = WebGLRenderingContext.prototype.drawArrays;
WebGLRenderingContext.prototype.drawArrays = function(...args) {
    cellFrames.drew = true;
    return drawArrays.apply(this, args);
};
const requestFrame = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = (callback) => requestFrame((time) => {
    cellFrames.drew = false;
    const start = performance.now();
    callback(time);
    if (cellFrames.drew) {
        cellFrames.gl.readPixels(0, 0, 1, 1, cellFrames.gl.RGBA, cellFrames.gl.UNSIGNED_BYTE, cellFrames.pixel);
        cellFrames.calls.push(performance.now() - start);
    }
});`;

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

async function measure(browser, address, mode, options = '') {
    const page = await browser.newPage({viewport: {width: 1600, height: 960}});
    try {
        await page.addInitScript(FRAME_TIMER);
        await page.goto(`${address}?mode=${mode}${options}`);
        await page.waitForFunction(() => document.title !== 'Loading', null, {timeout: 60000});
        if ((await page.title()) !== 'Cells load') {
            throw new Error(await page.title());
        }
        await page.waitForTimeout(1000);
        await page.evaluate(() => cellFrames.calls.splice(0));
        await page.waitForTimeout(seconds * 1000);
        return await page.evaluate(() => cellFrames.calls.splice(0));
    } finally {
        await page.close();
    }
}

const sites = [['this build', resolve(webBuild(), 'cells-bench')]];
if (otherSite) {
    sites.push(['the other build', resolve(otherSite)]);
}
const browser = await launchChromium();
try {
    const results = {};
    for (const [name, folder] of sites) {
        const server = await serve(folder);
        try {
            const modes = name === 'this build' ? ['floor', 'cells', 'characters'] : ['characters'];
            for (const mode of modes) {
                const calls = await measure(browser, server.address, mode);
                results[`${mode}, ${name}`] = median(calls);
                console.log(`${mode.padEnd(6)} (${name}): ${calls.length} frames, median ${median(calls).toFixed(2)} ms`);
            }
        } finally {
            await server.stop();
        }
    }
    const server = await serve(sites[0][1]);
    try {
        const floor = median(await measure(browser, server.address, 'floor', '&window=1024x768'));
        console.log(`floor, 1024 x 768: median ${floor.toFixed(2)} ms`);
        for (const grid of ['80x24', '200x60', '320x120']) {
            const cells = median(await measure(browser, server.address, 'cells', `&window=1024x768&grid=${grid}`));
            console.log(`cells ${grid.padEnd(7)} in 1024 x 768: median ${cells.toFixed(2)} ms, ` +
                        `${(cells / floor).toFixed(2)} times the floor`);
        }
    } finally {
        await server.stop();
    }
    const ratio = results['cells, this build'] / results['floor, this build'];
    console.log(`200 x 60 cells against the floor: ${ratio.toFixed(2)} times`);
    if (otherSite) {
        const characters = results['characters, this build'] / results['characters, the other build'];
        console.log(`80 x 24 through the character drawCell, this build against the other: ${characters.toFixed(2)} times`);
    }
} finally {
    await browser.close();
}
