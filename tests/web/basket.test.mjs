// The example game built for a page as an engine user builds it: the web build's engine installed into a
// fresh prefix, then examples/basket configured with emcmake against that prefix alone, from its one CMake
// file; then the page played in Debian's Chromium with real keys.
//
//     ZENTHO_WEB_BUILD=build-web node --test tests/web/basket.test.mjs
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {launchChromium, serve, webBuild} from './support.mjs';

const SOURCE = new URL('../../', import.meta.url).pathname;
const PROBE = readFileSync(new URL('page-probe.js', import.meta.url), 'utf8');
const work = mkdtempSync(join(tmpdir(), 'zentho-basket-web-'));
const prefix = join(work, 'prefix');
const build = join(work, 'basket');

function run(command, ...args) {
    const result = spawnSync(command, args, {
        encoding: 'utf8',
        timeout: 600000,
        // Emscripten's optimizer finds Debian's acorn there.
        env: {...process.env, NODE_PATH: '/usr/share/nodejs'},
    });
    assert.equal(result.status, 0, `${command} ${args.join(' ')}:\n${result.stdout}\n${result.stderr}`);
}

let server;
let browser;

before(async () => {
    run('cmake', '--install', webBuild(), '--prefix', prefix);
    run('emcmake', 'cmake', '-S', join(SOURCE, 'examples/basket'), '-B', build, '-DCMAKE_BUILD_TYPE=Release',
        `-DZentho_DIR=${prefix}/lib/cmake/Zentho`);
    run('cmake', '--build', build);
    server = await serve(join(build, 'run'));
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await server?.stop();
    rmSync(work, {recursive: true, force: true});
});

test('Basket plays in a page: Space lets the letters fall and an arrow moves the basket', async () => {
    const page = await browser.newPage({viewport: {width: 1100, height: 900}});
    const errors = [];
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    page.on('pageerror', (error) => errors.push(error.message));
    await page.addInitScript(PROBE);
    await page.goto(server.address);
    const keep = (name) => page.evaluate((name) => zenthoProbe.keep(name), name);
    const count = (name, colour, area) =>
        page.evaluate(([n, c, a]) => zenthoProbe.count(n, c, ...a), [name, colour, area]);
    const messages = [];
    page.on('console', (message) => messages.push(`${message.type()}: ${message.text()}`));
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
