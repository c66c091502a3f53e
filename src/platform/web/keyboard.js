// The keyboard of the page: which keys the program takes (the rest stay the
// browser's), and the text of the device's keyboard, typed into a hidden
// field that stays empty.
mergeInto(LibraryManager.library, {
  $PX10Keyboard__deps: ['$PX10Page', '$PX10Keys', '$PX10KeyList', '$PX10Picture'],
  $PX10Keyboard: {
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
               PX10Keys.uses(event.shiftKey ? PX10Keyboard.tabCodes.back
                                            : PX10Keyboard.tabCodes.forward);
      }
      if (alt) {
        var letter = /^Key([A-Z])$/.exec(event.code);
        return !shortcut && !event.shiftKey && letter !== null &&
               PX10Keys.usesLabel('Alt+' + (/^[a-z]$/i.test(key) ? key.toUpperCase() : letter[1]));
      }
      if (shortcut) {
        return false;
      }
      if (PX10Keyboard.isNamedKey(key)) {
        return !event.shiftKey || PX10Keys.uses(PX10Keyboard.shiftedArrowCodes[key]);
      }
      return key.length === 1;
    },

    onKeyDown: function (event) {
      PX10Page.startAudio();
      var key = event.key;
      if (event.isComposing || key === 'Process' || key === 'Unidentified') {
        return; // the device keyboard's text arrives as input
      }
      if (PX10KeyList.onKey(event) || !PX10Keyboard.programHasFocus()) {
        return;
      }
      if (event.altKey && key === 'Enter') {
        event.preventDefault();
        PX10Keyboard.toggleFullScreen();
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
      if (!PX10Keyboard.isProgramKey(event, alt, shortcut)) {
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

    start: function () {
      var typing = PX10Page.element('typing');
      document.addEventListener('keydown', PX10Keyboard.onKeyDown);
      typing.addEventListener('input', PX10Keyboard.onTyping);
      typing.addEventListener('beforeinput', PX10Keyboard.onBeforeTyping);
    },
  },
});
