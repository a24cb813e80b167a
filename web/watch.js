// Watches and checks replays in the page: those kept in this browser, listed by page.js, and a file opened
// from the device with the picker or dropped on the page. The module does it as the desktop program does
// (--replay, --verify), which asks for an engine of its own; so the page reloads with the replay put aside in
// the tab's session storage, and this load hands it to the module instead of the game. A watch that ends
// reloads the page onto the title page; a check shows its answer in words.
'use strict';

const ZenthoWatch = (() => {
    const PUT_ASIDE = 'zentho-playback';
    // Where the module reads the replay put aside: a folder of its own, apart from the kept replays.
    const PLAYBACK_FOLDER = '/zentho-playback';
    const PLAYBACK_FILE = `${PLAYBACK_FOLDER}/replay`;

    const panel = document.getElementById('playback');
    const fileInput = document.getElementById('replay-file');
    const fileName = document.getElementById('replay-file-name');
    let opened = null;

    // The bytes as a string of one character per byte, which session storage keeps unchanged, and back.
    function bytesToString(bytes) {
        let text = '';
        const CHUNK = 0x8000;
        for (let at = 0; at < bytes.length; at += CHUNK) {
            text += String.fromCharCode(...bytes.subarray(at, at + CHUNK));
        }
        return text;
    }

    function stringToBytes(text) {
        return Uint8Array.from(text, (character) => character.charCodeAt(0));
    }

    // Shows the words on the picture, with buttons: each a label and what it does.
    function say(words, buttons) {
        const text = document.createElement('p');
        text.textContent = words;
        const row = document.createElement('p');
        row.append(...buttons.map(([label, action]) => {
            const button = document.createElement('button');
            button.type = 'button';
            button.textContent = label;
            button.addEventListener('click', action);
            return button;
        }));
        panel.replaceChildren(text, row);
        panel.hidden = false;
        row.firstChild.focus();
    }

    const backToTitle = ['Back to the title page', () => location.reload()];

    // Reloads the page to watch or check the replay ('watch' or 'check'), named as the player knows it.
    function playBack(mode, name, bytes) {
        try {
            sessionStorage.setItem(PUT_ASIDE, JSON.stringify({mode, name, bytes: bytesToString(bytes)}));
        } catch (error) {
            say(`${name} cannot be opened here: this browser cannot keep it for the page (${error.message}).`,
                [['Close', () => { panel.hidden = true; }]]);
            return;
        }
        // The reloaded page starts where this one stands: at the picture, where the replay plays.
        window.scrollTo(0, 0);
        location.reload();
    }

    // The watch and check buttons of a kept replay in the list; `read` gives its text.
    function offerFor(item, name, read) {
        for (const mode of ['watch', 'check']) {
            const button = document.createElement('button');
            button.type = 'button';
            button.className = `replay-${mode}`;
            button.textContent = mode;
            button.addEventListener('click', () => playBack(mode, name, new TextEncoder().encode(read())));
            item.append(' ', button);
        }
    }

    async function open(file) {
        opened = {name: file.name, bytes: new Uint8Array(await file.arrayBuffer())};
        fileName.textContent = file.name;
        for (const button of document.querySelectorAll('#open-replay button')) {
            button.disabled = false;
        }
    }

    fileInput.addEventListener('change', () => {
        if (fileInput.files.length > 0) {
            open(fileInput.files[0]);
        }
    });
    for (const mode of ['watch', 'check']) {
        const button = document.getElementById(`${mode}-file`);
        button.addEventListener('click', () => playBack(mode, opened.name, opened.bytes));
    }
    // A file dropped anywhere on the page is opened, not shown by the browser in the page's place.
    window.addEventListener('dragover', (event) => event.preventDefault());
    window.addEventListener('drop', (event) => {
        event.preventDefault();
        if (event.dataTransfer.files.length > 0) {
            open(event.dataTransfer.files[0]);
        }
    });

    // This load plays a replay back when the last one put it aside, and only this load: the next one plays
    // the game.
    const asideText = sessionStorage.getItem(PUT_ASIDE);
    sessionStorage.removeItem(PUT_ASIDE);
    const aside = asideText ? JSON.parse(asideText) : null;
    if (aside) {
        const printed = [];
        const errors = [];
        const print = Module.print;
        const printErr = Module.printErr;
        // The words name the file as the player knows it, not where the module read it.
        const named = (lines) => lines.join('\n').replaceAll(PLAYBACK_FILE, aside.name);
        Module.arguments = [aside.mode === 'watch' ? '--replay' : '--verify', PLAYBACK_FILE];
        (Module.preRun = Module.preRun || []).push(() => {
            Module.FS.mkdir(PLAYBACK_FOLDER);
            Module.FS.writeFile(PLAYBACK_FILE, stringToBytes(aside.bytes));
        });
        Module.print = (text) => {
            printed.push(text);
            print(text);
        };
        Module.printErr = (text) => {
            errors.push(text);
            printErr(text);
        };
        Module.zenthoPlaybackEnded = (status) => {
            message.hidden = true;
            const watchIt = ['Watch it', () => playBack('watch', aside.name, stringToBytes(aside.bytes))];
            const outcome = named(printed);
            if (status === 0 && aside.mode === 'check') {
                say(`${aside.name} verifies: played again, the game comes out as the file says (${outcome}).`,
                    [watchIt, backToTitle]);
            } else if (status === 1) {
                say(`${aside.name} does not verify: played again, the game does not come out as the file ` +
                    `says (${outcome}).`, [watchIt, backToTitle]);
            } else if (status !== 0) {
                say(named(errors), [backToTitle]);
            }
        };
        // The watch has ended: the page goes back to the title page once the sound setting is saved.
        Module.onLoopEnded = () => {
            show('The replay has ended: back to the title page…');
            Module.onStateSaved = () => location.reload();
            Module.zenthoSaveState();
        };
    }

    return {offerFor, watching: aside !== null};
})();
