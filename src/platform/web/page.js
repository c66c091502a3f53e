// The web page's side of the browser backend: the canvas, keyboard, mouse,
// touch, the on-screen keys, the beep and the printed sheet. The program
// sleeps in px10_page_wait until an input arrives; each input wakes it at
// once, inside the browser's event, so that a tap may still raise the
// device's keyboard afterwards.
mergeInto(LibraryManager.library, {
  $PX10Page: {
    queue: [],
    wake: null,
    wakes: 0,
    cursor: { row: 0, col: 0 },
    pointer: null, // the button or finger held down: its id and last cell
    pressedAt: null, // when a touch acted on an on-screen key, until its click
    clickAfterPressMs: 1000, // a longer touch is another's click
    audio: null,
    downloadUrl: null,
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

    cellAt: function (event) {
      return PX10View.cellAt(event);
    },

    mouse: function (kind, cell) {
      PX10Page.push({ kind: kind, row: cell.row, col: cell.col });
    },

    // Keys only the program reads once the picture has the focus; the browser
    // keeps the function keys, since no screen uses them (F5, F6, ...), all
    // but F1, which shows the list of keys wherever the focus is.
    isNamedKey: function (key) {
      return /^(Enter|Escape|Backspace|Delete|Insert|Home|End|PageUp|PageDown)$/.test(key) ||
             /^Arrow(Up|Down|Left|Right)$/.test(key);
    },
    // The PC's key codes of Tab and Shift+Tab (keys.h), for the screens that use them.
    tabCodes: { forward: 0x0F09, back: 0x0F00 },
    // Shift with ← or → (keys.h), for the screens that use them: the trace.
    shiftedArrowCodes: { ArrowLeft: 0x4B01, ArrowRight: 0x4D01 },

    // While a link or a button has the focus, its keys are its own.
    programHasFocus: function () {
      var focused = document.activeElement;
      return !focused || focused === document.body || focused.id === 'stage' ||
             focused.id === 'typing';
    },

    // Whether the program takes the key; the browser gets every other. A key
    // with Ctrl, Alt or Meta goes to the program only where it knows it (Alt
    // and a letter on the menu bar, Alt+T on a graph screen), never as its
    // plain key; Tab only where the screen moves with it, so that Tab leaves
    // the picture elsewhere; Shift with an arrow only where the trace walks.
    isProgramKey: function (event, alt, shortcut) {
      var key = event.key;
      if (key === 'Tab') {
        return !alt && !shortcut &&
               PX10Keys.uses(event.shiftKey ? PX10Page.tabCodes.back : PX10Page.tabCodes.forward);
      }
      if (alt) {
        var letter = /^Key([A-Z])$/.exec(event.code);
        return !shortcut && !event.shiftKey && letter !== null &&
               PX10Keys.usesLabel('Alt+' + (/^[a-z]$/i.test(key) ? key.toUpperCase() : letter[1]));
      }
      if (shortcut) {
        return false;
      }
      if (PX10Page.isNamedKey(key)) {
        return !event.shiftKey || PX10Keys.uses(PX10Page.shiftedArrowCodes[key]);
      }
      return key.length === 1;
    },

    onKeyDown: function (event) {
      PX10Page.startAudio();
      var key = event.key;
      if (event.isComposing || key === 'Process' || key === 'Unidentified') {
        return; // the device keyboard's text arrives as input
      }
      if (PX10KeyList.onKey(event) || !PX10Page.programHasFocus()) {
        return;
      }
      if (event.altKey && key === 'Enter') {
        event.preventDefault();
        PX10Page.toggleFullScreen();
        return;
      }
      if (PX10Picture.isKey(event)) {
        event.preventDefault();
        PX10Page.push({ kind: PX10Page.kinds.picture });
        PX10Page.resume();
        return;
      }
      var altGraph = event.getModifierState && event.getModifierState('AltGraph');
      var alt = event.altKey && !event.ctrlKey && !altGraph;
      var shortcut = (event.ctrlKey && !event.altKey && !altGraph) || event.metaKey;
      if (!PX10Page.isProgramKey(event, alt, shortcut)) {
        return;
      }
      event.preventDefault();
      var flags = (event.shiftKey ? PX10Page.flags.shift : 0) | (alt ? PX10Page.flags.alt : 0);
      PX10Page.push({ kind: PX10Page.kinds.key, key: key, code: event.code, flags: flags });
      PX10Page.resume();
    },

    toggleFullScreen: function () {
      var page = document.documentElement;
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (page.requestFullscreen) {
        page.requestFullscreen();
      }
    },

    onPointerDown: function (event) {
      PX10Page.startAudio();
      if (PX10Page.pointer || (event.pointerType === 'mouse' && event.button !== 0)) {
        return;
      }
      if (event.pointerType === 'touch') {
        PX10Page.showKeys();
      }
      var cell = PX10Page.cellAt(event);
      if (!cell) {
        return;
      }
      event.preventDefault();
      if (event.pointerType === 'mouse') {
        PX10Page.element('stage').focus({ preventScroll: true }); // keys to the program again
      }
      event.target.setPointerCapture(event.pointerId);
      PX10Page.pointer = { id: event.pointerId, cell: cell, pressed: cell };
      PX10Page.mouse(PX10Page.kinds.press, cell);
      PX10Page.resume();
    },

    onPointerMove: function (event) {
      var held = PX10Page.pointer;
      if (!held || held.id !== event.pointerId) {
        return;
      }
      var cell = PX10Page.cellAt(event);
      if (cell && (cell.row !== held.cell.row || cell.col !== held.cell.col)) {
        held.cell = cell;
        PX10Page.mouse(PX10Page.kinds.move, cell);
        PX10Page.resume();
      }
    },

    onPointerUp: function (event) {
      var held = PX10Page.pointer;
      if (!held || held.id !== event.pointerId) {
        return;
      }
      PX10Page.pointer = null;
      var cell = event.type === 'pointercancel' ? held.cell : PX10Page.cellAt(event);
      if (cell) {
        PX10Page.mouse(PX10Page.kinds.release, cell);
        PX10Page.resume();
      }
      if (event.pointerType === 'touch') {
        PX10Page.followTap(held.pressed);
      }
    },

    // A tap that put the input cursor on its row was a tap on an input
    // field: the device's keyboard comes up for it, and goes for any other.
    followTap: function (cell) {
      if (PX10Page.cursor.row > 0 && PX10Page.cursor.row === cell.row) {
        PX10Page.element('typing').focus({ preventScroll: true });
      } else {
        PX10Page.closeDeviceKeyboard();
      }
    },

    closeDeviceKeyboard: function () {
      if (document.activeElement === PX10Page.element('typing')) {
        PX10Page.element('stage').focus({ preventScroll: true });
      }
    },

    // Text from the device's keyboard; the field stays empty.
    onTyping: function (event) {
      var typing = event.target;
      if (typing.value) {
        Array.from(typing.value).forEach(function (character) {
          PX10Page.push({ kind: PX10Page.kinds.text, key: character });
        });
        typing.value = '';
        PX10Page.resume();
      }
    },

    onBeforeTyping: function (event) {
      if (event.inputType === 'deleteContentBackward') {
        event.preventDefault();
        PX10Page.push({ kind: PX10Page.kinds.key, key: 'Backspace', code: '' });
        PX10Page.resume();
      }
    },

    showKeys: function () {
      var keys = PX10Page.element('keys');
      if (keys.hidden) {
        keys.hidden = false;
        PX10Page.element('key-list-open').hidden = false;
        PX10Page.layout();
      }
    },

    // An on-screen key acts when it is touched, and leaves the focus where
    // it is, so that the device keyboard stays.
    onScreenKeyDown: function (event) {
      event.preventDefault();
      var button = event.target.closest('button');
      if (!button || (event.pointerType === 'mouse' && event.button !== 0)) {
        return;
      }
      PX10Page.pressedAt = event.timeStamp;
      PX10Page.command(button);
    },

    // A click alone (a screen reader's double tap) acts too; the click that
    // follows a touch has acted already, though the keys may have changed
    // under the finger meanwhile.
    onScreenKeyClick: function (event) {
      var button = event.target.closest('button');
      var pressedAt = PX10Page.pressedAt;
      PX10Page.pressedAt = null;
      if (!button || (pressedAt !== null &&
                      event.timeStamp - pressedAt < PX10Page.clickAfterPressMs)) {
        return;
      }
      PX10Page.command(button);
    },

    command: function (button) {
      PX10Page.startAudio();
      if (button.dataset.picture) {
        PX10Page.push({ kind: PX10Page.kinds.picture });
      } else {
        PX10Page.push({ kind: PX10Page.kinds.command, keyCode: Number(button.dataset.code) });
      }
      PX10Page.resume();
    },

    // The sheet's link goes once the screen can print no more.
    withdrawSheet: function () {
      var download = PX10Page.element('download');
      if (PX10Page.downloadUrl) {
        URL.revokeObjectURL(PX10Page.downloadUrl);
        PX10Page.downloadUrl = null;
      }
      download.removeAttribute('href');
      download.hidden = true;
    },

    say: function (text) {
      var status = PX10Page.element('status');
      status.textContent = text;
      status.hidden = false;
      PX10Page.layout();
    },
  },

  px10_page_open__deps: ['$PX10Page', '$PX10View', '$PX10Keys', '$PX10KeyList',
                         '$PX10Picture'],
  px10_page_open: function () {
    var canvas = PX10Page.element('screen');
    var keys = PX10Page.element('keys');
    var typing = PX10Page.element('typing');
    document.addEventListener('keydown', PX10Page.onKeyDown);
    canvas.addEventListener('pointerdown', PX10Page.onPointerDown);
    canvas.addEventListener('pointermove', PX10Page.onPointerMove);
    canvas.addEventListener('pointerup', PX10Page.onPointerUp);
    canvas.addEventListener('pointercancel', PX10Page.onPointerUp);
    canvas.addEventListener('contextmenu', function (event) {
      event.preventDefault();
    });
    keys.addEventListener('pointerdown', PX10Page.onScreenKeyDown);
    keys.addEventListener('click', PX10Page.onScreenKeyClick);
    typing.addEventListener('input', PX10Page.onTyping);
    typing.addEventListener('beforeinput', PX10Page.onBeforeTyping);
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

  px10_page_wait__deps: ['$PX10Page'],
  px10_page_wait: function (cursorRow, cursorCol) {
    PX10Page.cursor = { row: cursorRow, col: cursorCol };
    if (cursorRow === 0) {
      PX10Page.closeDeviceKeyboard(); // no field waits for it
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

  px10_page_print__deps: ['$PX10Page', '$PX10Reading'],
  px10_page_print: function (title, text, length) {
    var sheet = UTF8ArrayToString(HEAPU8, text, length);
    PX10Page.element('sheet').textContent = sheet;
    if (PX10Page.downloadUrl) {
      URL.revokeObjectURL(PX10Page.downloadUrl);
    }
    var file = new Blob([sheet], { type: 'text/plain;charset=utf-8' });
    PX10Page.downloadUrl = URL.createObjectURL(file);
    var download = PX10Page.element('download');
    download.href = PX10Page.downloadUrl;
    download.hidden = false;
    PX10Page.layout();
    var link = 'Es lässt sich auch als Textdatei speichern: mit Tab zum Link „' +
               download.textContent + '“ unter dem Bild.';
    if (typeof window.print === 'function') {
      var pageTitle = document.title;
      document.title = 'PX10 \u2013 ' + UTF8ToString(title);
      window.print();
      document.title = pageTitle;
      PX10Reading.announce(['Das Ergebnisblatt ist an den Druck gegeben.', link]);
    } else {
      download.click();
      PX10Reading.announce(['Das Ergebnisblatt ist als Textdatei ' + download.download +
                            ' heruntergeladen.', link]);
    }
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
