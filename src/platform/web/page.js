// The web page's side of the browser backend: the queue of inputs, the
// canvas, the beep and the program's end. The program sleeps in
// px10_page_wait until an input arrives; each input wakes it at once, inside
// the browser's event, so that a tap may still raise the device's keyboard
// afterwards. keyboard.js, pointer.js and sheet.js do the rest.
mergeInto(LibraryManager.library, {
  $PX10Page: {
    queue: [],
    wake: null,
    wakes: 0,
    cursor: { row: 0, col: 0 },
    audio: null,
    kinds: { key: 0, text: 1, press: 2, release: 3, move: 4, command: 5, picture: 6 },
    flags: { shift: 1, alt: 2, shortcut: 4 },

    element: function (id) {
      return document.getElementById(id);
    },

    push: function (input) {
      PX10Page.queue.push(input);
    },

    // Lets the waiting program take what was pushed.
    resume: function () {
      var wake = PX10Page.wake;
      if (wake && PX10Page.queue.length > 0) {
        PX10Page.wake = null;
        PX10Page.wakes += 1;
        PX10Page.mark('running');
        wake();
      }
    },

    // What the program does, for whoever watches the page: running,
    // waiting (for input), ended or failed; and how often input woke it.
    mark: function (state) {
      document.documentElement.dataset.px10 = state;
      document.documentElement.dataset.px10Wakes = PX10Page.wakes;
    },

    // Browsers start sound only after the first key or tap.
    startAudio: function () {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!PX10Page.audio && Context) {
        PX10Page.audio = new Context();
      }
      if (PX10Page.audio && PX10Page.audio.state === 'suspended') {
        PX10Page.audio.resume();
      }
    },

    layout: function () {
      PX10View.layout();
    },

    showKeys: function () {
      var keys = PX10Page.element('keys');
      if (keys.hidden) {
        keys.hidden = false;
        PX10Page.element('key-list-open').hidden = false;
        PX10Page.layout();
      }
    },

    say: function (text) {
      var status = PX10Page.element('status');
      status.textContent = text;
      status.hidden = false;
      PX10Page.layout();
    },
  },

  px10_page_open__deps: ['$PX10Page', '$PX10View', '$PX10Keyboard', '$PX10Pointer',
                         '$PX10Sheet', '$PX10KeyList'],
  px10_page_open: function () {
    PX10Keyboard.start();
    PX10Pointer.start();
    window.addEventListener('resize', PX10Page.layout);
    PX10KeyList.start();
    if (navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches) {
      PX10Page.showKeys();
    }
    PX10Page.layout();
  },

  px10_page_show__deps: ['$PX10View'],
  px10_page_show: function (rgba, width, height) {
    var pixels = new Uint8ClampedArray(HEAPU8.buffer.slice(rgba, rgba + width * height * 4));
    PX10View.show(pixels, width, height);
  },

  px10_page_wait__deps: ['$PX10Page', '$PX10Keyboard'],
  px10_page_wait: function (cursorRow, cursorCol) {
    PX10Page.cursor = { row: cursorRow, col: cursorCol };
    if (cursorRow === 0) {
      PX10Keyboard.closeDeviceKeyboard(); // no field waits for it
    }
    Asyncify.handleSleep(function (wakeUp) {
      if (PX10Page.queue.length > 0) {
        wakeUp(); // at once, without sleeping
      } else {
        PX10Page.wake = wakeUp;
        PX10Page.mark('waiting');
      }
    });
  },

  px10_page_take__deps: ['$PX10Page'],
  px10_page_take: function (record) {
    var input = PX10Page.queue.shift();
    if (!input) {
      return 0;
    }
    HEAP32[record >> 2] = input.kind;
    HEAP32[(record + 4) >> 2] = input.row || 0;
    HEAP32[(record + 8) >> 2] = input.col || 0;
    HEAP32[(record + 12) >> 2] = input.flags || 0;
    stringToUTF8(input.key || '', record + 16, 40);
    stringToUTF8(input.code || '', record + 56, 24);
    HEAP32[(record + 80) >> 2] = input.keyCode || 0;
    return 1;
  },

  px10_page_beep__deps: ['$PX10Page'],
  px10_page_beep: function (hz, ms) {
    Asyncify.handleSleep(function (wakeUp) {
      var audio = PX10Page.audio;
      if (audio) {
        var tone = audio.createOscillator();
        var volume = audio.createGain();
        tone.type = 'square';
        tone.frequency.value = hz;
        volume.gain.value = 6000 / 32768; // as loud as the window's
        tone.connect(volume);
        volume.connect(audio.destination);
        // One reading of the clock: it moves on between two of them.
        var now = audio.currentTime;
        tone.start(now);
        tone.stop(now + ms / 1000);
      }
      setTimeout(wakeUp, ms);
    });
  },

  px10_page_end__deps: ['$PX10Page'],
  px10_page_end: function (status) {
    PX10Page.mark('ended');
    PX10Page.say('PX10 ist beendet. Zum Neustart die Seite neu laden.');
  },

  px10_page_fail__deps: ['$PX10Page'],
  px10_page_fail: function (message) {
    var text = UTF8ToString(message);
    console.error(text);
    PX10Page.mark('failed');
    PX10Page.say('PX10 ist mit einem Fehler stehen geblieben: ' + text);
  },
});
