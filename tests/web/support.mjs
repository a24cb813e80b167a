// What the web tests share: where the web build is, the replay check of the web build and of the desktop,
// the page's server on 127.0.0.1, the score server, and Debian's Chromium, driven by playwright-core (no
// browser is downloaded).
import {spawn, spawnSync} from 'node:child_process';
import {after, before} from 'node:test';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';

// The web build's folder, from ZENTHO_WEB_BUILD; the repository's build-web/ when it is not set.
export function webBuild() {
    return resolve(process.env.ZENTHO_WEB_BUILD || new URL('../../build-web', import.meta.url).pathname);
}

// Checks the replay with the web build's program under Node.js: its status, standard output and error.
export function verifyOnWeb(file) {
    // Node.js 20 gives the generated script a fetch() that cannot read the module's own file.
    return spawnSync('node', ['--no-experimental-fetch', 'zentho.js', '--verify', resolve(file)], {
        cwd: resolve(webBuild(), 'run'),
        encoding: 'utf8',
        timeout: 120000,
    });
}

// Checks the replay with the desktop program named by ZENTHO_DESKTOP_PROGRAM, from its staged run directory,
// where it reads the game's data.
export function verifyOnDesktop(file) {
    const program = resolve(process.env.ZENTHO_DESKTOP_PROGRAM);
    return spawnSync(program, ['--verify', resolve(file)], {
        cwd: dirname(program),
        encoding: 'utf8',
        timeout: 120000,
        env: {...process.env, ALSOFT_DRIVERS: 'null'},
    });
}

// Serves the folder on 127.0.0.1 at a free port; resolves to {address, pid, stop()}, pid the server's process.
export function serve(folder) {
    const server = spawn('node', [new URL('../../web/serve.mjs', import.meta.url).pathname, folder, '0'], {
        stdio: ['ignore', 'pipe', 'inherit'],
    });
    return new Promise((resolved, rejected) => {
        let output = '';
        server.stdout.on('data', (chunk) => {
            output += chunk;
            const match = /at (http:\/\/127\.0\.0\.1:\d+\/)/.exec(output);
            if (match) {
                resolved({
                    address: match[1],
                    pid: server.pid,
                    stop: () => new Promise((stopped) => {
                        server.once('exit', stopped);
                        server.kill();
                    }),
                });
            }
        });
        server.once('exit', (code) => rejected(new Error(`the server ended (${code}): ${output}`)));
    });
}

// Starts the score server named by ZENTHO_SCORES_PROGRAM on 127.0.0.1 at a free port, on a database of its
// own in a fresh folder; resolves to {address, stop()}, the address without its last slash, once it listens.
export function startScoreServer() {
    const program = resolve(process.env.ZENTHO_SCORES_PROGRAM);
    const folder = mkdtempSync(join(tmpdir(), 'zentho-scores-'));
    const server = spawn(program, ['--port', '0', '--database', join(folder, 'scores.sqlite')], {
        cwd: dirname(program),
        stdio: ['ignore', 'pipe', 'inherit'],
        env: {...process.env, ALSOFT_DRIVERS: 'null'},
    });
    return new Promise((resolved, rejected) => {
        let output = '';
        server.stdout.on('data', (chunk) => {
            output += chunk;
            const match = /^Listening on (http:\/\/[^\s]+?)\/?$/m.exec(output);
            if (match) {
                resolved({
                    address: match[1],
                    stop: () => new Promise((stopped) => {
                        server.once('exit', () => {
                            rmSync(folder, {recursive: true, force: true});
                            stopped();
                        });
                        server.kill('SIGTERM');
                    }),
                });
            }
        });
        server.once('exit', (code) => rejected(new Error(`the score server ended (${code}): ${output}`)));
    });
}

// Debian's Chromium, headless, with software WebGL and none of its calls to the outside.
export async function launchChromium() {
    const {chromium} = await import('playwright-core');
    return chromium.launch({
        executablePath: '/usr/bin/chromium',
        args: [
            '--headless=new', '--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
            '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
            '--disable-features=Translate,MediaRouter', '--autoplay-policy=no-user-gesture-required',
        ],
    });
}

// Serves the web build's site and launches Chromium before the file's tests, and stops both after them: the
// object returned holds them (server, browser) while the tests run.
export function siteAndBrowser() {
    const shared = {};
    before(async () => {
        shared.server = await serve(resolve(webBuild(), 'site'));
        shared.browser = await launchChromium();
    });
    after(async () => {
        await shared.browser?.close();
        await shared.server?.stop();
    });
    return shared;
}
