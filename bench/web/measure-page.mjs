// Measures the game's page in Debian's headless Chromium, served from the web build's site on 127.0.0.1:
// the bytes a first visit transfers, file by file; the time from the request of the page to its title page
// drawn; and the time the browser spends in each frame, measured in the page around the calls that run a
// frame: on the title page, whose cells are nearly all lit, while Sparkit runs and attacks, and at full
// load, the page of build-web/bench-site/ (bench/web/FrameLoad.cpp) with 5,000 of the game's objects
// moving, colliding and drawn. Run it by hand after scripts/build-web.sh and `npm ci` in tests/web:
//
//     node bench/web/measure-page.mjs [LOADS] [SECONDS_OF_PLAY]
import {launchChromium, serve, webBuild} from '../../tests/web/support.mjs';
import {resolve} from 'node:path';

const loads = Number(process.argv[2] || 5);
const secondsOfPlay = Number(process.argv[3] || 30);

// Times every animation-frame call of the page that ran a frame of the game (one that drew the canvas: a call
// that finds no frame due draws nothing), and notes when the first such call ended after the game had
// started: its title page is then on the canvas.
const FRAME_TIMER = `
window.zenthoFrames = {calls: [], titleDrawnAt: null, drew: false};
const drawArrays = WebGLRenderingContext.prototype.drawArrays;
WebGLRenderingContext.prototype.drawArrays = function(...args) {
    zenthoFrames.drew = true;
    return drawArrays.apply(this, args);
};
const requestFrame = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = (callback) => requestFrame((time) => {
    zenthoFrames.drew = false;
    const start = performance.now();
    callback(time);
    const end = performance.now();
    if (!zenthoFrames.drew) {
        return;
    }
    zenthoFrames.calls.push(end - start);
    const message = document.getElementById('message');
    if (zenthoFrames.titleDrawnAt === null && message && message.hidden) {
        zenthoFrames.titleDrawnAt = end;
    }
});`;

function quantile(sorted, q) {
    return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

function describe(durations) {
    const sorted = [...durations].sort((a, b) => a - b);
    return `${sorted.length} frames: median ${quantile(sorted, 0.5).toFixed(2)} ms, ` +
           `95th percentile ${quantile(sorted, 0.95).toFixed(2)} ms, longest ${sorted[sorted.length - 1].toFixed(2)} ms`;
}

async function firstVisit(browser, address) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(FRAME_TIMER);
    const files = [];
    page.on('requestfinished', async (request) => {
        const sizes = await request.sizes();
        files.push({name: new URL(request.url()).pathname, bytes: sizes.responseBodySize + sizes.responseHeadersSize});
    });
    await page.goto(address);
    await page.waitForFunction(() => zenthoFrames.titleDrawnAt !== null, null, {timeout: 30000});
    const titleDrawnAt = await page.evaluate(() => zenthoFrames.titleDrawnAt);
    return {context, page, files, titleDrawnAt};
}

// The frames of the full-load page, timed for as long as the play was.
async function fullLoad(browser) {
    const benchServer = await serve(resolve(webBuild(), 'bench-site'));
    try {
        const page = await browser.newPage();
        await page.addInitScript(FRAME_TIMER);
        await page.goto(benchServer.address);
        await page.waitForFunction(() => document.title !== 'Loading', null, {timeout: 60000});
        if ((await page.title()) !== 'Full load') {
            throw new Error(await page.title());
        }
        await page.waitForTimeout(1000);
        await page.evaluate(() => zenthoFrames.calls.splice(0));
        await page.waitForTimeout(secondsOfPlay * 1000);
        return await page.evaluate(() => zenthoFrames.calls.splice(0));
    } finally {
        await benchServer.stop();
    }
}

const server = await serve(resolve(webBuild(), 'site'));
const browser = await launchChromium();
try {
    const times = [];
    let visit = null;
    for (let i = 0; i < loads; ++i) {
        visit?.context.close();
        visit = await firstVisit(browser, server.address);
        times.push(visit.titleDrawnAt);
    }
    await new Promise((done) => setTimeout(done, 500));
    console.log('First visit, bytes transferred (gzip where the browser accepts it, headers included):');
    for (const file of visit.files) {
        console.log(`  ${file.name.padEnd(14)} ${String(file.bytes).padStart(9)}`);
    }
    console.log(`  ${'all'.padEnd(14)} ${String(visit.files.reduce((sum, file) => sum + file.bytes, 0)).padStart(9)}`);
    const sortedTimes = [...times].sort((a, b) => a - b);
    console.log(`From the request of the page to the title page drawn, ${loads} loads: median ` +
                `${quantile(sortedTimes, 0.5).toFixed(0)} ms, longest ${sortedTimes[sortedTimes.length - 1].toFixed(0)} ms`);

    const page = visit.page;
    await page.waitForTimeout(3000);
    const title = await page.evaluate(() => zenthoFrames.calls.splice(0));
    console.log(`Title page: ${describe(title)}`);

    await page.keyboard.press('c');
    await page.keyboard.press('1');
    await page.keyboard.press('p');
    await page.evaluate(() => zenthoFrames.calls.splice(0));
    const arrows = ['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown'];
    const end = Date.now() + secondsOfPlay * 1000;
    for (let turn = 0; Date.now() < end; ++turn) {
        const arrow = arrows[turn % arrows.length];
        await page.keyboard.down(arrow);
        await page.keyboard.press('q');
        await page.keyboard.press('e');
        await page.keyboard.press('Shift');
        await page.waitForTimeout(400);
        await page.keyboard.up(arrow);
    }
    const play = await page.evaluate(() => zenthoFrames.calls.splice(0));
    console.log(`Play (Sparkit moving and attacking, ${secondsOfPlay} s): ${describe(play)}`);
    await visit.context.close();
    console.log(`Full load (5,000 objects, ${secondsOfPlay} s): ${describe(await fullLoad(browser))}`);
} finally {
    await browser.close();
    await server.stop();
}
