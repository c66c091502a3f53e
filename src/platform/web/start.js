// Starts PX10 on the page and keeps the page's files in the browser (the
// service worker), so that after one visit it opens without network. The
// page's files carry the build they belong to (?v=BUILD); a newer build on
// the server takes over before the program starts, never while it runs.
(function () {
  'use strict';
  var kCheckMs = 3000; // how long the server may take to name its build
  var kNewBuildMs = 30000; // and to hand over the files of a newer one

  var build = new URL(document.currentScript.src).searchParams.get('v');
  var started = false;
  var loaded = false; // all of the program's files are in
  var firstVisit = false;

  window.Module = {
    locateFile: function (name, prefix) {
      return prefix + name + '?v=' + build;
    },
    onRuntimeInitialized: function () {
      loaded = true;
      if (firstVisit) {
        setTimeout(keepFiles); // once the program waits on its first screen
      }
    },
  };

  // Once the program is in, so that the worker's fetching does not delay it.
  function keepFiles() {
    navigator.serviceWorker.register('service-worker.js').catch(function (error) {
      console.warn('PX10 is not kept for use without network: ' + error.message);
    });
  }

  function start() {
    if (!started) {
      started = true;
      var program = document.createElement('script');
      program.src = 'px10.js?v=' + build;
      document.body.appendChild(program);
    }
  }

  // The build the server has now, as its worker names it; null when the
  // server cannot be reached in time.
  function serverBuild() {
    var asked = fetch('service-worker.js', { cache: 'no-store' }).then(function (response) {
      return response.ok ? response.text() : '';
    });
    var late = new Promise(function (resolve) {
      setTimeout(resolve, kCheckMs, '');
    });
    return Promise.race([asked, late]).then(
      function (worker) {
        var named = /const kBuild = '([0-9a-f]+)'/.exec(worker);
        return named ? named[1] : null;
      },
      function () {
        return null; // no network
      });
  }

  // The worker of the server's build once it has kept all of its files, else null.
  function newerWorker(registration) {
    return new Promise(function (resolve) {
      var limit = setTimeout(resolve, kNewBuildMs, null);
      var settle = function (worker) {
        if (worker && worker.state === 'installing') {
          worker.addEventListener('statechange', function () {
            settle(worker);
          });
        } else {
          // Redundant: the new build could not be kept whole.
          clearTimeout(limit);
          resolve(worker && worker.state === 'installed' ? worker : null);
        }
      };
      registration.update().then(
        function () {
          settle(registration.installing || registration.waiting);
        },
        function () {
          settle(null);
        });
    });
  }

  // A newer build kept on an earlier visit, or one the server has now.
  function newerBuild(registration) {
    if (registration.waiting) {
      return Promise.resolve(registration.waiting);
    }
    return serverBuild().then(function (found) {
      return found && found !== build ? newerWorker(registration) : null;
    });
  }

  if (!('serviceWorker' in navigator)) {
    start(); // a page served over plain http from another machine: no offline use
    return;
  }
  var workers = navigator.serviceWorker;
  workers.addEventListener('controllerchange', function () {
    if (!loaded) {
      location.reload(); // another build's files now: start again with all of them
    }
  });
  if (!workers.controller) {
    firstVisit = true; // from the network; the worker keeps the files afterwards
    start();
    return;
  }
  workers.getRegistration().then(function (registration) {
    return registration ? newerBuild(registration) : null;
  }).then(function (worker) {
    if (worker) {
      worker.postMessage('take over'); // the page then reloads
      setTimeout(start, kCheckMs); // unless the worker cannot
    } else {
      start();
    }
  });
})();
