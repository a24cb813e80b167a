// Added to the game's page by the tests before its own scripts: reads the canvas's pixels back as a player
// sees them, keeps pictures by name and counts or compares their pixels, so that a test reads the page
// without shipping megabytes of pixels out of it.
window.zenthoProbe = (() => {
    const pictures = new Map();
    // The engine's named colours by their channels: 1 where the colour has the channel.
    const COLOURS = {
        red: [1, 0, 0], green: [0, 1, 0], yellow: [1, 1, 0], blue: [0, 0, 1], magenta: [1, 0, 1],
        cyan: [0, 1, 1], white: [1, 1, 1],
    };

    function read(source) {
        const copy = document.createElement('canvas');
        copy.width = source.width;
        copy.height = source.height;
        const context = copy.getContext('2d');
        context.drawImage(source, 0, 0);
        return context.getImageData(0, 0, copy.width, copy.height);
    }

    // Whether the pixel shows the colour at half strength or more and nothing of the channels it lacks
    // (a glyph's smoothed edge is a darker shade of its colour).
    function isShadeOf(data, at, colour) {
        const channels = COLOURS[colour];
        let level = -1;
        for (let c = 0; c < 3; ++c) {
            const value = data[at + c];
            if (!channels[c] && value > 16) {
                return false;
            }
            if (channels[c]) {
                if (value < 128 || (level >= 0 && Math.abs(value - level) > 16)) {
                    return false;
                }
                level = value;
            }
        }
        return true;
    }

    return {
        // Keeps the canvas's picture now under the name.
        keep(name) {
            pictures.set(name, read(document.getElementById('canvas')));
        },
        // How many pixels of the kept picture, in the rectangle of pixels, show the colour.
        count(name, colour, left, top, right, bottom) {
            const picture = pictures.get(name);
            let found = 0;
            for (let y = top; y < bottom; ++y) {
                for (let x = left; x < right; ++x) {
                    found += isShadeOf(picture.data, (y * picture.width + x) * 4, colour) ? 1 : 0;
                }
            }
            return found;
        },
        // The box, {left, top, right, bottom}, of the pixels of the kept picture, in the rectangle of pixels
        // (the whole picture when not given), that are within `tolerance` of the colour [red, green, blue] on
        // every channel; null when there are none.
        boundsNear(name, colour, tolerance, left = 0, top = 0, right = Infinity, bottom = Infinity) {
            const picture = pictures.get(name);
            let box = null;
            for (let y = top; y < Math.min(bottom, picture.height); ++y) {
                for (let x = left; x < Math.min(right, picture.width); ++x) {
                    const at = (y * picture.width + x) * 4;
                    if (colour.every((value, c) => Math.abs(picture.data[at + c] - value) <= tolerance)) {
                        box = box || {left: x, top: y, right: x, bottom: y};
                        box.left = Math.min(box.left, x);
                        box.right = Math.max(box.right, x);
                        box.bottom = y;
                    }
                }
            }
            return box;
        },
        // The rows of cells (0 to 23) in which the colour covers at least `share` of the width.
        rowsAcross(name, colour, share) {
            const picture = pictures.get(name);
            const rows = [];
            for (let row = 0; row < 24; ++row) {
                const columns = new Set();
                for (let y = row * 32; y < row * 32 + 32; ++y) {
                    for (let x = 0; x < picture.width; ++x) {
                        if (isShadeOf(picture.data, (y * picture.width + x) * 4, colour)) {
                            columns.add(Math.floor(x / 12.8));
                        }
                    }
                }
                if (columns.size >= share * 80) {
                    rows.push(row);
                }
            }
            return rows;
        },
        // The cell (of 12.8 x 32 pixels) in which the most pixels differ between two kept pictures by more
        // than `tolerance` in any channel, as {row, column, pixels}, leaving out the rows of cells listed in
        // `ignoredRows`.
        worstCell(first, second, tolerance, ignoredRows) {
            const picture = pictures.get(first);
            const a = picture.data;
            const b = pictures.get(second).data;
            const counts = new Map();
            for (let i = 0; i < a.length; i += 4) {
                const x = (i / 4) % picture.width;
                const row = Math.floor(i / 4 / picture.width / 32);
                const differs = [0, 1, 2].some((c) => Math.abs(a[i + c] - b[i + c]) > tolerance);
                if (differs && !ignoredRows.includes(row)) {
                    const key = `${row} ${Math.floor(x / 12.8)}`;
                    counts.set(key, (counts.get(key) || 0) + 1);
                }
            }
            let worst = {row: -1, column: -1, pixels: 0};
            for (const [key, pixels] of counts) {
                if (pixels > worst.pixels) {
                    const [row, column] = key.split(' ').map(Number);
                    worst = {row, column, pixels};
                }
            }
            return worst;
        },
        // How many pixels differ between two kept pictures by more than `tolerance` in any channel.
        differing(first, second, tolerance) {
            const a = pictures.get(first).data;
            const b = pictures.get(second).data;
            let count = 0;
            for (let i = 0; i < a.length; i += 4) {
                if (Math.abs(a[i] - b[i]) > tolerance || Math.abs(a[i + 1] - b[i + 1]) > tolerance ||
                    Math.abs(a[i + 2] - b[i + 2]) > tolerance) {
                    ++count;
                }
            }
            return count;
        },
        // Keeps the picture at the address (a data: URL of a PNG file) under the name.
        async keepImage(name, address) {
            const image = new Image();
            image.src = address;
            await image.decode();
            pictures.set(name, read(image));
        },
    };
})();
