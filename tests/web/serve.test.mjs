// The local server of the built site (web/serve.mjs), run on a folder made for each test run: what it serves
// and with which headers, and what it refuses, links out of the folder and FIFOs among them, and the memory a
// large file costs it.
//
//     node --test tests/web/serve.test.mjs
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, openSync, closeSync, ftruncateSync, readFileSync, rmSync, symlinkSync,
        writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {gunzipSync} from 'node:zlib';
import {serve} from './support.mjs';

const PAGE = '<!DOCTYPE html><title>site</title>\n';
const SCRIPT = 'console.log("site");\n'.repeat(200);
// Larger than the copies the server keeps compressed, so that it is streamed compressed too.
const LARGE_SIZE = 64 * 1024 * 1024;
// No answer, refused or not, may take this long: a server whose file threads are stuck never answers.
const ANSWER_WITHIN_MS = 10000;

let folder;
let site;
let server;

before(async () => {
    folder = mkdtempSync(join(tmpdir(), 'zentho-serve-'));
    site = join(folder, 'site');
    mkdirSync(site);
    writeFileSync(join(site, 'index.html'), PAGE);
    writeFileSync(join(site, 'zentho.js'), SCRIPT);
    writeFileSync(join(site, 'empty.js'), '');
    writeFileSync(join(folder, 'outside.txt'), 'outside the site\n');
    mkdirSync(join(site, 'sub'));
    symlinkSync('../zentho.js', join(site, 'sub', 'inside.js'));
    symlinkSync('/etc', join(site, 'linkdir'));
    symlinkSync('/etc/passwd', join(site, 'passwd'));
    symlinkSync('../outside.txt', join(site, 'outside.txt'));
    symlinkSync('/dev/zero', join(site, 'zero.data'));
    const made = spawnSync('mkfifo', [join(site, 'fifo.data')]);
    assert.equal(made.status, 0, String(made.stderr));
    // Sparse: the file takes no disk, but reads as LARGE_SIZE bytes.
    const large = openSync(join(site, 'large.data'), 'w');
    ftruncateSync(large, LARGE_SIZE);
    closeSync(large);
    server = await serve(site);
});

after(async () => {
    await server?.stop();
    rmSync(folder, {recursive: true, force: true});
});

// Asks for the path; resolves, once the headers are in, to the response, still paused, and its status and
// headers. Fails when no answer comes within ANSWER_WITHIN_MS.
function ask(path, headers = {}, method = 'GET') {
    return new Promise((resolved, rejected) => {
        // The path goes as it is written, not tidied as a URL would be.
        const {hostname, port} = new URL(server.address);
        const asked = request({hostname, port, path, method, headers}, (response) => {
            response.pause();
            resolved(response);
        });
        asked.setTimeout(ANSWER_WITHIN_MS, () => asked.destroy(new Error(`no answer for ${path}`)));
        asked.on('error', rejected);
        asked.end();
    });
}

// The response's body, read to its end, or only counted when `countOnly` is set.
function bodyOf(response, countOnly = false) {
    return new Promise((resolved, rejected) => {
        const chunks = [];
        let length = 0;
        response.on('data', (chunk) => {
            length += chunk.length;
            if (!countOnly) {
                chunks.push(chunk);
            }
        });
        response.on('end', () => resolved(countOnly ? length : Buffer.concat(chunks)));
        response.on('error', rejected);
        response.resume();
    });
}

async function get(path, headers = {}) {
    const response = await ask(path, headers);
    return {status: response.statusCode, headers: response.headers, body: await bodyOf(response)};
}

// The server's resident memory, or its peak, in bytes, as Linux counts it.
function serverMemory(field) {
    const status = readFileSync(`/proc/${server.pid}/status`, 'utf8');
    return Number(new RegExp(`^${field}:\\s+(\\d+) kB$`, 'm').exec(status)[1]) * 1024;
}

const SERVED = [
    {path: '/', type: 'text/html; charset=utf-8', body: PAGE},
    {path: '/index.html', type: 'text/html; charset=utf-8', body: PAGE},
    {path: '/zentho.js', type: 'text/javascript; charset=utf-8', body: SCRIPT},
    {path: '/sub/inside.js', type: 'text/javascript; charset=utf-8', body: SCRIPT},
    {path: '/empty.js', type: 'text/javascript; charset=utf-8', body: ''},
];

