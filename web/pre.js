// Runs before the game starts. The player's preferences live in the browser's
// IndexedDB: the folder SDL gives as the user's data folder is an IDBFS mount, read in
// before main() runs, and written back after every frame that stored something
// (Module.storeSync, called by the game). The game's options come from the page's
// address (?scene=NAME&build=waves&seed=N), and the window is the page's size; SDL
// follows the page when it is resized or the phone turns.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    FS.mkdir('/libsdl');
    FS.mount(IDBFS, {}, '/libsdl');
    addRunDependency('stored-preferences');
    FS.syncfs(true, function (err) {
        if (err) console.warn('preferences: cannot read the browser storage: ' + err);
        removeRunDependency('stored-preferences');
    });
});

(function () {
    var syncing = false, again = false;
    Module.storeSync = function () {
        if (syncing) { again = true; return; }
        syncing = true;
        FS.syncfs(false, function (err) {
            syncing = false;
            if (err) console.warn('preferences: cannot write the browser storage: ' + err);
            if (Module.onStored) Module.onStored(err);
            if (again) { again = false; Module.storeSync(); }
        });
    };
})();

Module.arguments = Module.arguments || (function () {
    var args = [], query = new URLSearchParams(window.location.search);
    var options = {scene: '--scene', build: '--build', seed: '--seed'};
    for (var name in options) {
        if (query.has(name)) args.push(options[name], query.get(name));
    }
    args.push('--width', String(Math.max(1, window.innerWidth)), '--height', String(Math.max(1, window.innerHeight)));
    return args;
})();
