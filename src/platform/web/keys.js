// The keys of the screen on show, as the program hands them over: a button
// for each on a touch device, and the legend of what each does, beside or
// below the picture. The link to the last result sheet stays only while the
// screen can print one.
mergeInto(LibraryManager.library, {
  $PX10Keys: {
    keys: [],

    // The lines of page_keys.h: CODE, PRINTS, LABEL, HELP by tabs.
    parse: function (text) {
      return text.split('\n').slice(0, -1).map(function (line) {
        var fields = line.split('\t');
        return { code: Number(fields[0]), prints: fields[1] === '1', label: fields[2],
                 help: fields[3] };
      });
    },

    buttons: function (keys) {
      return keys.map(function (key) {
        var button = document.createElement('button');
        button.type = 'button';
        button.tabIndex = -1;
        button.dataset.code = key.code;
        button.dataset.label = key.label;
        button.textContent = key.label;
        button.setAttribute('aria-label', key.label + ': ' + key.help);
        return button;
      });
    },

    // Keys without a text (Esc beside "m") get a button only.
    legend: function (keys) {
      var items = [];
      keys.filter(function (key) {
        return key.help !== '';
      }).forEach(function (key) {
        var term = document.createElement('dt');
        var kbd = document.createElement('kbd');
        kbd.textContent = key.label;
        term.appendChild(kbd);
        var description = document.createElement('dd');
        description.textContent = key.help;
        items.push(term, description);
      });
      return items;
    },

    show: function (keys) {
      PX10Keys.keys = keys;
      var row = document.getElementById('keys');
      row.replaceChildren.apply(row, PX10Keys.buttons(keys));
      var list = document.querySelector('#legend dl');
      list.replaceChildren.apply(list, PX10Keys.legend(keys));
      document.getElementById('legend').hidden = keys.length === 0;
    },

    canPrint: function () {
      return PX10Keys.keys.some(function (key) {
        return key.prints;
      });
    },
  },

  px10_page_keys__deps: ['$PX10Keys', '$PX10Page'],
  px10_page_keys: function (text) {
    PX10Keys.show(PX10Keys.parse(UTF8ToString(text)));
    if (!PX10Keys.canPrint()) {
      PX10Page.withdrawSheet();
    }
  },
});
