// Touch controls for the game's page on a touch screen: a stick for the eight directions, the buttons of
// play (Q, E, Shift, Esc) and those of the keys the game's pages offer. Each control sends the browser's own
// keyboard events, with the codes of the keys it stands for, to the window where the game listens for keys:
// the game, its tape and so its replays know only keys, so a game played by touch replays exactly as one
// played on a keyboard. Every finger is followed on its own, so that one moves while another attacks.
//
// Portrait puts the picture on top and the controls under it, landscape the stick and the page's keys to the
// picture's left and the buttons of play to its right; the picture is as large as the room left allows, in
// its shape. A page without a touch screen gets none of this and looks as it always has.
'use strict';

const ZenthoTouch = (() => {
    const touchScreen = navigator.maxTouchPoints > 0 || 'ontouchstart' in window;

    // The keys of the game's pages, then those of play: each button's label and the key code it sends.
    const PAGE_KEYS = [
        ['C', 'KeyC'], ['I', 'KeyI'], ['H', 'KeyH'], ['P', 'KeyP'], ['B', 'KeyB'], ['R', 'KeyR'],
        ['M', 'KeyM'], ['1', 'Digit1'], ['2', 'Digit2'], ['3', 'Digit3'], ['F1', 'F1'], ['F2', 'F2'],
        ['F3', 'F3'],
    ];
    // Not a key: the button that brings the replays and scores under the game's area into view, which no
    // finger could otherwise scroll to.
    const LISTS = 'lists';
    const LISTS_BUTTON = ['Replays', LISTS];
    const PLAY_KEYS = [['Q', 'KeyQ'], ['E', 'KeyE'], ['Shift', 'ShiftLeft'], ['Esc', 'Escape']];
    // The key property of each code's event, as a keyboard would give it.
    const KEY_NAMES = {
        KeyQ: 'q', KeyE: 'e', ShiftLeft: 'Shift', Escape: 'Escape', ArrowUp: 'ArrowUp',
        ArrowDown: 'ArrowDown', ArrowLeft: 'ArrowLeft', ArrowRight: 'ArrowRight', KeyC: 'c', KeyI: 'i',
        KeyH: 'h', KeyP: 'p', KeyB: 'b', KeyR: 'r', KeyM: 'm', Digit1: '1', Digit2: '2', Digit3: '3',
        F1: 'F1', F2: 'F2', F3: 'F3',
    };
    // The stick's eight sectors, counter-clockwise from the right, as the arrows each holds.
    const SECTORS = [
        ['ArrowRight'], ['ArrowRight', 'ArrowUp'], ['ArrowUp'], ['ArrowLeft', 'ArrowUp'], ['ArrowLeft'],
        ['ArrowLeft', 'ArrowDown'], ['ArrowDown'], ['ArrowRight', 'ArrowDown'],
    ];
    // A finger this near the stick's middle, as a share of its radius, holds no direction: a thumb at rest.
    const DEAD_ZONE = 0.25;

    // The picture's own size, never exceeded; the room the controls take beside or under it (CSS pixels).
    const PICTURE_WIDTH = 1024;
    const PICTURE_HEIGHT = 768;
    const SIDE_PANEL = 190;
    const GAP = 6;
    const BUTTON = 42;
    // The rows of the page's keys: two under the picture, four beside it; then the stick's room.
    const keyRows = (rows) => rows * BUTTON + rows * GAP;
    const STICK_ROOM = 220;

    const STYLE = `
        body.touch { overscroll-behavior: none; -webkit-user-select: none; user-select: none;
                     -webkit-touch-callout: none; -webkit-tap-highlight-color: transparent; }
        body.touch main { width: auto; padding: 0; display: grid; column-gap: ${GAP}px; row-gap: ${GAP}px;
                          justify-content: center; align-content: start; }
        body.touch main.portrait { grid-template-columns: 1fr 1fr;
            grid-template-areas: "screen screen" "pages pages" "stick play" "lists lists"; }
        body.touch main.landscape {
            grid-template-columns: ${SIDE_PANEL}px var(--picture-width) ${SIDE_PANEL}px;
            grid-template-areas: "pages screen play" "stick screen play" "lists lists lists"; }
        body.touch #screen { grid-area: screen; place-self: center; touch-action: none; }
        body.touch #keys { display: none; }
        body.touch #send { position: absolute; left: 0; right: 0; bottom: 0; margin: 0; padding: 6px;
                           background: rgba(0, 0, 0, 0.85); }
        body.touch .lists { grid-area: lists; padding: 0 12px; }
        .touch-pages, .touch-stick, .touch-play { touch-action: none; }
        .touch-pages { grid-area: pages; display: flex; flex-wrap: wrap; gap: ${GAP}px;
                       justify-content: center; align-content: start; padding-top: ${GAP}px; }
        .touch-stick { grid-area: stick; align-self: center; justify-self: center; position: relative;
                       width: 160px; height: 160px; border-radius: 50%; border: 2px solid #555;
                       background: #151515; }
        .touch-knob { position: absolute; left: 50%; top: 50%; width: 64px; height: 64px;
                      margin: -32px 0 0 -32px; border-radius: 50%; background: #444; pointer-events: none; }
        .touch-play { grid-area: play; align-self: center; justify-self: center; display: grid;
                      grid-template-columns: 72px 72px; gap: 12px; }
        .touch-button { box-sizing: border-box; min-width: ${BUTTON}px; height: ${BUTTON}px;
                        border: 1px solid #666; border-radius: 6px; background: #1e1e1e; color: #fff;
                        display: flex; align-items: center; justify-content: center; padding: 0 8px;
                        font: 15px "DejaVu Sans", sans-serif; }
        .touch-play .touch-button { width: 72px; height: 72px; border-radius: 50%; font-size: 17px; }
        .touch-button.held { background: #5a5a20; border-color: #ff6; }
    `;

    const main = document.querySelector('main');
    // How many fingers hold each key, so that a key goes up only when the last of them leaves.
    const holders = new Map();
    // What each finger on the controls holds, by its identifier: {codes, stick}.
    const fingers = new Map();
    let stick = null;
    let knob = null;

    function sendKey(type, code) {
        const init = {code, key: KEY_NAMES[code], bubbles: true, cancelable: true};
        window.dispatchEvent(new KeyboardEvent(type, init));
    }

    function hold(code) {
        const count = holders.get(code) || 0;
        holders.set(code, count + 1);
        if (count === 0) {
            sendKey('keydown', code);
        }
    }

    function letGo(code) {
        const count = holders.get(code) || 0;
        if (count <= 1) {
            holders.delete(code);
            sendKey('keyup', code);
        } else {
            holders.set(code, count - 1);
        }
    }

    // The arrows held by a finger at (x, y) on the stick, and where the knob follows it.
    function stickCodes(x, y) {
        const box = stick.getBoundingClientRect();
        const radius = box.width / 2;
        const dx = x - (box.left + radius);
        const dy = y - (box.top + radius);
        const distance = Math.hypot(dx, dy);
        const reach = Math.min(distance, radius) / (distance || 1);
        knob.style.transform = `translate(${dx * reach}px, ${dy * reach}px)`;
        if (distance < radius * DEAD_ZONE) {
            return [];
        }
        const angle = Math.atan2(-dy, dx);
        const sector = (Math.round(angle / (Math.PI / 4)) + SECTORS.length) % SECTORS.length;
        return SECTORS[sector];
    }

    // Gives the finger the keys in `codes`, letting go of those it held and no longer does.
    function moveFinger(finger, codes) {
        finger.codes.filter((code) => !codes.includes(code)).forEach(letGo);
        codes.filter((code) => !finger.codes.includes(code)).forEach(hold);
        finger.codes = codes;
    }

    function highlight(finger, held) {
        if (finger.button) {
            finger.button.classList.toggle('held', held);
        }
    }

    function onStart(event) {
        event.preventDefault();
        // A tap on the controls gives the keyboard back to the game from a link or field of the page, which
        // would otherwise keep the keys for itself.
        const canvas = document.getElementById('canvas');
        if (document.activeElement !== canvas) {
            canvas.focus({preventScroll: true});
        }
        for (const touch of event.changedTouches) {
            const onStick = touch.target.closest('.touch-stick');
            const button = touch.target.closest('[data-code]');
            const finger = {codes: [], stick: Boolean(onStick), button: onStick ? null : button};
            fingers.set(touch.identifier, finger);
            if (onStick) {
                moveFinger(finger, stickCodes(touch.clientX, touch.clientY));
            } else if (button && button.dataset.code === LISTS) {
                document.querySelector('.lists').scrollIntoView({behavior: 'smooth'});
            } else if (button) {
                highlight(finger, true);
                moveFinger(finger, [button.dataset.code]);
            }
        }
    }

    function onMove(event) {
        event.preventDefault();
        for (const touch of event.changedTouches) {
            const finger = fingers.get(touch.identifier);
            if (finger && finger.stick) {
                moveFinger(finger, stickCodes(touch.clientX, touch.clientY));
            }
        }
    }

    function onEnd(event) {
        event.preventDefault();
        for (const touch of event.changedTouches) {
            const finger = fingers.get(touch.identifier);
            if (!finger) {
                continue;
            }
            fingers.delete(touch.identifier);
            moveFinger(finger, []);
            highlight(finger, false);
            if (finger.stick) {
                knob.style.transform = '';
            }
        }
    }

    function makeButton([label, code]) {
        const button = document.createElement('div');
        button.className = 'touch-button';
        button.textContent = label;
        button.dataset.code = code;
        return button;
    }

    function makeGroup(className, children) {
        const group = document.createElement('div');
        group.className = className;
        group.append(...children);
        const handlers = {touchstart: onStart, touchmove: onMove, touchend: onEnd, touchcancel: onEnd};
        for (const [type, handler] of Object.entries(handlers)) {
            group.addEventListener(type, handler, {passive: false});
        }
        return group;
    }

    // The picture's page is fixed in size and place on a touch screen: no zoom, no text selection, and the
    // picture's area takes no gestures of the browser's own.
    function build() {
        const style = document.createElement('style');
        style.textContent = STYLE;
        document.head.append(style);
        const viewport = 'width=device-width, initial-scale=1, maximum-scale=1, user-scalable=no';
        document.querySelector('meta[name="viewport"]').setAttribute('content', viewport);
        document.body.classList.add('touch');
        knob = document.createElement('div');
        knob.className = 'touch-knob';
        stick = makeGroup('touch-stick', [knob]);
        stick.setAttribute('aria-label', 'Stick: the arrows');
        const screen = document.getElementById('screen');
        // The form that sends a game to the score server takes its taps as any form does.
        const takeGesture = (event) => event.target.closest('#send') || event.preventDefault();
        screen.addEventListener('touchstart', takeGesture, {passive: false});
        screen.after(makeGroup('touch-pages', [...PAGE_KEYS, LISTS_BUTTON].map(makeButton)), stick,
                     makeGroup('touch-play', PLAY_KEYS.map(makeButton)));
    }

    // Sizes the picture to the room the controls leave it, in its shape; false on a page without touch,
    // which keeps its own layout.
    function fit() {
        if (!touchScreen) {
            return false;
        }
        const width = document.documentElement.clientWidth;
        const height = window.innerHeight;
        const landscape = width > height;
        const roomWidth = landscape ? width - 2 * (SIDE_PANEL + GAP) : width;
        const underPicture = keyRows(2) + STICK_ROOM;
        const roomHeight = landscape ? height : height - underPicture - 2 * GAP;
        const scale = Math.max(Math.min(roomWidth / PICTURE_WIDTH, roomHeight / PICTURE_HEIGHT, 1), 0.1);
        const pictureHeight = Math.floor(PICTURE_HEIGHT * scale);
        main.classList.toggle('landscape', landscape);
        main.classList.toggle('portrait', !landscape);
        main.style.setProperty('--picture-width', `${Math.floor(PICTURE_WIDTH * scale)}px`);
        main.style.setProperty('--picture-height', `${pictureHeight}px`);
        // The game's area fills the window exactly; the lists of replays and scores come under it.
        const pages = keyRows(landscape ? 4 : 2);
        const last = height - (landscape ? pages : pictureHeight + pages) - (landscape ? 1 : 2) * GAP;
        main.style.gridTemplateRows =
            landscape ? `${pages}px ${last}px auto` : `${pictureHeight}px ${pages}px ${last}px auto`;
        return true;
    }

    if (touchScreen) {
        build();
    }
    return {fit};
})();
