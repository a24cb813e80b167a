// Starts the game's module on the page: fetches its data file and checks it whole before the module may read
// it, says clearly on the page when something cannot be loaded, and lists the replays kept in the browser for
// download. With a score server set for the site (scores-server.txt, see scores.js), it offers to send each
// game that ends to it, and shows its tables. The build writes the data file's size and digest into this
// script (web/StagePage.cmake).
'use strict';

const DATA_FILE = 'zentho.data';
const DATA_SIZE = @ZENTHO_DATA_SIZE@;
const DATA_SHA256 = '@ZENTHO_DATA_SHA256@';
const REPLAY_FOLDER = '/zentho-state/replays';

const message = document.getElementById('message');
const canvas = document.getElementById('canvas');
let failed = false;

function show(text) {
    message.textContent = text;
    message.hidden = false;
}

function fail(text) {
    if (failed) {
        return;
    }
    failed = true;
    message.classList.add('failed');
    show(text);
    console.warn('Zentho: ' + text);
}

async function sha256Hex(buffer) {
    const digest = await crypto.subtle.digest('SHA-256', buffer);
    return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// The data file, whole and unchanged since the build, or null after saying what is wrong with it.
async function fetchData() {
    let response;
    try {
        response = await fetch(DATA_FILE);
    } catch (error) {
        fail(`The game's data file ${DATA_FILE} cannot be loaded (${error.message}).`);
        return null;
    }
    if (!response.ok) {
        fail(`The game's data file ${DATA_FILE} is missing (the server answered ${response.status}).`);
        return null;
    }
    const data = await response.arrayBuffer();
    // crypto.subtle exists only on secure pages (https, or this machine); elsewhere the size must do.
    const damaged = data.byteLength !== DATA_SIZE ||
        (window.crypto && crypto.subtle && (await sha256Hex(data)) !== DATA_SHA256);
    if (damaged) {
        fail(`The game's data file ${DATA_FILE} is damaged: it is not the file this page was built with.` +
             '\nReload the page; if this stays, the site needs its files copied again.');
        return null;
    }
    return data;
}

function readLog() {
    try {
        return Module.FS.readFile('/zentho/zentho.log', {encoding: 'utf8'});
    } catch (error) {
        return '';
    }
}

// The replays listed so far, by name: those kept before this visit and those of its games.
const listedReplays = new Set();
let replaysListed = false;

function readReplay(name) {
    return Module.FS.readFile(`${REPLAY_FOLDER}/${name}`, {encoding: 'utf8'});
}

function listReplays() {
    const list = document.getElementById('replays');
    let names = [];
    try {
        names = Module.FS.readdir(REPLAY_FOLDER).filter((name) => name.endsWith('.replay'));
    } catch (error) {
        names = [];
    }
    names.sort().reverse();
    // A replay that was not there at the last listing is the game that has just ended: the newest name.
    const fresh = names.filter((name) => !listedReplays.has(name));
    names.forEach((name) => listedReplays.add(name));
    if (replaysListed && fresh.length > 0) {
        ZenthoScores.offer(fresh[0], readReplay(fresh[0]));
    }
    replaysListed = true;
    list.replaceChildren(...names.map((name) => {
        const item = document.createElement('li');
        const link = document.createElement('a');
        link.textContent = name;
        link.href = '#';
        link.className = 'replay';
        link.addEventListener('click', (event) => {
            event.preventDefault();
            const text = readReplay(name);
            const url = URL.createObjectURL(new Blob([text], {type: 'text/plain'}));
            const save = document.createElement('a');
            save.href = url;
            save.download = name;
            save.click();
            setTimeout(() => URL.revokeObjectURL(url), 0);
        });
        item.append(link);
        ZenthoWatch.offerFor(item, name, () => readReplay(name));
        return item;
    }));
}

var Module = {
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => fail(`The game stopped with an error: ${what}.`),
    zenthoStarted: (roster) => {
        message.hidden = true;
        canvas.focus();
        listReplays();
        ZenthoScores.start(roster, canvas, fitToWindow);
    },
    zenthoFailed: (text) => {
        const log = readLog().trim();
        fail(log ? `${text}\n${log}` : text);
    },
    onLoopEnded: () => show('The game has ended. Reload the page to play again.'),
    onStateSaved: listReplays,
};

async function start() {
    const data = await fetchData();
    if (!data) {
        return;
    }
    Module.getPreloadedPackage = (name) => (name.endsWith(DATA_FILE) ? data : null);
    const script = document.createElement('script');
    script.src = 'zentho.js';
    script.onerror = () => fail("The game's script zentho.js cannot be loaded.");
    document.body.append(script);
}

// The picture's own size: the page never shows it larger, so that a window with room for it shows exactly
// the game's pixels.
const PICTURE_WIDTH = 1024;
const PICTURE_HEIGHT = 768;
// The narrowest key strip beside the picture worth having, and the room kept around what is shown.
const NARROWEST_STRIP = 240;
const SPACING = 16;
// The room left under the strip, as much as the page keeps above the picture.
const MARGIN = 12;
const main = document.querySelector('main');
const keys = document.getElementById('keys');

// Lays the page out with the picture at `scale` of its size, the key strip below it or beside it; whether
// the picture and the whole strip are then inside the window.
function layOut(scale, beside) {
    const room = document.documentElement;
    const width = Math.round(PICTURE_WIDTH * scale);
    const height = Math.round(PICTURE_HEIGHT * scale);
    const stripWidth = room.clientWidth - width - 3 * SPACING;
    main.classList.toggle('beside', beside);
    main.style.setProperty('--picture-width', `${width}px`);
    main.style.setProperty('--picture-height', `${height}px`);
    main.style.setProperty('--keys-width', `${stripWidth}px`);
    if (beside && stripWidth < NARROWEST_STRIP) {
        return false;
    }
    const inside = (box) =>
        box.right + window.scrollX <= room.clientWidth &&
        box.bottom + window.scrollY <= room.clientHeight - MARGIN;
    return inside(canvas.getBoundingClientRect()) && inside(keys.getBoundingClientRect());
}

// The largest scale, up to 1, at which the layout fits the window (found to a thousandth); 0 when none does.
function largestFitting(beside) {
    if (layOut(1, beside)) {
        return 1;
    }
    let fits = 0;
    let fails = 1;
    while (fails - fits > 0.001) {
        const middle = (fits + fails) / 2;
        if (layOut(middle, beside)) {
            fits = middle;
        } else {
            fails = middle;
        }
    }
    return fits;
}

// Shows the whole picture and the whole key strip in the window, the picture as large as that allows: the
// strip goes beside the picture where that leaves the picture larger. The engine draws the canvas at the
// device pixels of whatever size it is given. A touch screen lays the picture out beside its controls instead.
function fitToWindow() {
    if (ZenthoTouch.fit()) {
        return;
    }
    const below = largestFitting(false);
    const beside = largestFitting(true);
    if (beside > below) {
        layOut(beside, true);
    } else {
        layOut(Math.max(below, 0.1), false);
    }
}

// The game uses no Tab, so the page keeps it: the keyboard then reaches the replay links and the name field
// of a game to send. While one of the page's own elements has the focus, the keys that go down are its own
// too, so that Enter downloads the replay or sends the game and a name typed does not steer the game; Esc
// there gives the keyboard back to the game, as sending a game does. Keys going up, Tab aside, always reach
// the game, which would otherwise think them still held.
function keepKeyFromGame(event) {
    const focused = document.activeElement;
    const pageHasFocus = focused && focused !== canvas && focused !== document.body;
    if (event.key === 'Tab' || (event.type === 'keydown' && pageHasFocus)) {
        event.stopImmediatePropagation();
    }
    if (event.key === 'Escape' && event.type === 'keydown' && pageHasFocus) {
        canvas.focus();
    }
}

// Listening on the window as the game does, in the same phase, and before it: the game's script is loaded
// later.
window.addEventListener('keydown', keepKeyFromGame, true);
window.addEventListener('keyup', keepKeyFromGame, true);
window.addEventListener('error', (event) => fail(`The game stopped with an error: ${event.message}.`));
window.addEventListener('resize', fitToWindow);
fitToWindow();
start();
