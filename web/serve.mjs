// Serves a folder (the built site) over HTTP on 127.0.0.1 only, compressing with gzip what the browser
// accepts compressed, as static hosts do:
//
//     node web/serve.mjs FOLDER [PORT]
//
// PORT 0, or none, takes any free port. Prints the address once it listens, then serves until stopped.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.zip': 'application/zip',
};

const [folderArgument, portArgument = '0'] = process.argv.slice(2);
if (!folderArgument) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]');
    process.exit(2);
}
const root = resolve(folderArgument);
// Files compressed once for each time they change, on their first request.
const compressed = new Map();

// The file under the root that the request's path names, or null for a path that leads outside it.
function fileOf(url) {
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

const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
        response.writeHead(405, {Allow: 'GET, HEAD'}).end();
        return;
    }
    const file = fileOf(request.url);
    let body;
    try {
        body = file && (await readFile(file));
    } catch (error) {
        body = null;
    }
    if (!body) {
        response.writeHead(404, {'Content-Type': 'text/plain'}).end('Not found\n');
        return;
    }
    const headers = {'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache'};
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        const key = `${file} ${(await stat(file)).mtimeMs}`;
        if (!compressed.has(key)) {
            compressed.set(key, gzipSync(body, {level: 9}));
        }
        body = compressed.get(key);
        headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
});

server.listen(Number(portArgument), '127.0.0.1', () => {
    console.log(`Serving ${root} at http://127.0.0.1:${server.address().port}/`);
});
