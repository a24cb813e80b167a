// The world's best scores on the game's page, from the score server that the site names: the file
// scores-server.txt beside index.html holds its address (http://HOST[:PORT][/PATH], or https://). Without
// the file, or with an empty one, nothing of this shows and the page is as it always was.
//
// With one, the page shows the server's tables beside the player's own replays, for each creature of the
// game all time and today (UTC), each entry with a link that downloads its replay; and when a game ends it
// offers to send it: nothing is sent unless the player asks. The name typed is kept in the browser for the
// next game. Everything the server answers is shown as text, never read as markup.
'use strict';

const ZenthoScores = (() => {
    const SETTING_FILE = 'scores-server.txt';
    const NAME_KEY = 'zentho-player-name';
    const PERIODS = [['all', 'All time'], ['day', 'Today (UTC)']];
    const TABLE_LENGTH = 10;
    // The only replay links followed: the server's own route, by a replay's digest.
    const REPLAY_LINK = /^\/api\/replays\/[0-9a-f]{64}$/;

    const byId = (id) => document.getElementById(id);
    // The server's address without a slash at its end; null while there is none.
    let server = null;
    // The creatures as [label, name], from the game.
    let roster = [];
    let canvas = null;
    // Lays the page out anew: called when the control to send a game shows, which takes room under the picture.
    let relayOut = () => {};
    // The game offered for sending: its replay's file name and text.
    let offered = null;

    function element(tag, text, className) {
        const made = document.createElement(tag);
        if (text !== undefined) {
            made.textContent = String(text);
        }
        if (className) {
            made.className = className;
        }
        return made;
    }

    function creatureName(label) {
        const entry = roster.find(([known]) => known === label);
        return entry ? entry[1] : String(label);
    }

    // The server's address from the site's setting, or null when the site names none (no file, an empty
    // one) or names something that is no web address.
    async function readSetting() {
        let response;
        try {
            response = await fetch(SETTING_FILE, {cache: 'no-cache'});
        } catch (error) {
            return null;
        }
        if (!response.ok) {
            return null;
        }
        const line = (await response.text()).split('\n')[0].trim();
        if (!line) {
            return null;
        }
        let url;
        try {
            url = new URL(line);
        } catch (error) {
            url = null;
        }
        if (!url || (url.protocol !== 'http:' && url.protocol !== 'https:')) {
            console.warn(`Zentho: ${SETTING_FILE} names no score server's address: ${line}`);
            return null;
        }
        return `${url.origin}${url.pathname}`.replace(/\/+$/, '');
    }

    // Whether the entry holds what a row shows, of the types it shows.
    function isEntry(entry) {
        return entry && Number.isInteger(entry.place) && typeof entry.name === 'string' &&
            Number.isInteger(entry.score) && typeof entry.date === 'string';
    }

    function row(label, entry) {
        const line = element('tr');
        const link = element('td');
        if (typeof entry.replay === 'string' && REPLAY_LINK.test(entry.replay)) {
            const download = element('a', 'replay', 'world-replay');
            download.href = server + entry.replay;
            download.download = `${label}-${entry.score}.replay`;
            link.append(download);
        }
        line.append(element('td', entry.place), element('td', entry.name, 'world-name'),
                    element('td', entry.score), element('td', entry.date.slice(0, 10)), link);
        return line;
    }

    // One table of the server's: its entries, or what stands in their place.
    async function table(label, period) {
        const box = element('div', undefined, 'world-table');
        box.dataset.creature = label;
        box.dataset.period = period;
        box.append(element('h4', PERIODS.find(([known]) => known === period)[1]));
        const address = `${server}/api/tables?creature=${encodeURIComponent(label)}&period=${period}` +
            `&limit=${TABLE_LENGTH}`;
        const response = await fetch(address, {cache: 'no-cache'});
        const answer = response.ok ? await response.json() : null;
        const entries = answer && Array.isArray(answer.entries) ? answer.entries.filter(isEntry) : null;
        if (!entries) {
            throw new Error(`the server answered ${response.status}`);
        }
        if (entries.length === 0) {
            box.append(element('p', 'No game yet.', 'world-empty'));
            return box;
        }
        const rows = element('table');
        rows.append(...entries.map((entry) => row(label, entry)));
        box.append(rows);
        return box;
    }

    // Shows the server's tables afresh, or says that they cannot be had.
    async function showTables() {
        const note = byId('world-note');
        try {
            const creatures = await Promise.all(roster.map(async ([label, name]) => {
                const part = element('div', undefined, 'world-creature');
                part.append(element('h3', name),
                            ...(await Promise.all(PERIODS.map(([period]) => table(label, period)))));
                return part;
            }));
            byId('world-tables').replaceChildren(...creatures);
            note.textContent = '';
        } catch (error) {
            note.textContent = `The tables cannot be had from the score server at ${server} (${error.message}).`;
            console.warn(`Zentho: ${note.textContent}`);
        }
    }

    function retryText(response) {
        const seconds = response.headers.get('Retry-After');
        return /^\d{1,6}$/.test(seconds || '') ? `try again in ${seconds} seconds` : 'try again later';
    }

    // What the server's answer to a sent game says, as {text, entered}.
    async function answerOf(response) {
        let body = null;
        try {
            body = await response.json();
        } catch (error) {
            body = null;
        }
        const result = body && typeof body.result === 'string' ? body.result : '';
        const reason = body && typeof body.reason === 'string' ? body.reason : '';
        const place = body && Number.isInteger(body.place) ? body.place : null;
        const entry = body && body.entry && typeof body.entry.name === 'string' ? body.entry : null;
        const enteredNow = response.status === 201 && result === 'entered';
        if (enteredNow || (response.status === 200 && result === 'duplicate')) {
            if (place !== null && entry) {
                const where = `place ${place} in ${creatureName(entry.creature)}'s table of all time`;
                return enteredNow ? {text: `Entered: ${where}.`, entered: true}
                    : {text: `Entered before: ${where}, as ${entry.name}.`, entered: true};
            }
        } else if (response.status === 422 && result === 'refused' && reason) {
            const by = body.stage === 'reader' ? "the server's reader" : "the server's check";
            return {text: `Refused by ${by}: ${reason}`, entered: false};
        } else if (response.status === 400 && result === 'bad_request' && reason) {
            return {text: `Refused: ${reason}`, entered: false};
        } else if (response.status === 413) {
            return {text: 'Refused: the replay is larger than the server takes.', entered: false};
        } else if (response.status === 429) {
            return {text: `The server takes no more games from here for now: ${retryText(response)}.`,
                    entered: false};
        } else if (response.status === 503) {
            return {text: `The server is busy checking other games: ${retryText(response)}.`, entered: false};
        }
        return {text: `The score server's answer (status ${response.status}) is none that a score server gives.`,
                entered: false};
    }

    async function send(name, replay) {
        try {
            const response = await fetch(`${server}/api/submissions`, {
                method: 'POST',
                headers: {'Content-Type': 'application/json'},
                body: JSON.stringify({name, replay}),
            });
            return await answerOf(response);
        } catch (error) {
            return {text: `The score server at ${server} cannot be reached (${error.message}).`, entered: false};
        }
    }

    function keptName() {
        try {
            return localStorage.getItem(NAME_KEY) || '';
        } catch (error) {
            return '';
        }
    }

    function keepName(name) {
        try {
            localStorage.setItem(NAME_KEY, name);
        } catch (error) {
            // A browser that keeps nothing asks for the name again next time.
        }
    }

    // Sends the game offered, says what the server answered, gives the keyboard back to the game and shows
    // the tables with the game in them.
    async function onSend(event) {
        event.preventDefault();
        if (!offered) {
            return;
        }
        const name = byId('send-name').value;
        const button = byId('send-button');
        const answer = byId('send-answer');
        keepName(name);
        button.disabled = true;
        answer.textContent = 'Sending…';
        const told = await send(name, offered.text);
        answer.textContent = told.text;
        button.disabled = told.entered;
        canvas.focus();
        await showTables();
    }

    return {
        // Reads the site's setting and, when it names a server, shows its tables; `roster` is the game's
        // creatures as [label, name], `gameCanvas` what gets the keyboard back after a send, `layOut` what
        // fits the page anew to the window.
        async start(gameRoster, gameCanvas, layOut) {
            roster = gameRoster || [];
            canvas = gameCanvas;
            relayOut = layOut;
            server = await readSetting();
            if (!server) {
                return;
            }
            byId('send').addEventListener('submit', onSend);
            byId('world').hidden = false;
            await showTables();
        },
        // Offers to send the game that has just ended, by its replay's file name and text.
        offer(name, text) {
            if (!server) {
                return;
            }
            offered = {name, text};
            const creature = /^creature (\S+)$/m.exec(text);
            const score = /^score (\d+)$/m.exec(text);
            byId('send-game').textContent = creature && score
                ? `Your game of ${creatureName(creature[1])} scored ${score[1]}.` : 'Your last game.';
            byId('send-name').value = keptName();
            byId('send-answer').textContent = '';
            byId('send-button').disabled = false;
            byId('send').hidden = false;
            relayOut();
        },
    };
})();