for (const {path, type, body} of SERVED) {
    for (const encoding of ['identity', 'gzip']) {
        test(`${path} is served (${encoding}) with its type and headers`, async () => {
            const answer = await get(path, {'Accept-Encoding': encoding});
            assert.equal(answer.status, 200);
            assert.equal(answer.headers['content-type'], type);
            assert.equal(answer.headers['cache-control'], 'no-cache');
            assert.equal(answer.headers['vary'], 'Accept-Encoding');
            assert.equal(answer.headers['x-content-type-options'], 'nosniff');
            assert.equal(Number(answer.headers['content-length']), answer.body.length);
            const gzipped = encoding === 'gzip';
            assert.equal(answer.headers['content-encoding'], gzipped ? 'gzip' : undefined);
            assert.equal((gzipped ? gunzipSync(answer.body) : answer.body).toString(), body);
        });
    }
}

test('HEAD gives the headers of GET and no body', async () => {
    const response = await ask('/zentho.js', {}, 'HEAD');
    assert.equal(response.statusCode, 200);
    assert.equal(Number(response.headers['content-length']), SCRIPT.length);
    assert.equal(response.headers['x-content-type-options'], 'nosniff');
    assert.equal((await bodyOf(response)).length, 0);
});

const REFUSED = [
    {path: '/linkdir/passwd', why: 'a file under a link to a folder outside the site'},
    {path: '/passwd', why: 'a link to a file outside the site'},
    {path: '/outside.txt', why: 'a link to a file beside the site'},
    {path: '/zero.data', why: 'a link to a device'},
    {path: '/fifo.data', why: 'a FIFO'},
    {path: '/sub', why: 'a folder'},
    {path: '/..%2Foutside.txt', why: 'a path that climbs out of the site'},
    {path: '/missing.js', why: 'no such file'},
];

for (const {path, why} of REFUSED) {
    test(`${path}, ${why}, is not found`, async () => {
        for (const encoding of ['identity', 'gzip']) {
            const answer = await get(path, {'Accept-Encoding': encoding});
            assert.equal(answer.status, 404, `${encoding}: ${answer.body}`);
            assert.equal(answer.body.toString(), 'Not found\n');
            assert.equal(answer.headers['x-content-type-options'], 'nosniff');
        }
    });
}

// Opening a FIFO that no one writes to can hold a file thread until someone does; the server has only a few.
test('many requests for a FIFO are refused and the server answers the next ones', async () => {
    const answers = await Promise.all(Array.from({length: 16}, () => get('/fifo.data')));
    assert.deepEqual(answers.map((answer) => answer.status), Array(16).fill(404));
    const next = await Promise.all(SERVED.map(({path}) => get(path)));
    assert.deepEqual(next.map((answer) => answer.status), Array(SERVED.length).fill(200));
});

// Four requests for the large file are left unread once their headers are in, as a slow browser would
// leave them: a server that reads each file whole then holds four copies of it.
test('a large file streams without costing the server its size per request', async () => {
    const before = serverMemory('VmRSS');
    const responses = await Promise.all([
        ask('/large.data'), ask('/large.data'), ask('/large.data', {'Accept-Encoding': 'gzip'}),
        ask('/large.data', {'Accept-Encoding': 'gzip'}),
    ]);
    const held = serverMemory('VmRSS') - before;
    assert.ok(held < LARGE_SIZE / 2, `the server took ${held} bytes more for four unread answers`);
    for (const response of responses.slice(0, 2)) {
        assert.equal(response.statusCode, 200);
        assert.equal(Number(response.headers['content-length']), LARGE_SIZE);
        assert.equal(await bodyOf(response, true), LARGE_SIZE);
    }
    for (const response of responses.slice(2)) {
        assert.equal(response.statusCode, 200);
        assert.equal(response.headers['content-encoding'], 'gzip');
        const unzipped = gunzipSync(await bodyOf(response));
        assert.equal(unzipped.length, LARGE_SIZE);
        assert.ok(unzipped.every((byte) => byte === 0));
    }
    const peak = serverMemory('VmHWM') - before;
    assert.ok(peak < LARGE_SIZE, `the server's memory peaked ${peak} bytes above where it stood`);
});
