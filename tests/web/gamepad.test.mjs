// A gamepad in the game's page, in Debian's headless Chromium: the browser's Gamepad API is replaced, before
// the page loads, by one pad in the standard mapping whose buttons and stick the test moves, and which it can
// pull out and plug in again. The pad plays a game from the title page to the game-over page; the replay the
// page keeps is checked by the desktop program and under Node.js.
//
//     ZENTHO_WEB_BUILD=build-web ZENTHO_DESKTOP_PROGRAM=build/run/zentho node --test tests/web/gamepad.test.mjs
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {siteAndBrowser, verifyOnDesktop, verifyOnWeb} from './support.mjs';

// The standard mapping's button numbers.
const A = 0;
const B = 1;
const X = 2;
const RIGHT_SHOULDER = 5;
const BACK = 8;
const START = 9;

// Runs in the page before its scripts: navigator.getGamepads shows the one pad of window.testPad.
const PAD = () => {
    const buttons = Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}));
    const axes = [0, 0, 0, 0];
    const pad = {id: 'Test pad (STANDARD GAMEPAD)', index: 0, mapping: 'standard', connected: true,
                 timestamp: 0, buttons, axes};
    let plugged = true;
    // How many times the page has read the pads, so that the test knows when a change has been seen.
    let reads = 0;
    Object.defineProperty(Navigator.prototype, 'getGamepads', {
        configurable: true,
        value: () => {
            reads += 1;
            return [plugged ? pad : null, null, null, null];
        },
    });
    const touch = (index, pressed) => {
        buttons[index] = {pressed, touched: pressed, value: pressed ? 1 : 0};
        pad.timestamp += 1;
    };
    window.testPad = {
        press: (index) => touch(index, true),
        release: (index) => touch(index, false),
        lean: (x, y) => { axes[0] = x; axes[1] = y; pad.timestamp += 1; },
        unplug: () => { plugged = false; },
        plug: () => { plugged = true; },
        reads: () => reads,
    };
};

const shared = siteAndBrowser();

// Changes the pad and waits until the game has read it since: a frame reads the pads whole, between two
// of the test's changes, so every change is seen however slowly the frames come.
async function pad(page, action, ...values) {
    const before = await page.evaluate(([action, values]) => {
        window.testPad[action](...values);
        return window.testPad.reads();
    }, [action, values]);
    await page.waitForFunction((before) => window.testPad.reads() > before, before, {timeout: 10000});
}

// Presses a button and lets it go, as a player does, each for a few frames.
async function tap(page, ...buttons) {
    for (const button of buttons) {
        await pad(page, 'press', button);
        await page.waitForTimeout(120);
        await pad(page, 'release', button);
        await page.waitForTimeout(200);
    }
}

// The records of the replay from its first "press" on, each "press KEY" or "release KEY", in order.
const keyRecords = (replay) => replay.split('\n').filter((line) => /^(press|release) /.test(line));

test('a gamepad plays from the title page to game over, and its replay verifies on the desktop and under Node.js', async () => {
    const context = await shared.browser.newContext({acceptDownloads: true});
    try {
        const page = await context.newPage({viewport: {width: 1100, height: 900}});
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
        await page.addInitScript(PAD);
        await page.goto(shared.server.address);
        await page.waitForFunction(() => document.getElementById('message').hidden, null, {timeout: 30000});
        await page.waitForTimeout(300);

        // A opens the creature select, X chooses Sparkit, Start plays.
        await tap(page, A, X, START);
        await page.waitForTimeout(500);
        // Moving up and left with the stick while the first attack is held, then the dodge and the second
        // attack; pulled out while leaning, the pad lets its keys go, and plugged in again it moves on.
        await pad(page, 'lean', -0.8, -0.8);
        await pad(page, 'press', A);
        await page.waitForTimeout(600);
        await pad(page, 'release', A);
        await tap(page, RIGHT_SHOULDER, B);
        await pad(page, 'unplug');
        await page.waitForTimeout(300);
        await pad(page, 'plug');
        await page.waitForTimeout(300);
        await pad(page, 'lean', 0, 0);
        await page.waitForTimeout(200);
        // Start pauses; Back gives the game up.
        await tap(page, START, BACK);

        const link = page.locator('#replays a.replay');
        await link.first().waitFor({timeout: 30000});
        const [download] = await Promise.all([page.waitForEvent('download'), link.first().click()]);
        const saved = join(mkdtempSync(join(tmpdir(), 'zentho-pad-')), download.suggestedFilename());
        await download.saveAs(saved);
        const replay = readFileSync(saved, 'utf8');
        assert.match(replay, /^creature sparkit$/m);
        const records = keyRecords(replay);
        const at = (record) => records.indexOf(record);
        for (const record of ['press UP_ARROW', 'press LEFT_ARROW', 'press Q', 'release Q', 'press LEFT_SHIFT',
                              'press E', 'release LEFT_ARROW', 'press ESCAPE']) {
            assert.ok(at(record) >= 0, `${record} is not in the replay:\n${records.join('\n')}`);
        }
        // The attack went on while moving, and Back (Q) in the pause gave the game up, which the replay
        // records as the game's own answer rather than as a key.
        assert.ok(at('press Q') > at('press LEFT_ARROW') && at('press Q') < at('release LEFT_ARROW'));
        const leftPresses = records.filter((record) => record === 'press LEFT_ARROW').length;
        const leftReleases = records.filter((record) => record === 'release LEFT_ARROW').length;
        assert.deepEqual([leftPresses, leftReleases], [2, 2], records.join('\n'));
        assert.match(replay, /^press ESCAPE\n(?:.*\n)*value give_up 0 1$/m);
        for (const result of [verifyOnDesktop(saved), verifyOnWeb(saved)]) {
            assert.equal(result.status, 0, result.stderr + result.stdout);
            assert.match(result.stdout, /^score \d+ steps \d+\n$/);
        }
        assert.deepEqual(errors, []);
    } finally {
        await context.close();
    }
});
