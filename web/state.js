// Keeps the game's state folder, /zentho-state, in the browser's storage (IndexedDB): read in before the
// game starts, and saved whenever the game has changed a file there (web/WebMain.cpp asks). Joined to the
// module's script with --pre-js.
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
    FS.mkdir('/zentho-state');
    FS.mount(IDBFS, {}, '/zentho-state');
    addRunDependency('zentho-state');
    FS.syncfs(true, function(error) {
        // Without the browser's storage (a private window may refuse it) the game keeps its files for this
        // visit only.
        Module.zenthoStateKept = !error;
        removeRunDependency('zentho-state');
    });
});

// Saves the folder; a save asked for while one is under way follows it, so the last change is always saved.
Module.zenthoSaveState = (function() {
    var saving = false;
    var again = false;
    function save() {
        saving = true;
        FS.syncfs(false, function() {
            saving = false;
            if (again) {
                again = false;
                save();
            } else if (Module.onStateSaved) {
                Module.onStateSaved();
            }
        });
    }
    return function() {
        if (saving) {
            again = true;
        } else {
            save();
        }
    };
})();
