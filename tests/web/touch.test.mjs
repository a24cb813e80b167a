// The game's page on a phone's touch screen in Debian's headless Chromium: its controls laid out with the
// picture in portrait and in landscape, a whole game played with fingers alone (Chromium's own touch events,
// given through its DevTools protocol, several fingers at once), its replay checked by the desktop program,
// and a page without touch left as it was.
//
//     ZENTHO_WEB_BUILD=build-web ZENTHO_DESKTOP_PROGRAM=build/run/zentho node --test tests/web/touch.test.mjs
//
// ZENTHO_SHOTS names a folder where the screenshots of the layouts are kept, for a person to look at.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdirSync, mkdtempSync, readFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {siteAndBrowser, startScoreServer, verifyOnDesktop, verifyOnWeb} from './support.mjs';

const PROBE = readFileSync(new URL('page-probe.js', import.meta.url), 'utf8');
// Records every key event the window sees, as the game's listener would see it.
const KEY_RECORDER = `
    window.keysSeen = [];
    window.addEventListener('keydown', (event) => keysSeen.push('down ' + event.code), true);
    window.addEventListener('keyup', (event) => keysSeen.push('up ' + event.code), true);
`;
const PHONES = [
    {name: 'portrait', viewport: {width: 390, height: 844}},
    {name: 'landscape', viewport: {width: 844, height: 390}},
];

const shared = siteAndBrowser();

// A phone's page of the game, at its title page, with the errors its console and scripts report and the
// fingers that `down` and `lift` put on the screen and take off it.
async function openPhone(context, viewport) {
    const page = await context.newPage({viewport});
    page.errors = [];
    page.on('console', (message) => message.type() === 'error' && page.errors.push(message.text()));
    page.on('pageerror', (error) => page.errors.push(error.message));
    await page.addInitScript(PROBE);
    await page.addInitScript(KEY_RECORDER);
    await page.goto(shared.server.address);
    await page.waitForFunction(() => document.getElementById('message').hidden, null, {timeout: 30000});
    await page.waitForTimeout(300);
    const protocol = await context.newCDPSession(page);
    const fingers = new Map();
    // Chromium presses the points of a touchStart that are not down yet, moves those of a touchMove, and
    // lifts the points that a touchEnd names (all of them when it names none).
    const send = (type, points) => protocol.send('Input.dispatchTouchEvent', {
        type,
        touchPoints: points.map(([id, [x, y]]) => ({x, y, id, radiusX: 4, radiusY: 4, force: 1})),
    });
    page.down = async (id, at) => {
        const known = fingers.has(id);
        fingers.set(id, at);
        await send(known ? 'touchMove' : 'touchStart', [...fingers]);
    };
    page.lift = async (id) => {
        const at = fingers.get(id);
        fingers.delete(id);
        await send('touchEnd', [[id, at]]);
    };
    return page;
}

// Runs the body on a phone's page of the game in a context of its own; `prepare` sets the context up first.
async function withPhone(viewport, body, prepare = async () => {}) {
    const context = await shared.browser.newContext(
        {viewport, hasTouch: true, isMobile: true, deviceScaleFactor: 2, acceptDownloads: true});
    try {
        await prepare(context);
        const page = await openPhone(context, viewport);
        await body(page);
        assert.deepEqual(page.errors, [], 'the page logged errors');
    } finally {
        await context.close();
    }
}

// The middle of the element, or a point `offset` of its half-size away from it.
async function middleOf(page, selector, offset = [0, 0]) {
    const box = await page.locator(selector).boundingBox();
    return [box.x + box.width / 2 * (1 + offset[0]), box.y + box.height / 2 * (1 + offset[1])];
}

// Keeps a screenshot of the page as touch-<name>.png in the folder that ZENTHO_SHOTS names, if any.
async function saveShot(page, name) {
    if (process.env.ZENTHO_SHOTS) {
        mkdirSync(process.env.ZENTHO_SHOTS, {recursive: true});
        await page.screenshot({path: join(process.env.ZENTHO_SHOTS, `touch-${name}.png`)});
    }
}

const button = (label) => `.touch-button:text-is("${label}")`;

// Taps the buttons one after another, each held for a frame or two, as a finger does.
async function tap(page, ...labels) {
    for (const label of labels) {
        await page.down(1, await middleOf(page, button(label)));
        await page.waitForTimeout(80);
        await page.lift(1);
        await page.waitForTimeout(150);
    }
}

