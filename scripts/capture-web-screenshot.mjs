// Takes the README's picture of the game's page in Debian's headless Chromium: the web build's site served on
// 127.0.0.1, a game of Sparkit a few seconds in, written to docs/screenshots/web-page.png. Run it after
// scripts/build-web.sh and `npm ci` in tests/web:
//
//     node scripts/capture-web-screenshot.mjs
import {launchChromium, serve, webBuild} from '../tests/web/support.mjs';
import {resolve} from 'node:path';

const output = new URL('../docs/screenshots/web-page.png', import.meta.url).pathname;
const server = await serve(resolve(webBuild(), 'site'));
const browser = await launchChromium();
try {
    const page = await browser.newPage({viewport: {width: 1100, height: 1000}});
    await page.goto(server.address);
    await page.waitForFunction(() => document.getElementById('message').hidden, null, {timeout: 30000});
    for (const key of ['c', '1', 'p']) {
        await page.keyboard.press(key);
        await page.waitForTimeout(200);
    }
    await page.keyboard.down('ArrowLeft');
    await page.waitForTimeout(600);
    await page.keyboard.up('ArrowLeft');
    await page.keyboard.press('e');
    await page.waitForTimeout(2500);
    await page.keyboard.press('q');
    await page.waitForTimeout(300);
    await page.screenshot({path: output, clip: {x: 0, y: 0, width: 1100, height: 880}});
    console.log(`Wrote ${output}`);
} finally {
    await browser.close();
    await server.stop();
}
