// Every recorded game of tests/replays/ comes out the same in the web build: the game's own program, built
// with Emscripten, checks each one under Node.js with --verify, as the desktop program does. A replay whose
// trailer was changed, and one that is cut short, are refused as the desktop refuses them.
//
//     ZENTHO_WEB_BUILD=build-web node --test tests/web/replay-corpus.test.mjs
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, readdirSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {webBuild, verifyOnWeb} from './support.mjs';

const CORPUS = new URL('../replays/', import.meta.url).pathname;
const replays = readdirSync(CORPUS).filter((name) => name.endsWith('.replay')).sort();

// The score and steps that the replay's trailer says its game ended with.
function trailerOf(text) {
    const match = /^score (\d+)\nsteps (\d+)\n$/m.exec(text);
    assert.ok(match, 'the replay has no trailer');
    return {score: Number(match[1]), steps: Number(match[2])};
}

test('the corpus is there', () => {
    assert.ok(replays.length >= 9, `only ${replays.length} replays in ${CORPUS}`);
    assert.ok(webBuild(), 'ZENTHO_WEB_BUILD names no web build');
});

for (const name of replays) {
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

test('a replay cut short cannot be read, and the file is named', () => {
    const text = readFileSync(join(CORPUS, replays[0]), 'utf8');
    const folder = mkdtempSync(join(tmpdir(), 'zentho-web-'));
    const cut = join(folder, 'cut.replay');
    writeFileSync(cut, text.slice(0, Math.floor(text.length / 2)));
    const result = verifyOnWeb(cut);
    assert.equal(result.status, 2, result.stderr + result.stdout);
    assert.match(result.stderr, /cut\.replay/);
});