const keep = (page, name) => page.evaluate((name) => zenthoProbe.keep(name), name);
const differing = (page, first, second) =>
    page.evaluate(([a, b]) => zenthoProbe.differing(a, b, 48), [first, second]);
const boxes = (page, selector) =>
    page.$$eval(selector, (elements) => elements.map((element) => {
        const {left, top, right, bottom} = element.getBoundingClientRect();
        return {left, top, right, bottom};
    }));

// The whole picture and every control are in the window, where the orientation puts them, the picture as
// large as the room beside or under the controls allows in its shape; the page takes no gesture there.
for (const {name, viewport} of PHONES) {
    test(`in ${name} the whole picture and the controls are in the window`, async () => {
        await withPhone(viewport, async (page) => {
            const [picture] = await boxes(page, '#canvas');
            const controls = await boxes(page, '.touch-button, .touch-stick');
            const inside = (box) => box.left >= 0 && box.top >= 0 && box.right <= viewport.width &&
                box.bottom <= viewport.height;
            assert.ok(inside(picture), `the picture ${JSON.stringify(picture)} is not in the window`);
            assert.equal(controls.length, 19, 'a stick, 4 buttons of play, 13 of pages and the lists\' one');
            for (const box of controls) {
                assert.ok(inside(box), `a control ${JSON.stringify(box)} is not in the window`);
                const apart =
                    box.right <= picture.left || box.left >= picture.right || box.top >= picture.bottom;
                assert.ok(apart, `a control ${JSON.stringify(box)} covers the picture`);
            }
            assert.ok(Math.abs((picture.right - picture.left) * 3 - (picture.bottom - picture.top) * 4) <= 4,
                      `the picture's shape is lost: ${JSON.stringify(picture)}`);
            const [stick] = await boxes(page, '.touch-stick');
            if (name === 'portrait') {
                assert.equal(picture.right - picture.left, viewport.width, 'the picture is narrower');
                assert.ok(stick.top >= picture.bottom, 'the stick is not under the picture');
            } else {
                assert.ok(picture.bottom - picture.top >= viewport.height * 0.8, 'the picture is kept small');
                assert.ok(stick.right <= picture.left, 'the stick is not beside the picture');
            }
            // The title page's yellow border along the picture's top and bottom, drawn into the canvas.
            await keep(page, 'title');
            const [drawnWidth, drawnHeight] = await page.evaluate(() =>
                [document.getElementById('canvas').width, document.getElementById('canvas').height]);
            const yellow = (top, bottom) => page.evaluate(([top, bottom, right]) =>
                zenthoProbe.count('title', 'yellow', 0, top, right, bottom), [top, bottom, drawnWidth]);
            assert.ok((await yellow(0, drawnHeight / 24)) > drawnWidth, 'no border at the top');
            const bottom = await yellow(drawnHeight * 23 / 24, drawnHeight);
            assert.ok(bottom > drawnWidth, 'no border at the bottom');

            const gestures = await page.evaluate(() =>
                ['#screen', '.touch-stick', '.touch-pages', '.touch-play'].map((selector) =>
                    getComputedStyle(document.querySelector(selector)).touchAction));
            assert.deepEqual(gestures, ['none', 'none', 'none', 'none']);
            assert.equal(await page.evaluate(() => getComputedStyle(document.body).userSelect), 'none');
            assert.match(await page.getAttribute('meta[name="viewport"]', 'content'), /user-scalable=no/);
            // A finger dragged across the picture and the stick scrolls nothing.
            for (const selector of ['#canvas', '.touch-stick']) {
                await page.down(1, await middleOf(page, selector, [0, 0.6]));
                await page.down(1, await middleOf(page, selector, [0, -0.6]));
                await page.lift(1);
            }
            assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0]);
            await page.evaluate(() => {
                keysSeen.length = 0;
            });
            await saveShot(page, name);
        });
    });
}

// A phone turned from portrait to landscape and back lays its page out again for each.
test('turning the phone moves the controls from under the picture to beside it and back', async () => {
    await withPhone(PHONES[0].viewport, async (page) => {
        for (const {name, viewport} of [PHONES[1], PHONES[0]]) {
            await page.setViewportSize(viewport);
            // Laid out again at the window's resize, which comes after the new size.
            const placed = (beside) => {
                const picture = document.getElementById('canvas').getBoundingClientRect();
                const stick = document.querySelector('.touch-stick').getBoundingClientRect();
                const bottom = Math.max(picture.bottom, stick.bottom);
                const inside = bottom <= innerHeight && picture.right <= innerWidth;
                return inside && (beside ? stick.right <= picture.left : stick.top >= picture.bottom);
            };
            await page.waitForFunction(placed, name === 'landscape', {timeout: 5000});
        }
    });
});

