// Serves a folder (the built site) over HTTP on 127.0.0.1 only, compressing with gzip what the browser
// accepts compressed, as static hosts do:
//
//     node web/serve.mjs FOLDER [PORT]
//
// PORT 0, or none, takes any free port. Prints the address once it listens, then serves until stopped.
//
// Only regular files whose real path lies inside the folder's real path are served: a link that leads out of
// the folder, a folder, a FIFO or a device is not found. Files are streamed, never read whole, so a request
// costs the same memory whatever the file's size.
import {constants, realpathSync} from 'node:fs';
import {open, realpath} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {pipeline} from 'node:stream/promises';
import {createGzip, gzip} from 'node:zlib';
import {promisify} from 'node:util';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.zip': 'application/zip',
    '.txt': 'text/plain; charset=utf-8',
};
// Files up to this size are compressed once for each time they change and kept compressed; larger ones are
// compressed as they stream, so that the server's memory does not grow with the site's files.
const KEPT_COMPRESSED_MAX = 8 * 1024 * 1024;
// The site's files are read with this flag so that opening a FIFO never waits for a writer (which would hold
// one of Node's few file threads for good), and with the last link not followed, so that a link put in the
// place of a file after its real path was found is not opened.
const OPEN_FLAGS = constants.O_RDONLY | constants.O_NONBLOCK | constants.O_NOFOLLOW;

const [folderArgument, portArgument = '0'] = process.argv.slice(2);
if (!folderArgument) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]');
    process.exit(2);
}
let root;
try {
    root = realpathSync(resolve(folderArgument));
} catch (error) {
    console.error(`serve.mjs: ${folderArgument} cannot be served: ${error.message}`);
    process.exit(2);
}
// The compressed copies kept, by the file's real path: {changed, size, body}.
const compressed = new Map();
const gzipWhole = promisify(gzip);

// The path under the root that the request's path names, or null for a path that leads outside it.
function pathOf(url) {
    let path;
    try {
        path = decodeURIComponent(new URL(url, 'http://127.0.0.1').pathname);
    } catch (error) {
        return null;
    }
    if (path.endsWith('/')) {
        path += 'index.html';
    }
    const file = normalize(join(root, path));
    return file.startsWith(root + sep) ? file : null;
}

// The site's regular file that the request's path names, opened, with its real path and its fstat; null for
// anything else: no such file, a path whose real path leads outside the root, or a file that is not regular.
async function openSiteFile(url) {
    const path = pathOf(url);
    if (!path) {
        return null;
    }
    let handle;
    try {
        const real = await realpath(path);
        if (!real.startsWith(root + sep)) {
            return null;
        }
        handle = await open(real, OPEN_FLAGS);
        const stats = await handle.stat();
        if (!stats.isFile()) {
            await handle.close();
            return null;
        }
        return {handle, real, stats};
    } catch (error) {
        await handle?.close();
        return null;
    }
}

// The whole file compressed, from the copy kept since it last changed or compressed anew and kept.
async function keptCompressed({handle, real, stats}) {
    const kept = compressed.get(real);
    if (kept && kept.changed === stats.mtimeMs && kept.size === stats.size) {
        return kept.body;
    }
    const body = await gzipWhole(await handle.readFile(), {level: 9});
    compressed.set(real, {changed: stats.mtimeMs, size: stats.size, body});
    return body;
}

// Sends the opened file: whole from memory when a small one goes compressed, else streamed from its handle,
// compressed on the way when the browser accepts it.
async function send(request, response, file) {
    const headers = {
        'Content-Type': TYPES[extname(file.real)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'Vary': 'Accept-Encoding',
        'X-Content-Type-Options': 'nosniff',
    };
    const gzipped = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    if (gzipped) {
        headers['Content-Encoding'] = 'gzip';
    }
    if (gzipped && file.stats.size <= KEPT_COMPRESSED_MAX) {
        const body = await keptCompressed(file);
        await file.handle.close();
        response.writeHead(200, {...headers, 'Content-Length': body.length});
        response.end(request.method === 'HEAD' ? undefined : body);
        return;
    }
    if (!gzipped) {
        headers['Content-Length'] = file.stats.size;
    }
    response.writeHead(200, headers);
    if (request.method === 'HEAD' || file.stats.size === 0) {
        await file.handle.close();
        response.end();
        return;
    }
    // No more than the length announced, should the file grow while it is sent.
    const stream = file.handle.createReadStream({start: 0, end: file.stats.size - 1});
    await (gzipped ? pipeline(stream, createGzip({level: 9}), response) : pipeline(stream, response));
}

const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
        response.writeHead(405, {Allow: 'GET, HEAD'}).end();
        return;
    }
    const file = await openSiteFile(request.url);
    if (!file) {
        response.writeHead(404, {'Content-Type': 'text/plain', 'X-Content-Type-Options': 'nosniff'})
            .end('Not found\n');
        return;
    }
    try {
        await send(request, response, file);
    } catch (error) {
        // A file that cannot be read on, or a browser that went away: the answer is cut off where it stands.
        response.destroy();
        await file.handle.close().catch(() => {});
    }
});

server.listen(Number(portArgument), '127.0.0.1', () => {
    console.log(`Serving ${root} at http://127.0.0.1:${server.address().port}/`);
});
