// The mouse and the finger on the picture, as presses, moves and releases
// over text cells, and the on-screen keys of a touch device, which act on
// the touch or on a click alone.
mergeInto(LibraryManager.library, {
  $PX10Pointer__deps: ['$PX10Page', '$PX10View', '$PX10Keyboard'],
  $PX10Pointer: {
    held: null, // the button or finger held down: its id and last cell
    pressedAt: null, // when a touch acted on an on-screen key, until its click
    clickAfterPressMs: 1000, // a longer touch is another's click

    mouse: function (kind, cell) {
      PX10Page.push({ kind: kind, row: cell.row, col: cell.col });
    },

    onPointerDown: function (event) {
      PX10Page.startAudio();
      if (PX10Pointer.held || (event.pointerType === 'mouse' && event.button !== 0)) {
        return;
      }
      if (event.pointerType === 'touch') {
        PX10Page.showKeys();
      }
      var cell = PX10View.cellAt(event);
      if (!cell) {
        return;
      }
      event.preventDefault();
      if (event.pointerType === 'mouse') {
        PX10Page.element('stage').focus({ preventScroll: true }); // keys to the program again
      }
      event.target.setPointerCapture(event.pointerId);
      PX10Pointer.held = { id: event.pointerId, cell: cell, pressed: cell };
      PX10Pointer.mouse(PX10Page.kinds.press, cell);
      PX10Page.resume();
    },

    onPointerMove: function (event) {
      var held = PX10Pointer.held;
      if (!held || held.id !== event.pointerId) {
        return;
      }
      var cell = PX10View.cellAt(event);
      if (cell && (cell.row !== held.cell.row || cell.col !== held.cell.col)) {
        held.cell = cell;
        PX10Pointer.mouse(PX10Page.kinds.move, cell);
        PX10Page.resume();
      }
    },

    onPointerUp: function (event) {
      var held = PX10Pointer.held;
      if (!held || held.id !== event.pointerId) {
        return;
      }
      PX10Pointer.held = null;
      var cell = event.type === 'pointercancel' ? held.cell : PX10View.cellAt(event);
      if (cell) {
        PX10Pointer.mouse(PX10Page.kinds.release, cell);
        PX10Page.resume();
      }
      if (event.pointerType === 'touch') {
        PX10Pointer.followTap(held.pressed);
      }
    },

    // A tap that put the input cursor on its row was a tap on an input
    // field: the device's keyboard comes up for it, and goes for any other.
    followTap: function (cell) {
      if (PX10Page.cursor.row > 0 && PX10Page.cursor.row === cell.row) {
        PX10Page.element('typing').focus({ preventScroll: true });
      } else {
        PX10Keyboard.closeDeviceKeyboard();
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
      PX10Pointer.pressedAt = event.timeStamp;
      PX10Pointer.command(button);
    },

    // A click alone (a screen reader's double tap) acts too; the click that
    // follows a touch has acted already, though the keys may have changed
    // under the finger meanwhile.
    onScreenKeyClick: function (event) {
      var button = event.target.closest('button');
      var pressedAt = PX10Pointer.pressedAt;
      PX10Pointer.pressedAt = null;
      if (!button || (pressedAt !== null &&
                      event.timeStamp - pressedAt < PX10Pointer.clickAfterPressMs)) {
        return;
      }
      PX10Pointer.command(button);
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

    start: function () {
      var canvas = PX10Page.element('screen');
      var keys = PX10Page.element('keys');
      canvas.addEventListener('pointerdown', PX10Pointer.onPointerDown);
      canvas.addEventListener('pointermove', PX10Pointer.onPointerMove);
      canvas.addEventListener('pointerup', PX10Pointer.onPointerUp);
      canvas.addEventListener('pointercancel', PX10Pointer.onPointerUp);
      canvas.addEventListener('contextmenu', function (event) {
        event.preventDefault();
      });
      keys.addEventListener('pointerdown', PX10Pointer.onScreenKeyDown);
      keys.addEventListener('click', PX10Pointer.onScreenKeyClick);
    },
  },
});