// Where a finger at the stick's edge in each of eight directions, and one at its middle, holds the arrows.
const DIRECTIONS = [
    {towards: [1, 0], arrows: ['ArrowRight']},
    {towards: [0.7, -0.7], arrows: ['ArrowRight', 'ArrowUp']},
    {towards: [0, -1], arrows: ['ArrowUp']},
    {towards: [-0.7, -0.7], arrows: ['ArrowLeft', 'ArrowUp']},
    {towards: [-1, 0], arrows: ['ArrowLeft']},
    {towards: [-0.7, 0.7], arrows: ['ArrowLeft', 'ArrowDown']},
    {towards: [0, 1], arrows: ['ArrowDown']},
    {towards: [0.7, 0.7], arrows: ['ArrowRight', 'ArrowDown']},
    {towards: [0.1, 0.1], arrows: []},
];

// The stick holds its arrows as long as the finger stays, and lets them go when it leaves; a finger sliding
// from one direction to the next changes only the arrows that differ.
test('the stick holds the arrows of its eight directions while the finger stays', async () => {
    await withPhone(PHONES[0].viewport, async (page) => {
        const seen = () => page.evaluate(() => keysSeen.splice(0));
        for (const {towards, arrows} of DIRECTIONS) {
            await page.down(1, await middleOf(page, '.touch-stick', towards.map((share) => share * 0.8)));
            const pressed = arrows.map((code) => `down ${code}`).sort();
            assert.deepEqual((await seen()).sort(), pressed, `${towards}`);
            await page.lift(1);
            assert.deepEqual((await seen()).sort(), arrows.map((code) => `up ${code}`).sort(), `${towards}`);
        }
        await page.down(1, await middleOf(page, '.touch-stick', [0.8, 0]));
        await page.down(1, await middleOf(page, '.touch-stick', [0.56, 0.56]));
        await page.down(1, await middleOf(page, '.touch-stick', [0, 0.8]));
        await page.lift(1);
        const slid = ['down ArrowRight', 'down ArrowDown', 'up ArrowRight', 'up ArrowDown'];
        assert.deepEqual(await seen(), slid);
    });
});

// Two fingers at once: one holds the stick while the other presses and lets go of a button, and two
// fingers on one button let its key go only when both have left.
test('several fingers hold their keys at once', async () => {
    await withPhone(PHONES[1].viewport, async (page) => {
        const seen = () => page.evaluate(() => keysSeen.splice(0));
        await page.down(1, await middleOf(page, '.touch-stick', [-0.8, 0]));
        await page.down(2, await middleOf(page, button('Q')));
        await page.down(3, await middleOf(page, button('Q'), [0.3, 0.3]));
        await page.lift(2);
        await page.down(4, await middleOf(page, button('Shift')));
        await page.lift(3);
        await page.lift(4);
        await page.lift(1);
        const held = ['down ArrowLeft', 'down KeyQ', 'down ShiftLeft', 'up KeyQ', 'up ShiftLeft',
                      'up ArrowLeft'];
        assert.deepEqual(await seen(), held);
    });
});

// The lines of a replay that name the keys held at a frame.
const heldLines = (replay) => replay.split('\n').filter((line) => line.startsWith('held '));

