// F1's list of keys on the page: the list the window lays over its picture,
// handed over as page_keys.h writes it, here a modal dialog that a screen
// reader reads. F1 or the "Tasten" key opens it, Esc, F1 or its button
// closes it, and the focus goes back to where it was; no key reaches the
// program meanwhile.
mergeInto(LibraryManager.library, {
  $PX10KeyList: {
    text: '',
    opener: null, // what had the focus before the list opened

    dialog: function () {
      return document.getElementById('key-list');
    },

    isOpen: function () {
      return PX10KeyList.dialog().open;
    },

    // The rows of one part of the list, as terms and their descriptions.
    rows: function (lines) {
      var items = [];
      lines.forEach(function (line) {
        var fields = line.split('\t');
        var term = document.createElement('dt');
        var kbd = document.createElement('kbd');
        kbd.textContent = fields[0];
        term.appendChild(kbd);
        var description = document.createElement('dd');
        description.textContent = fields[1];
        items.push(term, description);
      });
      return items;
    },

    fill: function () {
      var parts = PX10KeyList.text.split('\n\n');
      ['key-list-screen', 'key-list-own'].forEach(function (id, i) {
        var lines = (parts[i] || '').split('\n').filter(function (line) {
          return line !== '';
        });
        var list = document.getElementById(id);
        list.replaceChildren.apply(list, PX10KeyList.rows(lines));
      });
    },

    open: function () {
      var dialog = PX10KeyList.dialog();
      if (!dialog.open) {
        PX10KeyList.opener = document.activeElement;
        PX10KeyList.fill();
        dialog.showModal();
      }
    },

    close: function () {
      PX10KeyList.dialog().close();
    },

    // Whether the key was the list's: F1 opens and closes it; while it is
    // open every key is the dialog's (Esc closes it there).
    onKey: function (event) {
      if (event.key === 'F1') {
        event.preventDefault();
        PX10KeyList.isOpen() ? PX10KeyList.close() : PX10KeyList.open();
        return true;
      }
      return PX10KeyList.isOpen();
    },

    start: function () {
      var dialog = PX10KeyList.dialog();
      dialog.addEventListener('close', function () {
        var opener = PX10KeyList.opener;
        PX10KeyList.opener = null;
        if (opener && opener.isConnected) {
          opener.focus({ preventScroll: true });
        }
      });
      document.getElementById('key-list-close').addEventListener('click', PX10KeyList.close);
      document.getElementById('key-list-open').addEventListener('click', PX10KeyList.open);
    },
  },

  px10_page_key_list__deps: ['$PX10KeyList'],
  px10_page_key_list: function (text) {
    PX10KeyList.text = UTF8ToString(text);
    if (PX10KeyList.isOpen()) {
      PX10KeyList.fill();
    }
  },
});
