// The page's side of the game, run before main: the address's parameters become the command line,
// the settings folder lives in the browser's persistent storage (IndexedDB), and when the run ends
// the page says so and shows the dump and the screenshot where a test can read them.
(function () {
  // Parameters with the command line's names: flags, values, and the two files a page run makes.
  var flags = ['headless', 'profile', 'dump-particles', 'no-pixels'];
  var results = { dump: '/results/dump.json', screenshot: '/results/screenshot.png' };
  var inputFile = '/url/input';
  var settingsRoot = '/libsdl'; // SDL's preference path in a browser lies below this folder
  var inputText = null;
  var args = [];
  new URLSearchParams(window.location.search).forEach(function (value, key) {
    if (flags.indexOf(key) >= 0) {
      if (value !== '0' && value !== 'false') args.push('--' + key);
    } else if (key in results) {
      args.push('--' + key, results[key]);
    } else if (key === 'input') {
      // The script itself, one event a line, as an --input file holds it.
      inputText = value;
      args.push('--input', inputFile);
    } else {
      // room, room-index, frames, seed; anything else is refused by the command line itself.
      args.push('--' + key, value);
    }
  });
  Module['arguments'] = args;

  function element(id) {
    return document.getElementById(id);
  }
  function say(text) {
    var status = element('status');
    if (status) status.textContent = text;
  }

  Module['preRun'] = (Module['preRun'] || []).concat([function () {
    FS.mkdir('/results');
    if (inputText !== null) {
      FS.mkdir('/url');
      FS.writeFile(inputFile, inputText);
    }
    FS.mkdir(settingsRoot);
    FS.mount(IDBFS, {}, settingsRoot);
    addRunDependency('regolith-settings');
    FS.syncfs(true, function (error) {
      // Without storage (a private window may refuse it) the game still runs; it cannot resume.
      if (error) Module['printErr']('regolith: the browser keeps no saved progress here (' + error + ')');
      removeRunDependency('regolith-settings');
    });
  }]);

  function readResult(path) {
    try {
      return FS.readFile(path);
    } catch (e) {
      return null;
    }
  }
  function base64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }

  // Called by the game once its last frame has run.
  Module['regolithFinished'] = function (code, saved, fps) {
    FS.syncfs(false, function (error) {
      if (saved) {
        say(error ? 'The progress could not be saved in this browser.' : 'Progress saved. Reload the page to resume.');
      } else {
        say(code === 0 ? 'The game has stopped.' : 'The game stopped with an error (exit code ' + code + ').');
      }
      var dump = readResult(results.dump);
      if (dump && element('dump')) element('dump').textContent = new TextDecoder().decode(dump);
      var shot = readResult(results.screenshot);
      if (shot && element('screenshot')) element('screenshot').src = 'data:image/png;base64,' + base64(shot);
      document.body.dataset.exitCode = String(code);
      document.body.dataset.framesPerSecond = fps.toFixed(2);
      document.body.dataset.finished = 'yes';
    });
  };
})();
