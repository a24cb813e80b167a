// The whole keyboard, typed text and the wheel in a page (tests/web/keys/, built by the web build into
// build-web/keys-site/), in Debian's headless Chromium: the engine, hearing the whole keyboard, writes each key,
// character and turn of the wheel it hears into the page's `heard` list (tests/web/keys/KeysJournal.h).
//
//     ZENTHO_WEB_BUILD=build-web node --test tests/web/keys.test.mjs
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {resolve} from 'node:path';
import {launchChromium, serve, webBuild} from './support.mjs';

let server;
let browser;

before(async () => {
    server = await serve(resolve(webBuild(), 'keys-site'));
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await server?.stop();
});

// The page once it runs, its errors collected.
async function withKeysPage(body) {
    const context = await browser.newContext({viewport: {width: 1024, height: 768}});
    try {
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
        await page.goto(server.address);
        await page.waitForFunction(() => document.title !== 'Loading', null, {timeout: 30000});
        assert.equal(await page.title(), 'Keys');
        await page.locator('#canvas').click();
        await body(page);
        assert.deepEqual(errors, []);
    } finally {
        await context.close();
    }
}

// What the engine heard, from the list's last emptying, once it has heard `last`; the list is emptied.
async function heardUntil(page, last) {
    await page.waitForFunction((last) => (window.heard || []).includes(last), last, {timeout: 10000});
    return page.evaluate(() => window.heard.splice(0));
}

// Presses and releases the key of the code as Chromium reports it from a keyboard of another layout, where it
// bears `key` (and types `text`, if given): keys Playwright's own US keyboard lacks.
async function pressAsAnotherLayout(page, code, key, text) {
    const cdp = await page.context().newCDPSession(page);
    for (const type of ['keyDown', 'keyUp']) {
        await cdp.send('Input.dispatchKeyEvent', {type, key, code, text: type === 'keyDown' ? text : undefined});
    }
    await cdp.detach();
}

// The browser's codes of the rest of the keyboard, with the engine's name of the key and the name it shows.
const KEYS = [
    ['Numpad7', 'KEYPAD_7', 'Keypad 7'],
    ['Numpad0', 'KEYPAD_0', 'Keypad 0'],
    ['NumpadMultiply', 'KEYPAD_MULTIPLY', 'Keypad *'],
    ['NumpadDivide', 'KEYPAD_DIVIDE', 'Keypad /'],
    ['NumpadDecimal', 'KEYPAD_PERIOD', 'Keypad .'],
    ['NumpadEnter', 'KEYPAD_ENTER', 'Keypad Enter'],
    ['Semicolon', 'SEMICOLON', ';'],
    ['Quote', 'QUOTE', "'"],
    ['BracketLeft', 'LEFT_BRACKET', '['],
    ['BracketRight', 'RIGHT_BRACKET', ']'],
    ['Backslash', 'BACKSLASH', '\\'],
    // The key beside the left Shift of an ISO keyboard, as a German one reports it.
    ['IntlBackslash', 'INTL_BACKSLASH', 'Intl \\', '<'],
    ['Equal', 'EQUAL', '='],
    ['Minus', 'HYPHEN', '-'],
    ['Home', 'HOME', 'Home'],
    ['End', 'END', 'End'],
    ['PageUp', 'PAGE_UP', 'Page Up'],
    ['PageDown', 'PAGE_DOWN', 'Page Down'],
    ['Insert', 'INSERT', 'Insert'],
    ['Delete', 'DELETE', 'Delete'],
    ['AltLeft', 'LEFT_ALT', 'Left Alt'],
    ['AltRight', 'RIGHT_ALT', 'Right Alt'],
    ['MetaLeft', 'LEFT_SYSTEM', 'Left System'],
    ['ContextMenu', 'MENU', 'Menu'],
    ['F13', 'F13', 'F13', 'F13'],
];

test('the rest of the keyboard is pressed, held and released with its names', async () => {
    await withKeysPage(async (page) => {
        await page.evaluate(() => window.heard?.splice(0));
        for (const [code, name, label, otherLayoutsKey] of KEYS) {
            if (otherLayoutsKey) {
                await pressAsAnotherLayout(page, code, otherLayoutsKey);
                const heard = (await heardUntil(page, `release ${name} ${label}`)).filter((line) => !line.startsWith('text'));
                assert.deepEqual(heard.filter((line) => !line.startsWith('held')),
                                 [`press ${name} ${label}`, `release ${name} ${label}`], code);
                continue;
            }
            await page.keyboard.down(code);
            const down = await heardUntil(page, `held ${name} ${label}`);
            await page.keyboard.up(code);
            const up = await heardUntil(page, `release ${name} ${label}`);
            assert.deepEqual([...down, ...up].filter((line) => !line.startsWith('text')),
                             [`press ${name} ${label}`, `held ${name} ${label}`, `release ${name} ${label}`], code);
        }
    });
});

test('typed text has Shift and the layout applied and leaves Enter, Backspace and Tab to the keys', async () => {
    await withKeysPage(async (page) => {
        await page.evaluate(() => window.heard?.splice(0));
        await page.keyboard.down('Shift');
        await page.keyboard.press('KeyN');
        await page.keyboard.up('Shift');
        await page.keyboard.press('KeyO');
        // The key that bears é on a French keyboard.
        await pressAsAnotherLayout(page, 'Digit2', 'é', 'é');
        for (const key of ['Enter', 'Backspace', 'Tab', 'Digit1']) {
            await page.keyboard.press(key);
        }
        const typed = (await heardUntil(page, 'release NUM_1 1')).filter((line) => line.startsWith('text'));
        assert.deepEqual(typed, ['text N', 'text o', 'text é', 'text 1']);
    });
});

test('the wheel scrolls in rows and columns at the pointer\'s cell', async () => {
    await withKeysPage(async (page) => {
        const box = await page.locator('#canvas').boundingBox();
        await page.mouse.move(box.x + (10.5 * box.width) / 80, box.y + (5.5 * box.height) / 24);
        await page.evaluate(() => window.heard?.splice(0));
        const turns = [[0, 100, 'wheel 1 0 10 5'], [0, -300, 'wheel -3 0 10 5'], [100, 0, 'wheel 0 1 10 5']];
        for (const [x, y, line] of turns) {
            await page.mouse.wheel(x, y);
            assert.deepEqual(await heardUntil(page, line), [line]);
        }
    });
});