// A whole game by touch from the title page: choosing Sparkit, starting, moving while attacking with two
// fingers, dodging, pausing and giving up, to the game-over page; its replay, downloaded from the page's
// list by a tap, verifies on the desktop and under Node.js.
test('a game played by touch reaches its game-over page and its replay verifies', async () => {
    await withPhone(PHONES[0].viewport, async (page) => {
        await keep(page, 'title');
        // A quick tap, down and up at once, counts as a press as much as a held one.
        await page.touchscreen.tap(...(await middleOf(page, button('C'))));
        await page.waitForTimeout(150);
        await keep(page, 'creatures');
        assert.ok((await differing(page, 'title', 'creatures')) > 1000, 'C does not open the creatures page');
        await tap(page, '1', 'P');
        await page.waitForTimeout(500);
        await keep(page, 'playing');
        assert.ok((await differing(page, 'creatures', 'playing')) > 1000, 'P does not start the game');
        // The stick held down and to the right by one finger while another attacks, again and again.
        await page.down(1, await middleOf(page, '.touch-stick', [0.56, 0.56]));
        for (const label of ['Q', 'Q', 'E', 'Q']) {
            await page.down(2, await middleOf(page, button(label)));
            await page.waitForTimeout(120);
            if (label === 'E') {
                await saveShot(page, 'playing');
            }
            await page.lift(2);
            await page.waitForTimeout(120);
        }
        await page.lift(1);
        await tap(page, 'Shift', 'Esc');
        await page.waitForTimeout(300);
        await keep(page, 'paused');
        await tap(page, 'Q');
        const link = page.locator('#replays a.replay');
        await link.first().waitFor({timeout: 30000});
        await page.waitForTimeout(300);
        await keep(page, 'game over');
        assert.ok((await differing(page, 'paused', 'game over')) > 1000, 'Q while paused does not end it');
        await saveShot(page, 'game-over');

        // Only the page's button brings the list under the game's area into view: no finger can scroll to it.
        await tap(page, 'Replays');
        await page.waitForFunction(() => {
            const box = document.querySelector('#replays a.replay').getBoundingClientRect();
            return box.top >= 0 && box.bottom <= innerHeight;
        }, null, {timeout: 5000});
        const [download] = await Promise.all([page.waitForEvent('download'), link.first().tap()]);
        const saved = join(mkdtempSync(join(tmpdir(), 'zentho-touch-')), download.suggestedFilename());
        await download.saveAs(saved);
        const replay = readFileSync(saved, 'utf8');
        assert.match(replay, /^creature sparkit$/m);
        const held = heldLines(replay);
        assert.ok(held.some((line) => /\bRIGHT_ARROW\b/.test(line) && /\bDOWN_ARROW\b/.test(line) &&
                                      /\bQ\b/.test(line)), `no move while attacking in:\n${held.join('\n')}`);
        for (const key of ['E', 'LEFT_SHIFT', 'ESCAPE']) {
            assert.match(replay, new RegExp(`^press ${key}$`, 'm'));
        }
        for (const verify of [verifyOnDesktop, verifyOnWeb]) {
            const result = verify(saved);
            assert.equal(result.status, 0, result.stderr + result.stdout);
            assert.match(result.stdout, /^score \d+ steps \d+\n$/);
        }
    });
});

// With a score server, the form that offers a game over the picture takes its taps: a name typed into its
// field and its button tapped send the game, while the controls around it stay the game's.
test('a game played by touch is sent to the score server from the form tapped', async () => {
    const scores = await startScoreServer();
    const useServer = (context) => context.route('**/scores-server.txt', (route) =>
        route.fulfill({status: 200, contentType: 'text/plain', body: `${scores.address}\n`}));
    try {
        await withPhone(PHONES[1].viewport, async (page) => {
            await tap(page, 'C', '1', 'P');
            await page.waitForTimeout(500);
            await tap(page, 'Esc', 'Q');
            await page.locator('#send').waitFor({timeout: 30000});
            await page.locator('#send-name').tap();
            assert.equal(await page.evaluate(() => document.activeElement.id), 'send-name');
            await page.keyboard.type('Thumbs', {delay: 40});
            await page.locator('#send-button').tap();
            const answered = () => document.getElementById('send-answer').textContent.startsWith('Entered');
            await page.waitForFunction(answered, null, {timeout: 30000});
            assert.equal(await page.locator('#send-answer').textContent(),
                         "Entered: place 1 in Sparkit's table of all time.");
        }, useServer);
    } finally {
        await scores.stop();
    }
});

// Without a touch screen the page has none of the controls and keeps its key strip and its viewport.
test('a page without touch shows no controls and keeps its key strip', async () => {
    const context = await shared.browser.newContext({viewport: {width: 1100, height: 900}});
    try {
        const page = await context.newPage();
        await page.goto(shared.server.address);
        await page.waitForFunction(() => document.getElementById('message').hidden, null, {timeout: 30000});
        assert.equal(await page.locator('.touch-button, .touch-stick').count(), 0);
        assert.equal(await page.evaluate(() => document.body.className), '');
        assert.ok(await page.locator('#keys').isVisible());
        assert.equal(await page.getAttribute('meta[name="viewport"]', 'content'),
                     'width=device-width, initial-scale=1');
        const [picture] = await boxes(page, '#canvas');
        assert.deepEqual([picture.right - picture.left, picture.bottom - picture.top], [1024, 768]);
        await saveShot(page, 'desktop');
    } finally {
        await context.close();
    }
});
