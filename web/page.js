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
        ZenthoScores.start(roster, canvas);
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
start();
