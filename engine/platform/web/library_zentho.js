// The browser's side of the web platform: sound effects and music played through the Web Audio API, all
// through one gain that mutes them, and what the platform asks of the page. Linked into the module with
// --js-library.
mergeInto(LibraryManager.library, {
    zn_page_set_title: function(title) {
        document.title = UTF8ToString(title);
    },

    zn_page_has_focus: function() {
        return document.hasFocus() ? 1 : 0;
    },

    // Gives the canvas a drawing size of the device pixels that the page lays it out on (its size in CSS
    // pixels times the device's pixel ratio) so that the picture is as sharp as the screen, but never so few
    // that the picture of pictureWidth x pictureHeight pixels has fewer than its own: one shown smaller than
    // that keeps every pixel for the browser to scale down. A canvas that the page gives no size of its own
    // is laid out at its drawing size, and would grow with each fit: its size on the page is then pinned to
    // what it was. 1 when the drawing size changed, 0 when it stays (also for a canvas not laid out at all).
    zn_page_fit_canvas: function(canvasSelector, pictureWidth, pictureHeight) {
        var canvas = document.querySelector(UTF8ToString(canvasSelector));
        var before = canvas.getBoundingClientRect();
        if (before.width < 1 || before.height < 1) {
            return 0;
        }
        var scale = Math.max(window.devicePixelRatio || 1, pictureWidth / before.width,
                             pictureHeight / before.height);
        var width = Math.round(before.width * scale);
        var height = Math.round(before.height * scale);
        // A size on the page in whole CSS pixels has the picture's shape only to a pixel: one that is the
        // picture's own size but for that draws at exactly the picture's size.
        if (Math.abs(width - pictureWidth) <= 1 && Math.abs(height - pictureHeight) <= 1) {
            width = pictureWidth;
            height = pictureHeight;
        }
        if (canvas.width === width && canvas.height === height) {
            return 0;
        }
        canvas.width = width;
        canvas.height = height;
        var after = canvas.getBoundingClientRect();
        if (after.width !== before.width || after.height !== before.height) {
            canvas.style.width = before.width + 'px';
            canvas.style.height = before.height + 'px';
        }
        return 1;
    },

    // Asks the browser for full screen for the canvas now, stretched over the screen with a drawing size of
    // the screen's pixels. The browser grants it for a short while after the person on the page pressed a
    // key or clicked, which the frame that handles the key falls within; Emscripten's own request would wait
    // for the next key instead. A refusal gives the canvas back its size and calls refused(userData).
    // The restoring of the canvas's size when full screen ends reads currentFullscreenStrategy.
    zn_page_request_full_screen__deps: ['JSEvents_resizeCanvasForFullscreen', '$currentFullscreenStrategy'],
    zn_page_request_full_screen: function(canvasSelector, refused, userData) {
        var canvas = document.querySelector(UTF8ToString(canvasSelector));
        var strategy = {
            scaleMode: {{{ cDefine('EMSCRIPTEN_FULLSCREEN_SCALE_STRETCH') }}},
            canvasResolutionScaleMode: {{{ cDefine('EMSCRIPTEN_FULLSCREEN_CANVAS_SCALE_STDDEF') }}},
            filteringMode: {{{ cDefine('EMSCRIPTEN_FULLSCREEN_FILTERING_DEFAULT') }}},
        };
        var restore = _JSEvents_resizeCanvasForFullscreen(canvas, strategy);
        var refuse = function() {
            restore();
            {{{ makeDynCall('vi', 'refused') }}}(userData);
        };
        if (!canvas.requestFullscreen) {
            refuse();
            return;
        }
        canvas.requestFullscreen().catch(refuse);
    },

    // Every clip decoded from a file, by the number the module holds; one audio context for all of them.
    $ZnAudio: {
        context: null,
        output: null,
        clips: [null],
        // Browsers start an audio context suspended until the person on the page presses or clicks something.
        resumeOnInput: function() {
            var resume = function() {
                if (ZnAudio.context && ZnAudio.context.state === 'suspended') {
                    ZnAudio.context.resume();
                }
            };
            window.addEventListener('keydown', resume, true);
            window.addEventListener('pointerdown', resume, true);
        },
        startSource: function(clip, offset) {
            var source = ZnAudio.context.createBufferSource();
            source.buffer = clip.buffer;
            source.loop = clip.loop;
            source.connect(ZnAudio.output);
            source.onended = function() {
                if (clip.source === source) {
                    clip.source = null;
                    clip.playing = false;
                }
            };
            source.start(0, offset);
            clip.source = source;
            clip.startedAt = ZnAudio.context.currentTime - offset;
        },
        stopSource: function(clip) {
            if (clip.source) {
                var source = clip.source;
                clip.source = null;
                source.stop();
            }
        },
    },

    zn_audio_open__deps: ['$ZnAudio'],
    zn_audio_open: function() {
        var Context = typeof window !== 'undefined' && (window.AudioContext || window.webkitAudioContext);
        if (!Context) {
            return 0;
        }
        if (!ZnAudio.context) {
            ZnAudio.context = new Context();
            ZnAudio.output = ZnAudio.context.createGain();
            ZnAudio.output.connect(ZnAudio.context.destination);
            ZnAudio.resumeOnInput();
        }
        return 1;
    },

    // Decodes the file's bytes into a new clip and returns its number. Decoding finishes later; a clip
    // played before then starts once it has, and one whose bytes cannot be decoded stays silent.
    zn_audio_load__deps: ['$ZnAudio'],
    zn_audio_load: function(bytes, length) {
        var clip = {buffer: null, source: null, wanted: false, loop: false, playing: false, pausedAt: 0,
                    startedAt: 0};
        var copy = HEAPU8.slice(bytes, bytes + length).buffer;
        ZnAudio.context.decodeAudioData(copy, function(buffer) {
            clip.buffer = buffer;
            if (clip.wanted) {
                ZnAudio.startSource(clip, clip.pausedAt);
            }
        }, function() {
            clip.wanted = false;
            clip.playing = false;
        });
        ZnAudio.clips.push(clip);
        return ZnAudio.clips.length - 1;
    },

    // Plays the clip from its start, or from where it was paused when `resume` is set.
    zn_audio_play__deps: ['$ZnAudio'],
    zn_audio_play: function(id, loop, resume) {
        var clip = ZnAudio.clips[id];
        ZnAudio.stopSource(clip);
        clip.loop = !!loop;
        clip.wanted = true;
        clip.playing = true;
        if (!resume) {
            clip.pausedAt = 0;
        }
        if (clip.buffer) {
            ZnAudio.startSource(clip, clip.pausedAt);
        }
    },

    zn_audio_pause__deps: ['$ZnAudio'],
    zn_audio_pause: function(id) {
        var clip = ZnAudio.clips[id];
        if (clip.source && clip.buffer) {
            var played = ZnAudio.context.currentTime - clip.startedAt;
            clip.pausedAt = clip.loop ? played % clip.buffer.duration : Math.min(played, clip.buffer.duration);
        }
        ZnAudio.stopSource(clip);
        clip.wanted = false;
        clip.playing = false;
    },

    zn_audio_stop__deps: ['$ZnAudio'],
    zn_audio_stop: function(id) {
        var clip = ZnAudio.clips[id];
        ZnAudio.stopSource(clip);
        clip.wanted = false;
        clip.playing = false;
        clip.pausedAt = 0;
    },

    zn_audio_is_playing__deps: ['$ZnAudio'],
    zn_audio_is_playing: function(id) {
        return ZnAudio.clips[id].playing ? 1 : 0;
    },

    zn_audio_release__deps: ['$ZnAudio'],
    zn_audio_release: function(id) {
        ZnAudio.stopSource(ZnAudio.clips[id]);
        ZnAudio.clips[id] = null;
    },

    zn_audio_set_muted__deps: ['$ZnAudio'],
    zn_audio_set_muted: function(muted) {
        if (ZnAudio.output) {
            ZnAudio.output.gain.value = muted ? 0 : 1;
        }
    },
});
