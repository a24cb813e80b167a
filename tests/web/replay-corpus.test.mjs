// Every recorded game of tests/replays/ comes out the same in the web build: the game's own program, built
// with Emscripten, checks each one under Node.js with --verify, as the desktop program does; the games of
// tests/replays/checkpointed/ with their checkpoints too, and a departure from them is named in the same
// words and bits as the desktop names it. A replay whose
// trailer was changed, and one that is cut short, are refused as the desktop refuses them; so is a log that
// is not a regular file.
//
//     ZENTHO_WEB_BUILD=build-web node --test tests/web/replay-corpus.test.mjs
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import {mkdtempSync, readFileSync, readdirSync, rmSync, symlinkSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {webBuild, verifyOnDesktop, verifyOnWeb} from './support.mjs';

const CORPUS = new URL('../replays/', import.meta.url).pathname;
const CHECKPOINTED = 'checkpointed/';
const replays = readdirSync(CORPUS).filter((name) => name.endsWith('.replay')).sort();
const checkpointed = readdirSync(join(CORPUS, CHECKPOINTED))
    .filter((name) => name.endsWith('.replay'))
    .sort()
    .map((name) => CHECKPOINTED + name);

// The score and steps that the replay's trailer says its game ended with.
function trailerOf(text) {
    const match = /^score (\d+)\nsteps (\d+)\n$/m.exec(text);
    assert.ok(match, 'the replay has no trailer');
    return {score: Number(match[1]), steps: Number(match[2])};
}

test('the corpus is there', () => {
    assert.ok(replays.length >= 9, `only ${replays.length} replays in ${CORPUS}`);
    assert.ok(checkpointed.length >= 9, `only ${checkpointed.length} replays in ${CORPUS}${CHECKPOINTED}`);
    assert.ok(webBuild(), 'ZENTHO_WEB_BUILD names no web build');
});

for (const name of [...replays, ...checkpointed]) {
    test(`${name} verifies in the web build`, () => {
        const file = join(CORPUS, name);
        const {score, steps} = trailerOf(readFileSync(file, 'utf8'));
        const result = verifyOnWeb(file);
        assert.equal(result.status, 0, result.stderr + result.stdout);
        assert.equal(result.stdout, `score ${score} steps ${steps}\n`);
    });
}

test('a replay whose final score was changed is reported as differing', () => {
    const text = readFileSync(join(CORPUS, replays[0]), 'utf8');
    const {score, steps} = trailerOf(text);
    const folder = mkdtempSync(join(tmpdir(), 'zentho-web-'));
    const changed = join(folder, 'changed.replay');
    writeFileSync(changed, text.replace(/^score \d+$/m, `score ${score + 1}`));
    const result = verifyOnWeb(changed);
    assert.equal(result.status, 1, result.stderr + result.stdout);
    assert.match(result.stdout, new RegExp(`score ${score} steps ${steps}: the score differs from the file's ${score + 1}`));
});

test('a replay whose checkpoint was altered departs at it, named as the desktop names it', () => {
    const text = readFileSync(join(CORPUS, checkpointed[0]), 'utf8');
    const folder = mkdtempSync(join(tmpdir(), 'zentho-web-'));
    const altered = join(folder, 'altered.replay');
    const movedAlong = /\nset (\d+) x f[0-9a-f]{8}/;
    assert.match(text, movedAlong);
    writeFileSync(altered, text.replace(movedAlong, '\nset $1 x f41200000'));
    const onWeb = verifyOnWeb(altered);
    const onDesktop = verifyOnDesktop(altered);
    assert.equal(onWeb.status, 1, onWeb.stderr + onWeb.stdout);
    assert.match(onWeb.stdout, /: the world departs from the file's after step \d+: \S+ \d+'s x is .*, not the file's 10 \(f41200000\)\n$/);
    assert.equal(onWeb.stdout, onDesktop.stdout);
    assert.equal(onDesktop.status, 1);
});

// The program under Node.js has no window to watch in, and its run folder no font: asked to watch, it says
// which file it lacks and ends with 2, as the desktop program does, instead of starting a window there.
test('asked to watch a replay, the program names the font it cannot read and ends with 2', () => {
    const watch = ['--no-experimental-fetch', 'zentho.js', '--replay', join(CORPUS, replays[0])];
    const result = spawnSync('node', watch, {cwd: resolve(webBuild(), 'run'), encoding: 'utf8', timeout: 120000});
    assert.equal(result.status, 2, result.stderr + result.stdout);
    assert.equal(result.stderr, `${resolve(webBuild(), 'run', 'zn-font.ttf')}: the game's data cannot be read\n`);
});

test('a replay cut short cannot be read, and the file is named', () => {
    const text = readFileSync(join(CORPUS, replays[0]), 'utf8');
    const folder = mkdtempSync(join(tmpdir(), 'zentho-web-'));
    const cut = join(folder, 'cut.replay');
    writeFileSync(cut, text.slice(0, Math.floor(text.length / 2)));
    const result = verifyOnWeb(cut);
    assert.equal(result.status, 2, result.stderr + result.stdout);
    assert.match(result.stderr, /cut\.replay/);
});

// The check's log, replay.log in its working directory, is only ever a regular file: a FIFO there (which
// Node.js's file system would wait on for a reader) and a link are refused at once, naming the path.
for (const planted of ['a FIFO', 'a symbolic link']) {
    test(`${planted} at replay.log is refused and the check ends at once`, (t) => {
        const folder = mkdtempSync(join(tmpdir(), 'zentho-web-'));
        t.after(() => rmSync(folder, {recursive: true, force: true}));
        const run = resolve(webBuild(), 'run');
        for (const name of ['zentho.js', 'zentho.wasm', 'sprites']) {
            symlinkSync(join(run, name), join(folder, name));
        }
        const outside = join(folder, 'outside.txt');
        writeFileSync(outside, "someone else's\n");
        const log = join(folder, 'replay.log');
        if (planted === 'a FIFO') {
            execFileSync('mkfifo', [log]);
        } else {
            symlinkSync(outside, log);
        }
        const replay = join(CORPUS, replays[0]);
        const result = spawnSync('node', ['--no-experimental-fetch', 'zentho.js', '--verify', replay], {
            cwd: folder,
            encoding: 'utf8',
            timeout: 60000,
        });
        assert.equal(result.status, 2, result.stderr + result.stdout);
        const refused = `Error opening file: replay\\.log is ${planted}, not a regular file\\n`;
        assert.match(result.stderr, new RegExp(refused));
        assert.match(result.stderr, /zentho: the game cannot start: its log, replay\.log, cannot be opened\n/);
        assert.equal(readFileSync(outside, 'utf8'), "someone else's\n");
    });
}
